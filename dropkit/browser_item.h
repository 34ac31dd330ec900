// BrowserItem: the record of one scene or image file in the tree, and the
// order of sibling items.
//
// Records are made while the tree is built and freed all together when the
// panel closes; a rebuild leaves the earlier ones in the chain. The worker
// writes imageIndex while the user-interface thread may read a record's
// kind, path and name, so imageIndex is atomic.
#pragma once

#include <atomic>

#include "dropkit/file_kind.h"

struct BrowserItem {
    char* path = nullptr;  // folder path, a backslash, the name
    char* name = nullptr;  // as the file system lists it
    int kind = FILE_KIND_OTHER;
    std::atomic<int> imageIndex{0};
    BrowserItem* next = nullptr;  // the record made just before this one
};

// A new record at the head of *chain, holding copies of path and name (in
// one block with the record; name points into path when path ends in it).
BrowserItem* PushBrowserItem(BrowserItem** chain, const char* path, const char* name, int kind);
// Frees every record of the chain and empties it.
void FreeBrowserItems(BrowserItem** chain);

// Sort comparison of sibling tree items by their records (null for a
// folder): folders first, among themselves equal; files by name without
// regard to case.
int ItemOrder(const BrowserItem* a, const BrowserItem* b);
