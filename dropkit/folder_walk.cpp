// ListFolder and FolderWalk.
#include "dropkit/folder_walk.h"

#include <algorithm>

#include "winlayer/win.h"

namespace {

// Folders of prepared pictures and of the cache, never shown.
bool IsHiddenFolderName(const char* name) {
    // Either name matches in any letter case, but only as a whole: "Cache" is hidden, "cache2" is
    // not.
    return CompareWithoutCase(name, "thumb") == 0 || CompareWithoutCase(name, "cache") == 0;
}

}  // namespace

FolderListing ListFolder(const std::string& folder, size_t maxEntries) {
    FolderListing listing;
    WIN32_FIND_DATAA found;
    std::string pattern = folder + "\\*.*";
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return listing;
    do {
        const char* name = found.cFileName;
        if (std::string_view(name) == "." || std::string_view(name) == ".." || IsHiddenFolderName(name)) continue;
        // The attributes only settle whether the entry is a folder; any other entry gets its kind
        // from the name alone.
        FileKind kind = ClassifyFile(name, &found.dwFileAttributes);
        if (kind != FILE_KIND_FOLDER) kind = ClassifyFile(name, nullptr);
        if (kind == FILE_KIND_OTHER) continue;
        // Tested after the filters and before the push, so cut is set only when one more showable
        // entry turns up. With maxEntries 2, two showable entries leave it false and a third sets
        // it.
        if (listing.folders.size() + listing.files.size() >= maxEntries) {
            listing.cut = true;
            break;
        }
        (kind == FILE_KIND_FOLDER ? listing.folders : listing.files).push_back({name, kind});
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return listing;
}

bool MayListAnything(const std::string& folder) {
    // Enough to answer at once for any folder of the user's own.
    constexpr int LOOK = 64;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool any = false;
    int looked = 0;
    do {
        const char* name = found.cFileName;
        if (std::string_view(name) == "." || std::string_view(name) == ".." || IsHiddenFolderName(name)) continue;
        // The count is tested first: the 65th name that is not hidden ends the look with true,
        // without being classified.
        any = ++looked > LOOK || ClassifyFile(name, &found.dwFileAttributes) == FILE_KIND_FOLDER ||
              ClassifyFile(name, nullptr) != FILE_KIND_OTHER;
    } while (!any && FindNextFileA(search, &found));
    FindClose(search);
    return any;
}

FolderWalk::Limits& FolderWalk::WalkLimits() {
    // A walk copies these limits when it is constructed, so a change leaves walks already under
    // way alone.
    static Limits limits;
    return limits;
}

// Pushes the folder only when it answers true, so call Leave once for each success and not after a
// refusal.
bool FolderWalk::Enter(const std::string& folder) {
    if (Depth() >= MAX_DEPTH) return false;
    WinStatInfo status;
    if (WinStat(folder.c_str(), &status) != 0 || !status.isDirectory) return false;
    std::pair identity{status.device, status.fileIndex};
    // Only folders the walk is still inside are compared; one already left may be entered again by
    // another path.
    if (std::find(onWalk.begin(), onWalk.end(), identity) != onWalk.end()) return false;
    onWalk.push_back(identity);
    return true;
}
