// The drop probe: a utility ("UI Drop Probe") whose rollup holds a tree of
// two items and a list. While it is open its drag mode (class 9, taking
// points until its procedure answers 0) is current; a drag that begins in
// the tree hands the mouse to the active viewport as a browser does, with a
// button-down at (0, 0). The list shows, one row each, what the mode heard:
// "begin drag <item>", "offset <x> <y>", "<message> <point> at <x> <y>",
// "refused", "enter", "exit"; its Mode button leaves or enters the drag
// mode, as a plug-in's button may while a drag is on. The procedure asks the host whether it
// refuses a new action at the first point, and answers 0 to the release
// and the abort.
#include <cstdio>

#include "uiplugin.h"
#include "uiplugin_ids.h"

namespace {

HWND rollup = nullptr;
Interface* ip = nullptr;
bool pending = false;  // a drag began in the tree and has not had its first point

void Row(const char* text) {
    if (rollup) SendDlgItemMessageA(rollup, IDC_DROP_EVENTS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

const char* MessageName(int msg) {
    switch (msg) {
        case MOUSE_CANCEL:
            return "cancel";
        case MOUSE_CLICK:
            return "click";
        case MOUSE_DRAG:
            return "drag";
        case MOUSE_HOVER:
            return "hover";
        case MOUSE_RIGHT_CLICK:
            return "right";
        default:
            return "other";
    }
}

class DragMode : public CommandMode, public MouseCallBack {
public:
    int Class() override { return MODE_PICK; }
    int ID() override { return 0x7E58; }
    MouseCallBack* GetMouseHandler(int* numPoints) override {
        *numPoints = 1000000;
        return this;
    }
    ForegroundChangeHandler* ForegroundHandler() override { return nullptr; }
    BOOL ChangeForeground(CommandMode*) override { return FALSE; }
    void EnterMode() override { Row("enter"); }
    void ExitMode() override { Row("exit"); }
    void SetWindowOffset(IPoint2 o) override {
        char text[64];
        std::snprintf(text, sizeof text, "offset %d %d", o.x, o.y);
        Row(text);
    }
    int proc(HWND, int msg, int point, int, IPoint2 m) override {
        if (msg == MOUSE_HOVER) return 1;
        char text[96];
        std::snprintf(text, sizeof text, "%s %d at %d %d", MessageName(msg), point, m.x, m.y);
        Row(text);
        if (msg == MOUSE_CLICK && point == 0) {
            if (!pending) return 0;
            if (ip && ip->RefusesNewAction()) {
                Row("refused");
                return 0;
            }
            pending = false;
            return 1;
        }
        if (msg == MOUSE_CANCEL || msg == MOUSE_CLICK) return 0;
        return 1;
    }
};
DragMode dragMode;

void BeginDrag(HWND tree, const NMTREEVIEW& n) {
    char name[64] = "";
    TVITEM item{};
    item.mask = TVIF_TEXT;
    item.hItem = n.itemNew.hItem;
    item.pszText = name;
    item.cchTextMax = sizeof name;
    TreeView_GetItem(tree, &item);
    char text[96];
    std::snprintf(text, sizeof text, "begin drag %s", name);
    Row(text);
    pending = true;
    if (!ip) return;
    ViewportView* vpt = ip->GetCurrentViewport();
    HWND view = vpt->GetHWnd();
    ip->ReleaseViewport(vpt);
    SendMessage(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
}

INT_PTR CALLBACK DropProbeDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->idFrom == IDC_DROP_TREE && header->code == TVN_BEGINDRAG)
                BeginDrag(header->hwndFrom, *reinterpret_cast<NMTREEVIEW*>(lParam));
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDC_DROP_CLEAR) SendDlgItemMessageA(hwnd, IDC_DROP_EVENTS, LB_RESETCONTENT, 0, 0);
            // Leaves the drag mode when it is current, else enters it.
            if (LOWORD(wParam) == IDC_DROP_MODE && ip) {
                if (ip->GetCommandMode() == &dragMode)
                    ip->LeaveCommandMode();
                else
                    ip->EnterCommandMode(&dragMode);
            }
            return TRUE;
        default:
            return FALSE;
    }
}

void AddItem(HWND tree, HTREEITEM parent, const char* text, HTREEITEM* made) {
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>(text);
    HTREEITEM h = TreeView_InsertItem(tree, &insert);
    if (made) *made = h;
}

class DropProbe : public UtilityPlugin {
public:
    void StartEditing(Interface* i, UtilityHost*) override {
        ip = i;
        rollup = ip->AddPanelPage(pluginInstance, MAKEINTRESOURCE(IDD_DROP_PROBE), DropProbeDlgProc, "UI Drop Probe");
        HWND tree = GetDlgItem(rollup, IDC_DROP_TREE);
        HTREEITEM files = nullptr;
        AddItem(tree, TVI_ROOT, "files", &files);
        AddItem(tree, files, "scene.ztx", nullptr);
        AddItem(tree, files, "image.jpg", nullptr);
        TreeView_Expand(tree, files, TVE_EXPAND);
        ip->EnterCommandMode(&dragMode);
    }
    void FinishEditing(Interface* i, UtilityHost*) override {
        i->RemoveCommandMode(&dragMode);
        i->DeletePanelPage(rollup);
        rollup = nullptr;
        ip = nullptr;
        pending = false;
    }
    void DeleteThis() override {}
};
DropProbe dropProbe;

class DropProbeDesc : public PluginClass {
public:
    int IsListed() override { return 1; }
    void* Create(BOOL) override { return &dropProbe; }
    const char* ClassName() override { return "UI Drop Probe"; }
    SuperClassCode SuperClassID() override { return SUPER_UTILITY; }
    Class_ID ClassID() override { return Class_ID(0x51F0A003, 0x3); }
    const char* Category() override { return ""; }
};
DropProbeDesc dropProbeDesc;

}  // namespace

PluginClass* DropProbeDesc() { return &dropProbeDesc; }
