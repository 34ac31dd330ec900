// The browser panel: adding and removing the page, and its messages.
#include "dropkit/browser_panel.h"

#include "dropkit/browser_settings.h"
#include "dropkit/browser_state.h"
#include "dropkit/coordinates_export.h"
#include "dropkit/directories_dialog.h"
#include "dropkit/drop_state.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/host_notices.h"
#include "dropkit/thumbnail_worker.h"
#include "resources/dropkit_ids.h"

namespace {

// Set while a folder listed as it expands waits for its expansion to end.
bool listedOnExpanding = false;

BrowserItem* RecordOf(LPARAM data) { return reinterpret_cast<BrowserItem*>(data); }

void InitPanel(HWND hwnd, DropTool* tool) {
    BrowserState& b = TheBrowser();
    SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(tool));
    CurrentSettings().Load(tool->hostInterface);
    b.treeControl = GetDlgItem(hwnd, IDC_BROWSER_TREE);
    b.panelWindow = hwnd;
    b.thumbnailMask = LoadBitmap(DropkitInstance(), MAKEINTRESOURCE(IDB_THUMBNAIL_MASK));
    RebuildTree();
}

void DestroyPanel() {
    BrowserState& b = TheBrowser();
    DropTool& tool = TheDropTool();
    // The worker uses the list and the items: it ends first.
    StopWorker();
    if (b.treeControl) {
        TreeView_DeleteAllItems(b.treeControl);
        ForgetUnlistedFolders();
        TreeView_SetImageList(b.treeControl, nullptr, TVSIL_NORMAL);
    }
    if (tool.imageList) ImageList_Destroy(tool.imageList);
    tool.imageList = nullptr;
    if (b.thumbnailMask) DeleteObject(b.thumbnailMask);
    b.thumbnailMask = nullptr;
}

// The user starts dragging an item: it becomes the current one and the
// active viewport takes the mouse, in the drop command mode.
void BeginDrag(const NMTREEVIEW& n) {
    BrowserState& b = TheBrowser();
    Interface* ip = TheDropTool().hostInterface;
    TheDropState().dragPending = 1;
    TreeView_SelectItem(b.treeControl, n.itemNew.hItem);
    b.currentItem = RecordOf(n.itemNew.lParam);
    if (!ip) return;
    ViewportView* vpt = ip->GetCurrentViewport();
    if (!vpt) return;
    HWND view = vpt->GetHWnd();
    ip->ReleaseViewport(vpt);
    SendMessage(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
}

void TreeNotification(const NMHDR& header) {
    BrowserState& b = TheBrowser();
    DropTool& tool = TheDropTool();
    const NMTREEVIEW& n = reinterpret_cast<const NMTREEVIEW&>(header);
    switch (header.code) {
        case TVN_BEGINDRAG:
            BeginDrag(n);
            break;
        case TVN_ITEMEXPANDING:
            if (n.action == TVE_EXPAND && ListFolderWhenExpanded(n.itemNew.hItem)) listedOnExpanding = true;
            break;
        case TVN_ITEMEXPANDED: {
            // The worker goes over the tree again for the pictures of the
            // files just listed; those it made already are not made again.
            if (listedOnExpanding && tool.imageList) StartWorker(TreeView_GetRoot(b.treeControl));
            listedOnExpanding = false;
            // Without pictures the tree shows none, open folders included.
            if (!tool.imageList) break;
            int image = n.action == TVE_EXPAND ? tool.folderOpenIcon : tool.folderClosedIcon;
            TVITEM item{};
            item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
            item.hItem = n.itemNew.hItem;
            item.iImage = image;
            item.iSelectedImage = image;
            TreeView_SetItem(b.treeControl, &item);
            break;
        }
        case TVN_SELCHANGED:
            b.currentItem = n.itemNew.hItem ? RecordOf(n.itemNew.lParam) : nullptr;
            break;
        default:
            break;
    }
}

}  // namespace

void OpenPanel(Interface* ip) {
    BrowserState& b = TheBrowser();
    if (b.panelWindow) return;
    const char* title = GetString(IDS_OBJECT_LIST);
    HWND page = ip->AddPanelPage(DropkitInstance(), MAKEINTRESOURCE(IDD_DROPKIT_BROWSER), BrowserPanelProc,
                                 title ? title : "", reinterpret_cast<LPARAM>(&TheDropTool()), 0);
    if (!page) return;
    // The page's initialisation has set both already and started the
    // worker, which reads them: they are written only if they differ.
    if (b.panelWindow != page) b.panelWindow = page;
    HWND tree = GetDlgItem(page, IDC_BROWSER_TREE);
    if (b.treeControl != tree) b.treeControl = tree;
    ip->RegisterDialogWindow(page);
}

void ClosePanel() {
    BrowserState& b = TheBrowser();
    Interface* ip = TheDropTool().hostInterface;
    StopWorker();
    if (b.panelWindow && ip) {
        ip->UnregisterDialogWindow(b.panelWindow);
        ip->DeletePanelPage(b.panelWindow);
    }
    b.panelWindow = nullptr;
    b.treeControl = nullptr;
    b.currentItem = nullptr;
    FreeBrowserItems(&b.itemChain);
}

INT_PTR CALLBACK BrowserPanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    DropTool& tool = TheDropTool();
    switch (msg) {
        case WM_INITDIALOG:
            InitPanel(hwnd, reinterpret_cast<DropTool*>(lParam));
            break;
        case WM_DESTROY:
            DestroyPanel();
            break;
        case WM_MOUSEACTIVATE:
            NotifyPanelActivated(tool.hostInterface);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE:
            if (tool.hostInterface) tool.hostInterface->PanelMouseMessage(hwnd, msg, wParam, lParam);
            break;
        case WM_NOTIFY: {
            const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header && header->idFrom == IDC_BROWSER_TREE) TreeNotification(*header);
            break;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDC_BROWSER_CONFIGURE && HIWORD(wParam) == BN_CLICKED) ConfigureBrowser();
            if (LOWORD(wParam) == IDC_BROWSER_SAVE_COORDINATES && HIWORD(wParam) == BN_CLICKED)
                ExportMaterialCoordinates();
            break;
        case kWorkerTreeMessage:
            RunWorkerTreeWork(lParam);
            return TRUE;
        default:
            break;
    }
    return 0;
}
