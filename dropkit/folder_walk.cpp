// ListFolder and FolderWalk.
#include "dropkit/folder_walk.h"

#include <algorithm>

#include "winlayer/win.h"

namespace {

// Folders of prepared pictures and of the cache, never shown.
bool IsHiddenFolderName(const char* name) {
    return CompareWithoutCase(name, "thumb") == 0 || CompareWithoutCase(name, "cache") == 0;
}

}  // namespace

FolderListing ListFolder(const std::string& folder) {
    FolderListing listing;
    WIN32_FIND_DATAA found;
    std::string pattern = folder + "\\*.*";
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return listing;
    do {
        const char* name = found.cFileName;
        if (std::string_view(name) == "." || std::string_view(name) == ".." || IsHiddenFolderName(name)) continue;
        FileKind kind = ClassifyFile(name, &found.dwFileAttributes);
        if (kind == FILE_KIND_FOLDER)
            listing.folders.push_back({name, kind});
        else if (ClassifyFile(name, nullptr) != FILE_KIND_OTHER)
            listing.files.push_back({name, ClassifyFile(name, nullptr)});
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return listing;
}

bool FolderWalk::Enter(const std::string& folder) {
    if (Depth() >= MAX_DEPTH) return false;
    WinStatInfo status;
    if (WinStat(folder.c_str(), &status) != 0 || !status.isDirectory) return false;
    std::pair identity{status.device, status.fileIndex};
    if (std::find(onWalk.begin(), onWalk.end(), identity) != onWalk.end()) return false;
    onWalk.push_back(identity);
    return true;
}
