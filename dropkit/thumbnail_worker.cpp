// The thumbnail worker's start, stop and walk.
//
// The stop flag and the thread handle are atomics. The worker checks the
// flag once per item; StopWorker waits on the thread handle itself rather
// than on the flag, so a worker that ends between its last check and the
// request cannot leave the wait hanging, and every thread is closed by the
// next stop.
#include "dropkit/thumbnail_worker.h"

#include <atomic>

#include "dropkit/browser_item.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/thumbnail_cache.h"

namespace {

std::atomic<HANDLE> workerThread{nullptr};
std::atomic<int> stopRequested{0};
// Set before the thread starts and read only by it.
HIMAGELIST workerImageList = nullptr;

struct WalkedItem {
    BrowserItem* record;
    int hasChildren;
};

bool ReadItem(HWND tree, HTREEITEM item, WalkedItem& out) {
    TVITEM tv{};
    tv.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_CHILDREN;
    tv.hItem = item;
    if (!TreeView_GetItem(tree, &tv)) return false;
    out.record = reinterpret_cast<BrowserItem*>(tv.lParam);
    out.hasChildren = tv.cChildren;
    return true;
}

// Puts a new item showing the record's thumbnail in place of item; answers
// the new item, or item itself when the tree refused.
HTREEITEM ReplaceItem(HWND tree, HTREEITEM item, BrowserItem* record, int image) {
    TVINSERTSTRUCT insert{};
    HTREEITEM parent = TreeView_GetParent(tree, item);
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = item;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // The record's name, whole: the tree's text is only read for the walk.
    insert.item.pszText = record->name;
    insert.item.lParam = reinterpret_cast<LPARAM>(record);
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    HTREEITEM fresh = TreeView_InsertItem(tree, &insert);
    if (!fresh) return item;
    TreeView_DeleteItem(tree, item);
    return fresh;
}

void Walk(HWND tree, HTREEITEM item, int pendingIcon) {
    while (item && !stopRequested.load()) {
        WalkedItem w;
        if (!ReadItem(tree, item, w)) return;
        BrowserItem* r = w.record;
        if (r && r->kind == FILE_KIND_IMAGE && r->imageIndex.load() == pendingIcon) {
            int image = PictureIndex(r->path, workerImageList, FILE_KIND_IMAGE, 0);
            r->imageIndex.store(image);
            item = ReplaceItem(tree, item, r, image);
        }
        if (w.hasChildren == 1) Walk(tree, TreeView_GetChild(tree, item), pendingIcon);
        item = TreeView_GetNextSibling(tree, item);
    }
}

struct WorkerStart {
    HWND tree;
    HTREEITEM first;
    int pendingIcon;
};

DWORD WINAPI WorkerBody(LPVOID param) {
    WorkerStart start = *static_cast<WorkerStart*>(param);
    delete static_cast<WorkerStart*>(param);
    Walk(start.tree, start.first, start.pendingIcon);
    return 0;
}

// Dispatches what is queued for this thread and answers how many messages
// it dispatched; a quit request is put back for the host's own loop.
int DispatchWaitingMessages() {
    int count = 0;
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));
            break;
        }
        TranslateMessage(&m);
        DispatchMessage(&m);
        ++count;
    }
    return count;
}

}  // namespace

void StartWorker(HTREEITEM firstRoot) {
    StopWorker();
    DropTool& tool = TheDropTool();
    workerImageList = tool.imageList;
    auto* start = new WorkerStart{TheBrowser().treeControl, firstRoot, tool.pendingIcon};
    HANDLE thread = CreateThread(nullptr, 0, WorkerBody, start, 0, nullptr);
    if (!thread) {
        delete start;
        return;
    }
    workerThread.store(thread);
}

void StopWorker() {
    HANDLE thread = workerThread.load();
    if (!thread) return;
    stopRequested.store(1);
    // The worker's tree requests are served here while it finishes its
    // item. A quit request stays queued for the host's own loop; once only
    // it is left, the wait serves sent messages alone, so as not to spin.
    DWORD wake = QS_ALLINPUT;
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, wake) == WAIT_OBJECT_0 + 1)
        if (DispatchWaitingMessages() == 0) wake = QS_SENDMESSAGE;
    CloseHandle(thread);
    workerThread.store(nullptr);
    stopRequested.store(0);
}

bool WorkerRunning() {
    HANDLE thread = workerThread.load();
    return thread && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
}
