// Opening a script file to run.
#include "zhost/script/script_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace zhost {

std::string OpenScriptFile(const std::string& path, std::ifstream& in) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::string("cannot open the script: ") + std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "is a folder, not a script";
    in.open(path);
    if (!in) return std::string("cannot open the script: ") + std::strerror(errno);
    return "";
}

}  // namespace zhost
