// BrowserItem records and ItemOrder.
#include "dropkit/browser_item.h"

#include <cstring>

#include "dropkit/text_copy.h"

BrowserItem* PushBrowserItem(BrowserItem** chain, const char* path, const char* name, int kind) {
    BrowserItem* item = new BrowserItem;
    item->path = CopyText(path);
    item->name = CopyText(name);
    item->kind = kind;
    item->next = *chain;
    *chain = item;
    return item;
}

void FreeBrowserItems(BrowserItem** chain) {
    while (BrowserItem* item = *chain) {
        *chain = item->next;
        delete[] item->path;
        delete[] item->name;
        delete item;
    }
}

int ItemOrder(const BrowserItem* a, const BrowserItem* b) {
    if (!a && !b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    return CompareWithoutCase(a->name, b->name);
}
