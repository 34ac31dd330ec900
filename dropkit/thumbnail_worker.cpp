// The thumbnail worker's start, stop and walk.
//
// On a machine of several processors, helper threads (thumbnail_pool.h)
// make the pictures ahead of the walk; the worker still puts each into the
// image list and the tree itself, in the walk's order.
//
// The stop flag and the thread handle are atomics. The worker checks the
// flag once per item; StopWorker waits on the thread handle itself rather
// than on the flag, so a worker that ends between its last check and the
// request cannot leave the wait hanging, and every thread is closed by the
// next stop.
#include "dropkit/thumbnail_worker.h"

#include <atomic>
#include <string>
#include <vector>

#include "dropkit/browser_item.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/picture_source.h"
#include "dropkit/thumbnail_cache.h"
#include "dropkit/thumbnail_pool.h"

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

bool IsPending(const BrowserItem* r, int pendingIcon) {
    return r && r->kind == FILE_KIND_IMAGE && r->imageIndex.load() == pendingIcon;
}

void Walk(HWND tree, HTREEITEM item, int pendingIcon) {
    while (item && !stopRequested.load()) {
        WalkedItem w;
        if (!ReadItem(tree, item, w)) return;
        BrowserItem* r = w.record;
        if (IsPending(r, pendingIcon)) {
            int image = PictureIndex(r->path, workerImageList, FILE_KIND_IMAGE, 0);
            r->imageIndex.store(image);
            item = ReplaceItem(tree, item, r, image);
        }
        if (w.hasChildren == 1) Walk(tree, TreeView_GetChild(tree, item), pendingIcon);
        item = TreeView_GetNextSibling(tree, item);
    }
}

struct PendingItem {
    HTREEITEM item;
    BrowserItem* record;
};

// The pending image items in the walk's order. Replacing one leaves the
// others' handles as they are, so the list holds while the worker runs.
void ListPending(HWND tree, HTREEITEM item, int pendingIcon, std::vector<PendingItem>& pending) {
    while (item && !stopRequested.load()) {
        WalkedItem w;
        if (!ReadItem(tree, item, w)) return;
        if (IsPending(w.record, pendingIcon)) pending.push_back({item, w.record});
        if (w.hasChildren == 1) ListPending(tree, TreeView_GetChild(tree, item), pendingIcon, pending);
        item = TreeView_GetNextSibling(tree, item);
    }
}

// The walk with helpers: the same items in the same order, each picture
// made ahead by a helper.
void WalkWithHelpers(HWND tree, HTREEITEM first, int pendingIcon, int helpers) {
    std::vector<PendingItem> pending;
    ListPending(tree, first, pendingIcon, pending);
    std::vector<std::string> paths;
    paths.reserve(pending.size());
    for (const PendingItem& p : pending) paths.emplace_back(p.record->path);
    ThumbnailPool pool(std::move(paths), helpers, stopRequested);
    for (size_t i = 0; i < pending.size() && !stopRequested.load(); ++i) {
        Bitmap* bitmap = pool.Take(i);
        if (stopRequested.load()) {
            DeletePicture(bitmap);
            break;
        }
        BrowserItem* r = pending[i].record;
        int image = AddImagePicture(bitmap, workerImageList);
        r->imageIndex.store(image);
        ReplaceItem(tree, pending[i].item, r, image);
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
    const int helpers = ThumbnailHelperCount();
    if (helpers > 0)
        WalkWithHelpers(start.tree, start.first, start.pendingIcon, helpers);
    else
        Walk(start.tree, start.first, start.pendingIcon);
    return 0;
}

// Translates and dispatches every message waiting for this thread; false
// when a quit request ended the pass (it is posted again).
bool ServeMessages() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return true;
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
    // item. A quit request is posted again for the host's own loop and ends
    // that pass; once only it is left, the wait serves sent messages alone,
    // so as not to spin.
    DWORD wake = QS_ALLINPUT;
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, wake) == WAIT_OBJECT_0 + 1)
        if (!ServeMessages()) wake = QS_SENDMESSAGE;
    CloseHandle(thread);
    workerThread.store(nullptr);
    stopRequested.store(0);
}

bool WorkerRunning() {
    HANDLE thread = workerThread.load();
    return thread && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
}
