// The thumbnail worker's start, stop and walk.
//
// The worker does its tree work on the panel's thread, handed over in one
// message: there the tree's calls are plain calls, where from the worker
// each is a round trip between the threads, which over a large tree cost
// more than reading every cached picture. The pending items are listed in
// one such message, and their replacements go in batches of a few dozen,
// or fewer when pictures come slowly, so that they still appear soon.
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
#include <chrono>
#include <functional>
#include <memory>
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

// Runs work on the panel's thread, or here when the panel did not take it
// (no panel, or one going away).
void OnPanelThread(HWND panel, const std::function<void()>& work) {
    bool ran = false;
    const std::function<void()> marked = [&] {
        ran = true;
        work();
    };
    if (panel) SendMessage(panel, kWorkerTreeMessage, 0, reinterpret_cast<LPARAM>(&marked));
    if (!ran) work();
}

// The walk: every pending item in the tree's order, its picture read from
// the cache or made (ahead, by helpers, when there are some), then the item
// replaced by one showing it.
void WalkPending(HWND panel, HWND tree, HTREEITEM first, int pendingIcon, int helpers) {
    constexpr size_t kBatch = 64;
    constexpr auto kBatchTime = std::chrono::milliseconds(20);
    std::vector<PendingItem> pending;
    OnPanelThread(panel, [&] { ListPending(tree, first, pendingIcon, pending); });
    // Outlives the helpers, which share it.
    PictureRun run;
    std::unique_ptr<ThumbnailPool> pool;
    if (helpers > 0) {
        std::vector<std::string> paths;
        paths.reserve(pending.size());
        for (const PendingItem& p : pending) paths.emplace_back(p.record->path);
        pool = std::make_unique<ThumbnailPool>(std::move(paths), helpers, stopRequested);
    }
    std::vector<PendingItem> done;
    auto started = std::chrono::steady_clock::now();
    auto show = [&] {
        if (done.empty()) return;
        OnPanelThread(panel, [&] {
            for (const PendingItem& d : done) ReplaceItem(tree, d.item, d.record, d.record->imageIndex.load());
        });
        done.clear();
    };
    for (size_t i = 0; i < pending.size() && !stopRequested.load(); ++i) {
        BrowserItem* r = pending[i].record;
        int image;
        if (pool) {
            Bitmap* bitmap = pool->Take(i);
            if (stopRequested.load()) {
                DeletePicture(bitmap);
                break;
            }
            image = AddImagePicture(bitmap, workerImageList);
        } else {
            image = PictureIndex(r->path, workerImageList, FILE_KIND_IMAGE, 0);
        }
        r->imageIndex.store(image);
        if (done.empty()) started = std::chrono::steady_clock::now();
        done.push_back(pending[i]);
        if (done.size() >= kBatch || std::chrono::steady_clock::now() - started >= kBatchTime) show();
    }
    // Pictures already made are shown, a stop request or not.
    show();
}

struct WorkerStart {
    HWND panel;
    HWND tree;
    HTREEITEM first;
    int pendingIcon;
};

DWORD WINAPI WorkerBody(LPVOID param) {
    WorkerStart start = *static_cast<WorkerStart*>(param);
    delete static_cast<WorkerStart*>(param);
    WalkPending(start.panel, start.tree, start.first, start.pendingIcon, ThumbnailHelperCount());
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
    BrowserState& b = TheBrowser();
    auto* start = new WorkerStart{b.panelWindow, b.treeControl, firstRoot, tool.pendingIcon};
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

void RunWorkerTreeWork(LPARAM work) { (*reinterpret_cast<const std::function<void()>*>(work))(); }

bool WorkerRunning() {
    HANDLE thread = workerThread.load();
    return thread && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
}
