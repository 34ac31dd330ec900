// Reading a script's files.
#include "zhost/script/script_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "winlayer/regular_file.h"

namespace zhost {

bool ReadScriptFile(const std::string& path, std::string& text, std::string& why) {
    auto fail = [&](const std::string& reason) {
        why = path + ": " + reason;
        return false;
    };
    // Opened without waiting, so that a pipe named as the script cannot hang
    // the host; only a regular file is read.
    winlayer::RegularFile file = winlayer::OpenRegularFile(path, O_RDONLY);
    switch (file.refusal) {
        case winlayer::OpenRefusal::NONE:
            break;
        case winlayer::OpenRefusal::OPEN_FAILED:
            return fail(std::strerror(file.error));
        case winlayer::OpenRefusal::FOLDER:
            return fail("is a folder, not a file");
        case winlayer::OpenRefusal::NOT_REGULAR:
            return fail("is not a regular file");
    }
    std::unique_ptr<FILE, int (*)(FILE*)> f(::fdopen(file.fd, "rb"), std::fclose);
    if (!f) {
        ::close(file.fd);
        return fail(std::strerror(errno));
    }
    struct stat st {};
    if (fstat(fileno(f.get()), &st) != 0) return fail(std::strerror(errno));
    if (st.st_size > MAX_SCRIPT_FILE_BYTES)
        return fail("is too large (" + std::to_string(st.st_size) + " bytes; at most " +
                    std::to_string(MAX_SCRIPT_FILE_BYTES) + ")");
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
