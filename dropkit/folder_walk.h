// Reading folders for the tree: what one folder lists, and the guard that
// keeps a walk out of loops, bottomless trees and trees too large to list
// at once.
//
// Paths are Windows paths in growable strings; names are kept byte for byte
// as the file system lists them.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "dropkit/file_kind.h"

struct FolderEntry {
    std::string name;
    FileKind kind;
};

// The entries of folder that the tree shows, in the order the search lists
// them: subfolders (without "thumb" and "cache" in any case) and scene and
// image files. An unreadable folder lists nothing. At most maxEntries are
// listed; cut tells that there were more.
struct FolderListing {
    std::vector<FolderEntry> folders;
    std::vector<FolderEntry> files;
    bool cut = false;
};
FolderListing ListFolder(const std::string& folder, size_t maxEntries = static_cast<size_t>(-1));

// A cheap look for a folder's "has children" mark: whether it may list
// anything, from its first few entries (a folder with many entries the
// tree does not show is taken to have some).
bool MayListAnything(const std::string& folder);

// One walk of the tree: the tree's build, or the listing of a folder first
// expanded. A folder is entered only when it is a folder, is not already on
// the walk (the same device and file index: a link back up is not
// followed) and the walk is not yet MAX_DEPTH deep. A walk lists at most
// the limits' folders and entries; folders past them are listed when the
// user expands them, each in a walk of its own.
class FolderWalk {
public:
    static constexpr int MAX_DEPTH = 32;
    using Identity = std::pair<unsigned long long, unsigned long long>;
    struct Limits {
        int folders = 1000;
        size_t entries = 200000;
    };
    // The limits of every walk begun from now on; tests make them small.
    static Limits& WalkLimits();

    FolderWalk() = default;
    // A walk that goes on below the folders of an earlier walk.
    explicit FolderWalk(std::vector<Identity> above) : onWalk(std::move(above)) {}

    bool Enter(const std::string& folder);
    void Leave() { onWalk.pop_back(); }
    int Depth() const { return static_cast<int>(onWalk.size()); }
    // The folders the walk is in, outermost first.
    const std::vector<Identity>& Path() const { return onWalk; }

    // Whether the folder just entered is listed now (else when expanded).
    bool MayList() const { return foldersListed < limits.folders && entriesListed < limits.entries; }
    size_t EntryRoom() const { return limits.entries - entriesListed; }
    void Listed(size_t entries) {
        ++foldersListed;
        entriesListed += entries;
    }
    size_t EntryLimit() const { return limits.entries; }

private:
    std::vector<Identity> onWalk;
    Limits limits = WalkLimits();
    int foldersListed = 0;
    size_t entriesListed = 0;
};
