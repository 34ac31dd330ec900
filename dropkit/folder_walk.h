// Reading folders for the tree: what one folder lists, and the guard that
// keeps a walk out of loops and bottomless trees.
//
// Paths are Windows paths in growable strings; names are kept byte for byte
// as the file system lists them.
#pragma once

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
// image files. An unreadable folder lists nothing.
struct FolderListing {
    std::vector<FolderEntry> folders;
    std::vector<FolderEntry> files;
};
FolderListing ListFolder(const std::string& folder);

// A folder of the walk is entered only when it is a folder, is not already
// on the walk (the same device and file index: a link back up is not
// followed) and the walk is not yet MAX_DEPTH deep.
class FolderWalk {
public:
    static constexpr int MAX_DEPTH = 32;
    bool Enter(const std::string& folder);
    void Leave() { onWalk.pop_back(); }
    int Depth() const { return static_cast<int>(onWalk.size()); }

private:
    std::vector<std::pair<unsigned long long, unsigned long long>> onWalk;
};
