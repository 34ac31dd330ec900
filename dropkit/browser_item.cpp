// BrowserItem records and ItemOrder.
#include "dropkit/browser_item.h"

#include <cstring>
#include <new>

#include "dropkit/text_copy.h"

// A record, its path and (unless the path ends in it) its name share one
// block: a large tree holds a record per file.
BrowserItem* PushBrowserItem(BrowserItem** chain, const char* path, const char* name, int kind) {
    const size_t pathLength = std::strlen(path), nameLength = std::strlen(name);
    const bool nameEndsPath =
        nameLength <= pathLength && std::memcmp(path + pathLength - nameLength, name, nameLength) == 0;
    const size_t bytes = sizeof(BrowserItem) + pathLength + 1 + (nameEndsPath ? 0 : nameLength + 1);
    void* block = ::operator new(bytes);
    BrowserItem* item = new (block) BrowserItem;
    char* text = reinterpret_cast<char*>(item + 1);
    std::memcpy(text, path, pathLength + 1);
    item->path = text;
    if (nameEndsPath) {
        item->name = text + pathLength - nameLength;
    } else {
        item->name = text + pathLength + 1;
        std::memcpy(item->name, name, nameLength + 1);
    }
    item->kind = kind;
    item->next = *chain;
    *chain = item;
    return item;
}

void FreeBrowserItems(BrowserItem** chain) {
    while (BrowserItem* item = *chain) {
        *chain = item->next;
        item->~BrowserItem();
        ::operator delete(item);
    }
}

int ItemOrder(const BrowserItem* a, const BrowserItem* b) {
    if (!a && !b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    return CompareWithoutCase(a->name, b->name);
}
