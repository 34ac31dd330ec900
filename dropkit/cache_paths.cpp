// Where the browser looks for a file's pictures, and the cache folder.
#include "dropkit/cache_paths.h"

#include "dropkit/file_kind.h"
#include "dropkit/path_hash.h"
#include "winlayer/win.h"

namespace {

bool Exists(const std::string& path) { return WinStat(path.c_str(), nullptr) == 0; }

}  // namespace

// C:\a\b.jpg gives C:\a, and a name without a backslash gives an empty string. Forward slashes
// don't count as separators.
std::string FolderOf(const std::string& path) {
    size_t at = path.rfind('\\');
    return at == std::string::npos ? std::string() : path.substr(0, at);
}

std::string NameOf(const std::string& path) {
    size_t at = path.rfind('\\');
    return at == std::string::npos ? path : path.substr(at + 1);
}

// Expects a bare name, so callers run NameOf first: in a whole path, a full stop in a folder's
// name could be taken for the extension's. B.jpg.bmp gives B.jpg.
std::string StemOf(const std::string& name) {
    size_t at = name.rfind('.');
    return at == std::string::npos ? name : name.substr(0, at);
}

std::string PreparedScenePicture(const std::string& path) {
    return FolderOf(path) + "\\thumb\\" + StemOf(NameOf(path)) + ".bmp";
}

std::string FindPreparedImagePicture(const std::string& path) {
    bool noThumbFolder = false;
    return FindPreparedImagePicture(path, noThumbFolder);
}

std::string FindPreparedImagePicture(const std::string& path, bool& noThumbFolder) {
    std::string thumbFolder = FolderOf(path) + "\\thumb";
    std::string stem = StemOf(NameOf(path));
    std::string pattern = thumbFolder + "\\" + stem + ".*";
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    // GetLastError has to be read before another system call can change it. ERROR_PATH_NOT_FOUND
    // means the folder is missing; a folder that merely holds no match gives a different error and
    // leaves the flag false.
    noThumbFolder = search == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PATH_NOT_FOUND;
    if (search == INVALID_HANDLE_VALUE) return "";
    // Stays empty while listed entries are folders or have another stem, which keeps the search
    // going; the first match ends it.
    std::string result;
    do {
        // B.* also matches B.jpg.bmp, whose own stem is B.jpg: only a
        // picture named B with one extension belongs to the image.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            CompareWithoutCase(StemOf(found.cFileName).c_str(), stem.c_str()) == 0)
            result = thumbFolder + "\\" + found.cFileName;
    } while (result.empty() && FindNextFileA(search, &found));
    FindClose(search);
    return result;
}

std::string CacheFilePath(const std::string& cacheFolder, const char* path) {
    std::string folder = cacheFolder;
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder + "\\" + CacheFileName(path);
}

// Calls itself on the parent until it meets a folder that exists, then creates the missing ones
// from the top down on the way back. For C:\a\b with only C:\a there, one call up is enough.
bool EnsureFolder(const std::string& folder) {
    if (Exists(folder)) return true;
    size_t at = folder.rfind('\\');
    // No parent is left to try, so the recursion ends in failure.
    if (at == std::string::npos || at == 0) return false;
    if (!EnsureFolder(folder.substr(0, at))) return false;
    // Made by another thread (the worker's helpers) or host meanwhile: there.
    return CreateDirectoryA(folder.c_str(), nullptr) != FALSE || Exists(folder);
}
