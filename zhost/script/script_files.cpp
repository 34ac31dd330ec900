// Reading a script's files.
#include "zhost/script/script_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zhost {

bool ReadScriptFile(const std::string& path, std::string& text, std::string& why) {
    auto fail = [&](const std::string& reason) {
        why = path + ": " + reason;
        return false;
    };
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return fail(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return fail("is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return fail("is not a regular file");
    if (st.st_size > MAX_SCRIPT_FILE_BYTES)
        return fail("is too large (" + std::to_string(st.st_size) + " bytes; at most " +
                    std::to_string(MAX_SCRIPT_FILE_BYTES) + ")");
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) return fail(std::strerror(errno));
    text.clear();
    char buffer[1 << 14];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) {
        text.append(buffer, got);
        if (static_cast<long long>(text.size()) > MAX_SCRIPT_FILE_BYTES) return fail("is too large");
    }
    if (std::ferror(f.get())) return fail(std::strerror(errno));
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string AbsoluteFolderOf(const std::string& path) {
    std::string folder = FolderOf(path);
    if (folder.empty()) folder = ".";
    char* real = realpath(folder.c_str(), nullptr);
    if (!real) return FolderOf(path);
    std::string absolute = real;
    std::free(real);
    return absolute;
}

std::string PathFrom(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.empty() || path[0] == '/') return path;
    return folder == "/" ? "/" + path : folder + "/" + path;
}

}  // namespace zhost
