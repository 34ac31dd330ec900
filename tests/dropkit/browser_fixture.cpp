/*
 * Runs the browser panel in a test without the host program: a temporary folder serves as drive C,
 * and the plug-in's resources are registered under its module name. A test writes its settings,
 * opens the panel, waits for the thumbnail worker and then reads the tree, cache files and images
 * back. The browser state and drop tool are global, so closing the panel must also clear what they
 * keep of it.
 */
#include "browser_fixture.h"

#include <filesystem>
#include <functional>

#include "dropkit/browser_panel.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/thumbnail_worker.h"
#include "resources/dropkit_ids.h"
#include "winlayer/automation.h"

HINSTANCE DropkitTestModule() {
    // The static's initializer runs once per process, so all tests share one registration and one
    // attach.
    static HINSTANCE module = [] {
        HINSTANCE m = RegisterResourceModule(ZtResourceTable(), "dropkit.dlo");
        DllMain(m, DLL_PROCESS_ATTACH, nullptr);
        return m;
    }();
    return module;
}

void BrowserFixture::SetUp() {
    DropkitTestModule();
    SetDriveFolder('C', drive.LinuxPath());
    // WriteSettings puts its file in this folder.
    drive.MakeFolder("zentrax/settings");
    TheDropTool().hostInterface = GetHostInterface();
}

void BrowserFixture::TearDown() {
    // Goes first, so the worker is stopped while drive C still points at the test's folder.
    ClosePanel();
    SetDisplayBitsPerPixel(32);
    ResetPathMap();
}

// One folder C:\a with thumbnails on gives "Use Thumbnails=1", "Count=1" and "DIR_0=C:\a".
void BrowserFixture::WriteSettings(const std::vector<std::string>& folders, bool thumbnails) {
    std::string text = std::string("[UI]\nUse Thumbnails=") + (thumbnails ? "1" : "0") + "\n[Object Directories]\n";
    text += "Count=" + std::to_string(folders.size()) + "\n";
    for (size_t i = 0; i < folders.size(); ++i) text += "DIR_" + std::to_string(i) + "=" + folders[i] + "\n";
    drive.Write("zentrax/settings/dropkit.ini", text);
}

std::vector<std::string> BrowserFixture::CacheFiles() const {
    std::vector<std::string> names;
    // With an error code, a cache folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code ignored;
    for (auto& e : std::filesystem::directory_iterator(drive.LinuxPath() + "/zentrax/cache/dropkit/cache", ignored))
        names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting makes lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

void BrowserFixture::OpenPanel() {
    panel = CreateDialogParam(DropkitTestModule(), MAKEINTRESOURCE(IDD_DROPKIT_BROWSER), nullptr, BrowserPanelProc,
                              reinterpret_cast<LPARAM>(&TheDropTool()));
    ASSERT_NE(nullptr, panel) << "error " << GetLastError();
}

void BrowserFixture::ClosePanel() {
    // A test may close the panel itself; the call from TearDown then does nothing.
    if (!panel) return;
    // As the host does when the page goes: the page's destruction stops the
    // worker; the records go afterwards.
    DestroyWindow(panel);
    panel = nullptr;
    BrowserState& b = TheBrowser();
    b.panelWindow = nullptr;
    b.treeControl = nullptr;
    b.currentItem = nullptr;
    FreeBrowserItems(&b.itemChain);
}

void BrowserFixture::WaitForWorker() {
    while (WorkerRunning()) {
        // Waits on no handles, only for messages or 20 ms, so the worker's end is noticed even
        // when no message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        PumpUntilIdle();
    }
    // Ends the thread's handle as a rebuild would.
    StopWorker();
}

HWND BrowserFixture::Tree() const { return GetDlgItem(panel, IDC_BROWSER_TREE); }

std::vector<BrowserFixture::Item> BrowserFixture::Items() const {
    std::vector<Item> items;
    HWND tree = Tree();
    // A std::function, because the lambda calls itself. Parents come before their children,
    // siblings in tree order.
    std::function<void(HTREEITEM)> walk = [&](HTREEITEM item) {
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            char text[1024] = "";
            TVITEM tv{};
            tv.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_PARAM;
            tv.hItem = item;
            tv.pszText = text;
            tv.cchTextMax = sizeof text;
            TreeView_GetItem(tree, &tv);
            items.push_back({item, text, tv.iImage, reinterpret_cast<BrowserItem*>(tv.lParam)});
            walk(TreeView_GetChild(tree, item));
        }
    };
    walk(TreeView_GetRoot(tree));
    return items;
}

std::string BrowserFixture::PrintTree() const {
    std::string out;
    HWND tree = Tree();
    for (const Item& item : Items()) {
        int depth = 0;
        for (HTREEITEM p = TreeView_GetParent(tree, item.handle); p; p = TreeView_GetParent(tree, p)) ++depth;
        // An item one level down with image 3 prints as two spaces, its text, a space and 3.
        out += std::string(2 * depth, ' ') + item.text + " " + std::to_string(item.image) + "\n";
    }
    return out;
}

const BrowserFixture::Item* BrowserFixture::FindItem(const std::string& text) const {
    // Static so that the returned pointer outlives the call, but the next FindItem overwrites the
    // list and ends its validity.
    static std::vector<Item> items;
    items = Items();
    for (const Item& item : items)
        if (item.text == text) return &item;
    return nullptr;
}

std::vector<uint32_t> BrowserFixture::Picture(int index) const {
    std::vector<uint32_t> pixels;
    int cx = 0, cy = 0;
    ImageListPicture(TheDropTool().imageList, index, pixels, &cx, &cy);
    return pixels;
}
