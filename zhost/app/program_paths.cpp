// Finding the plug-in folder beside the program.
#include "zhost/app/program_paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#ifndef ZT_INSTALLED_PLUGIN_FOLDER
#define ZT_INSTALLED_PLUGIN_FOLDER "../lib/zentrax/plugins"
#endif

namespace zhost {

namespace {
// The loader's rule: ".dl" and one more letter.
bool LooksLikePlugin(const std::string& name) {
    size_t n = name.size();
    return n > 4 && name.compare(n - 4, 3, ".dl") == 0 && std::isalpha(static_cast<unsigned char>(name[n - 1]));
}
}  // namespace

std::string ProgramFolder() {
    std::string path(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return "";
    path.resize(size_t(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::vector<std::string> DefaultPluginFolders(const std::string& programFolder) {
    if (programFolder.empty()) return {};
    return {programFolder + "/../plugins", programFolder + "/" + ZT_INSTALLED_PLUGIN_FOLDER};
}

std::string CheckPluginFolder(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) return "the plug-in folder " + folder + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "the plug-in folder " + folder + " is not a folder";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return "the plug-in folder " + folder + ": " + std::strerror(errno);
    bool any = false;
    while (dirent* e = readdir(dir))
        if (LooksLikePlugin(e->d_name)) any = true;
    closedir(dir);
    if (!any) return "the plug-in folder " + folder + " holds no plug-in libraries (*.dl?)";
    return "";
}

}  // namespace zhost
