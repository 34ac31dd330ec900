// RebuildTree: the tree of the configured folders, their subfolders and
// their scene and image files, with the fixed icons and each file's
// picture (image thumbnails pending until the worker makes them). Folders
// past the limits of a walk (folder_walk.h) are listed when first expanded,
// so the panel opens at once whatever the folders hold.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "dropkit/browser_panel.h"
#include "dropkit/browser_settings.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/folder_walk.h"
#include "dropkit/host_notices.h"
#include "dropkit/thumbnail_cache.h"
#include "dropkit/thumbnail_worker.h"
#include "resources/dropkit_ids.h"

namespace {

// Bitmap and mask of each fixed icon, in the order that gives them the
// indices of DropTool's icon fields.
struct FixedIcon {
    int bitmap;
    int mask;
};
constexpr FixedIcon FIXED_ICONS[] = {
    {IDB_QUESTION, IDB_QUESTION_MASK},       {IDB_SCENE, IDB_SCENE_MASK},
    {IDB_PENDING, IDB_PENDING_MASK},         {IDB_FOLDER_CLOSED, IDB_FOLDER_CLOSED_MASK},
    {IDB_FOLDER_OPEN, IDB_FOLDER_OPEN_MASK},
};

HIMAGELIST MakeImageList() {
    HDC screen = GetDC(TheBrowser().panelWindow);
    bool palette = GetDeviceCaps(screen, BITSPIXEL) == 8;
    ReleaseDC(TheBrowser().panelWindow, screen);
    HIMAGELIST list = ImageList_Create(32, 32, ILC_MASK | (palette ? ILC_COLORDDB : ILC_COLOR16), 8, 8);
    if (!list) {
        assert1(__LINE__, __FILE__);
        return nullptr;
    }
    for (const FixedIcon& icon : FIXED_ICONS) {
        HBITMAP picture = LoadBitmap(DropkitInstance(), MAKEINTRESOURCE(icon.bitmap));
        HBITMAP mask = LoadBitmap(DropkitInstance(), MAKEINTRESOURCE(icon.mask));
        if (ImageList_Add(list, picture, mask) == -1) assert1(__LINE__, __FILE__);
        if (picture) DeleteObject(picture);
        if (mask) DeleteObject(mask);
    }
    return list;
}

int CALLBACK CompareItems(LPARAM a, LPARAM b, LPARAM) {
    return ItemOrder(reinterpret_cast<const BrowserItem*>(a), reinterpret_cast<const BrowserItem*>(b));
}

HTREEITEM InsertItem(HWND tree, HTREEITEM parent, const char* text, BrowserItem* record, int image, bool pictures) {
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.lParam = reinterpret_cast<LPARAM>(record);
    if (pictures) {
        insert.item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        insert.item.iImage = image;
        insert.item.iSelectedImage = image;
    }
    return TreeView_InsertItem(tree, &insert);
}

// Folders shown but not yet listed, past the limits of the walk that met
// them: each is listed when the user first expands it.
struct UnlistedFolder {
    std::string path;
    std::vector<FolderWalk::Identity> above;
};
std::map<HTREEITEM, UnlistedFolder>& UnlistedFolders() {
    static std::map<HTREEITEM, UnlistedFolder> folders;
    return folders;
}

void SetHasChildren(HWND tree, HTREEITEM item, bool hasChildren) {
    TVITEM tv{};
    tv.mask = TVIF_HANDLE | TVIF_CHILDREN;
    tv.hItem = item;
    tv.cChildren = hasChildren ? 1 : 0;
    TreeView_SetItem(tree, &tv);
}

// The last child of a folder whose listing reached the walk's limit.
void AddLimitMessage(HTREEITEM folderItem, size_t limit) {
    const char* format = GetString(IDS_LISTING_STOPPED);
    char text[256];
    std::snprintf(text, sizeof text, format ? format : "%d", static_cast<int>(limit));
    DropTool& tool = TheDropTool();
    InsertItem(TheBrowser().treeControl, folderItem, text, nullptr, tool.questionIcon, tool.imageList != nullptr);
}

void AddFolderSubtree(const std::string& folder, const char* shownName, HTREEITEM parent, FolderWalk& walk);

// Lists the folder's entries below its item, within what the walk may
// still list.
void FillFolder(const std::string& folder, HTREEITEM item, FolderWalk& walk) {
    BrowserState& b = TheBrowser();
    DropTool& tool = TheDropTool();
    HIMAGELIST list = tool.imageList;
    FolderListing listing = ListFolder(folder, walk.EntryRoom());
    walk.Listed(listing.folders.size() + listing.files.size());
    for (const FolderEntry& sub : listing.folders)
        AddFolderSubtree(folder + "\\" + sub.name, sub.name.c_str(), item, walk);
    bool announced = false;
    for (const FolderEntry& file : listing.files) {
        std::string path = folder + "\\" + file.name;
        BrowserItem* record = PushBrowserItem(&b.itemChain, path.c_str(), file.name.c_str(), file.kind);
        record->imageIndex = list ? PictureIndex(record->path, list, file.kind, 1) : 0;
        if (file.kind == FILE_KIND_IMAGE && !announced) {
            announced = true;
            AnnounceImageFolder(tool.hostInterface, folder.c_str());
        }
        InsertItem(b.treeControl, item, record->name, record, record->imageIndex, list != nullptr);
    }
    TVSORTCB sort{item, CompareItems, 0};
    TreeView_SortChildrenCB(b.treeControl, &sort, FALSE);
    if (listing.cut) AddLimitMessage(item, walk.EntryLimit());
}

void AddFolderSubtree(const std::string& folder, const char* shownName, HTREEITEM parent, FolderWalk& walk) {
    BrowserState& b = TheBrowser();
    DropTool& tool = TheDropTool();
    // A link back into a folder of this walk would repeat it for ever.
    if (!walk.Enter(folder)) return;
    HTREEITEM item =
        InsertItem(b.treeControl, parent, shownName, nullptr, tool.folderClosedIcon, tool.imageList != nullptr);
    if (item && walk.MayList()) {
        FillFolder(folder, item, walk);
    } else if (item) {
        std::vector<FolderWalk::Identity> above = walk.Path();
        above.pop_back();
        UnlistedFolders()[item] = {folder, std::move(above)};
        SetHasChildren(b.treeControl, item, MayListAnything(folder));
    }
    walk.Leave();
}

}  // namespace

bool ListFolderWhenExpanded(HTREEITEM item) {
    auto found = UnlistedFolders().find(item);
    if (found == UnlistedFolders().end()) return false;
    UnlistedFolder folder = std::move(found->second);
    UnlistedFolders().erase(found);
    HWND tree = TheBrowser().treeControl;
    FolderWalk walk(std::move(folder.above));
    if (walk.Enter(folder.path)) {
        FillFolder(folder.path, item, walk);
        walk.Leave();
    }
    if (!TreeView_GetChild(tree, item)) SetHasChildren(tree, item, false);
    return true;
}

void ForgetUnlistedFolders() { UnlistedFolders().clear(); }

void RebuildTree() {
    BrowserState& b = TheBrowser();
    DropTool& tool = TheDropTool();
    BrowserSettings& settings = CurrentSettings();
    StopWorker();
    settings.Load(tool.hostInterface);
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));

    TreeView_DeleteAllItems(b.treeControl);
    ForgetUnlistedFolders();
    TreeView_SetImageList(b.treeControl, nullptr, TVSIL_NORMAL);
    if (tool.imageList) ImageList_Destroy(tool.imageList);
    tool.imageList = nullptr;
    if (settings.useThumbnails) {
        tool.imageList = MakeImageList();
        TreeView_SetImageList(b.treeControl, tool.imageList, TVSIL_NORMAL);
    }

    for (int i = 0; i < settings.Count(); ++i) {
        std::string configured = settings.Directory(i);
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(configured.c_str(), &found);
        FolderWalk walk;
        if (search != INVALID_HANDLE_VALUE) {
            FindClose(search);
            AddFolderSubtree(configured, found.cFileName, TVI_ROOT, walk);
        } else if (configured.size() == 3) {
            // A drive root such as C:\ is listed as C:.
            std::string drive = configured.substr(0, 2);
            AddFolderSubtree(drive, drive.c_str(), TVI_ROOT, walk);
        }
    }

    SetCursor(previous);
    StartWorker(TreeView_GetRoot(b.treeControl));
}
