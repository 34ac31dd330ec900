// The stand-in host's user interface. It implements:
//   - the Interface given to plug-ins (this file);
//   - the command panel and its rollup pages (command_panel.cpp);
//   - the utility, creation and modify panels (utility_panel.cpp,
//     create_panel.cpp, modify_panel.cpp);
//   - the command-mode stack and the viewports' mouse (command_modes.cpp,
//     viewport_mouse.cpp, select_mode.cpp);
//   - the viewports and their windows (viewport_set.cpp, over zhost/viewport);
//   - the custom controls and parameter maps (spinner_control.cpp,
//     cust_edit.cpp, cust_button.cpp, custom_control_setup.cpp, param_map.cpp).
#include "zhost/ui/host_interface.h"

#include <algorithm>
#include <map>

#include "winlayer/paths.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/host_folders.h"
#include "zhost/core/host_service.h"
#include "zhost/core/image_lookup.h"
#include "zhost/core/scene.h"
#include "zhost/core/scene_file.h"
#include "zhost/ui/custom_controls.h"
#include "zhost/viewport/bitmap_manager.h"
#include "zhost/viewport/image_files.h"
#include "zhost/viewport/scene_draw.h"

namespace zhost {

void SetPanelCloseUtilityHandler(void (*handler)());

class HostInterface::Observer : public SceneObserver {
public:
    explicit Observer(HostInterface& host) : host(host) {}
    void SelectionChanged() override {
        host.utility.SelectionChanged();
        host.modify.Follow();
    }
    void NodeRemoved(SceneNode* node) override { host.modify.NodeRemoved(node); }
    // A drag under way is aborted, and the edited object ends its editing,
    // before they are deleted with their scene.
    void SceneEnding() override {
        host.mouse.AbortSequence();
        host.modify.EndEditing();
    }
    void SceneReplaced() override {
        host.modify.Forget();
        host.modify.Follow();
    }

private:
    HostInterface& host;
};

HostInterface::HostInterface()
    : selectMode(*this),
      modes(&selectMode),
      mouse(modes),
      utility(*this),
      create(*this),
      modify(*this),
      observer(std::make_unique<Observer>(*this)) {
    RegisterCustomControlClasses();
    viewports.CreateWindows(&mouse);
    panel.Window();
    // A mode left mid-sequence hears the abort before its ExitMode.
    modes.SetLeavingHandler([this] { mouse.AbortSequence(); });
    mouse.SetWindowOffsetSource([this](HWND hwnd) { return viewports.WindowOffset(hwnd); });
    TheScene().AddObserver(observer.get());
}

HostInterface::~HostInterface() { Shutdown(); }

void HostInterface::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    ShowPanel(PanelKind::None);
    modes.Set(&selectMode);
    panel.DestroyAll();
    TheScene().RemoveObserver(observer.get());
    viewports.DestroyWindows();
}

void HostInterface::ShowPanel(PanelKind kind) {
    if (kind == current) return;
    // Leave the panel that was open first, so its plug-in ends its editing.
    switch (current) {
        case PanelKind::Create:
            create.Leave();
            break;
        case PanelKind::Modify:
            modify.Close();
            break;
        case PanelKind::Utility:
            utility.Close();
            break;
        case PanelKind::None:
            break;
    }
    current = kind;
}

HWND HostInterface::AddPanelPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc, const char* title,
                                 LPARAM param, DWORD flags) {
    return panel.AddPage(hInst, dlgTemplate, dlgProc, title, param, flags);
}

void HostInterface::DeletePanelPage(HWND hRollup) { panel.DeletePage(hRollup); }
void HostInterface::RegisterDialogWindow(HWND hDlg) { panel.RegisterDialog(hDlg); }
int HostInterface::UnregisterDialogWindow(HWND hDlg) { return panel.UnregisterDialog(hDlg); }

void HostInterface::PanelMouseMessage(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    panel.MouseMessage(hDlg, message, wParam, lParam);
}

SceneTime HostInterface::GetTime() { return TheScene().Time(); }

void HostInterface::SetTime(SceneTime t, BOOL redraw) {
    TheScene().SetTime(t);
    if (redraw) RedrawViewports(t);
}

HostNode* HostInterface::GetRootNode() { return TheScene().Root(); }
HostNode* HostInterface::FindNodeByName(const char* name) { return name ? TheScene().FindNode(name) : nullptr; }
int HostInterface::GetSelectedNodeCount() { return TheScene().SelectionCount(); }
HostNode* HostInterface::GetSelectedNode(int i) { return TheScene().SelectedNode(i); }

void HostInterface::SelectNode(HostNode* node, int clearSel) {
    if (!node || node->IsRootNode()) return;
    TheScene().Select(static_cast<SceneNode*>(node), clearSel != 0);
}

void HostInterface::ClearNodeSelection(BOOL redraw) {
    TheScene().ClearSelection();
    if (redraw) RedrawViewports(GetTime());
}

ViewportView* HostInterface::GetCurrentViewport() {
    ++viewportsOut;
    return &viewports.Active();
}

ViewportView* HostInterface::GetViewport(HWND hWnd) {
    Viewport* vp = viewports.FindByWindow(hWnd);
    if (vp) ++viewportsOut;
    return vp;
}

void HostInterface::ReleaseViewport(ViewportView* vpt) {
    if (vpt) --viewportsOut;
}

void HostInterface::RedrawViewports(SceneTime t, DWORD vpFlags, ReferenceTarget* change) {
    (void)t;
    (void)vpFlags;
    (void)change;
    // A redraw asked for while drawing (by an object's Display) is the one
    // already under way.
    if (redrawing) return;
    redrawing = true;
    viewports.RedrawAll();
    redrawing = false;
}

const char* HostInterface::GetBackgroundImageName() { return viewports.Active().Background().fileName.c_str(); }
int HostInterface::GetBackgroundAspect() { return viewports.Active().Background().aspect; }
void HostInterface::SetBackgroundAspect(int aspect) { viewports.Active().Background().aspect = aspect; }

const BYTE* HostInterface::GetBackgroundPixels(int& width, int& height) {
    const RgbImage* picture = viewports.Active().BackgroundPicture();
    width = picture ? picture->Width() : 0;
    height = picture ? picture->Height() : 0;
    return picture ? picture->Bytes().data() : nullptr;
}

BOOL HostInterface::SetBackgroundImageName(const char* name) {
    Viewport& vp = viewports.Active();
    vp.Background().fileName = name ? name : "";
    return vp.Background().fileName.empty() || vp.BackgroundPicture() ? TRUE : FALSE;
}

BOOL HostInterface::WriteBackgroundImage(const char* name, const BYTE* rgb, int width, int height) {
    if (!name || !name[0] || !rgb || width < 1 || height < 1) return FALSE;
    RgbImage picture(width, height);
    picture.Bytes().assign(rgb, rgb + size_t(width) * size_t(height) * 3);
    if (!WritePngFile(name, picture).ok()) return FALSE;
    Viewport& vp = viewports.Active();
    vp.Background().fileName = name;
    // The same name may have been shown before with other pixels.
    vp.Background().loadedName.clear();
    return vp.BackgroundPicture() ? TRUE : FALSE;
}

void* HostInterface::CreateInstance(SuperClassCode superID, Class_ID classID) {
    return TheClassRegistry().CreateInstance(superID, classID);
}

HostNode* HostInterface::CreateObjectNode(Object* obj) { return TheScene().CreateNode(obj); }

void HostInterface::CreateWithoutMouse(Matrix3 tm) { create.CreateWithoutMouse(tm); }

void HostInterface::EnterCommandMode(CommandMode* m) { modes.Push(m); }
void HostInterface::LeaveCommandMode() { modes.Pop(); }
void HostInterface::SetCommandMode(CommandMode* m) { modes.Set(m); }
void HostInterface::RemoveCommandMode(CommandMode* m) { modes.Remove(m); }
CommandMode* HostInterface::GetCommandMode() { return modes.Current(); }

void HostInterface::SetBuiltInCommandMode(int cid) {
    (void)cid;  // every standard mode is the select mode here
    modes.Set(&selectMode);
}

const char* HostInterface::GetFolder(int which) {
    // Each folder's text stays put until the same thread asks for it again.
    thread_local std::map<int, std::string> answers;
    std::string& answer = answers[which];
    answer = HostFolder(which);
    return answer.c_str();
}

void HostInterface::AddImageFolder(const char* folder) {
    if (folder) zhost::AddImageFolder(folder);
}

BOOL HostInterface::FindImageFile(const char* name, CStr& path) {
    std::string found = zhost::FindImageFile(name ? name : "");
    if (found.empty()) return FALSE;
    // Plug-ins name files the Windows way.
    path = ToWindowsPath(found).c_str();
    return TRUE;
}

void HostInterface::PanelActivated() { ++panelActivations; }

HostNode* HostInterface::PickNode(HWND hWnd, IPoint2 pt) {
    Viewport* vp = viewports.FindByWindow(hWnd);
    if (!vp) vp = &viewports.Active();
    return PickNodeAt(*vp, pt);
}

int HostInterface::MergeFromFile(const char* name, BOOL mergeAll, BOOL selMerged) {
    (void)mergeAll;
    if (!name) return 0;
    // Plug-ins name files the Windows way.
    Status s = MergeScene(ToLinuxPath(name), selMerged != 0);
    if (s.ok()) RedrawViewports(GetTime());
    return s.ok() ? 1 : 0;
}

void HostInterface::DeleteNode(HostNode* node, BOOL redraw) {
    auto* n = dynamic_cast<SceneNode*>(node);
    if (!n || n->IsRootNode() || !TheScene().DeleteNode(n)) return;
    if (redraw) RedrawViewports(GetTime());
}

namespace {
HostInterface* theHost = nullptr;
}  // namespace

HostInterface& TheHostInterface() {
    if (!theHost) {
        theHost = new HostInterface;
        // The libraries below reach the interface through the core.
        RegisterHostInterface(theHost);
        SetPanelCloseUtilityHandler([] {
            if (theHost) theHost->Utilities().Close();
        });
    }
    return *theHost;
}

void ShutdownUserInterface() {
    if (theHost) theHost->Shutdown();
}

}  // namespace zhost

Interface* GetHostInterface() { return &zhost::TheHostInterface(); }
