// HostInterface: the stand-in host's Interface, the one object a plug-in
// reaches through GetHostInterface and is given while it is edited. It
// holds the host's user interface: the command panel with its rollup
// pages, the utility, creation and modify panels (one of them open at a
// time), the command-mode stack, the viewports and their mouse.
//
// Threads: the user-interface thread only, but for GetFolder, AddImageFolder
// and PanelActivated, which any thread may call. Lifetime: made on first use;
// ShutdownUserInterface closes every panel and leaves every plug-in mode,
// and must run before the plug-in libraries are unloaded.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/interface.h"
#include "zhost/ui/command_modes.h"
#include "zhost/ui/command_panel.h"
#include "zhost/ui/create_panel.h"
#include "zhost/ui/modify_panel.h"
#include "zhost/ui/select_mode.h"
#include "zhost/ui/utility_panel.h"
#include "zhost/ui/viewport_mouse.h"
#include "zhost/ui/viewport_set.h"

namespace zhost {

enum class PanelKind { None, Create, Modify, Utility };

class HostInterface : public Interface {
public:
    HostInterface();
    ~HostInterface() override;

    // Interface.
    HWND AddPanelPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc, const char* title, LPARAM param = 0,
                      DWORD flags = 0) override;
    void DeletePanelPage(HWND hRollup) override;
    void RegisterDialogWindow(HWND hDlg) override;
    int UnregisterDialogWindow(HWND hDlg) override;
    void PanelMouseMessage(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) override;
    SceneTime GetTime() override;
    void SetTime(SceneTime t, BOOL redraw = TRUE) override;
    HostNode* GetRootNode() override;
    HostNode* FindNodeByName(const char* name) override;
    int GetSelectedNodeCount() override;
    HostNode* GetSelectedNode(int i) override;
    void SelectNode(HostNode* node, int clearSel = 1) override;
    void ClearNodeSelection(BOOL redraw = TRUE) override;
    ViewportView* GetCurrentViewport() override;
    ViewportView* GetViewport(HWND hWnd) override;
    void ReleaseViewport(ViewportView* vpt) override;
    void RedrawViewports(SceneTime t, DWORD vpFlags = VIEWS_REDRAW_ALL, ReferenceTarget* change = nullptr) override;
    const char* GetBackgroundImageName() override;
    int GetBackgroundAspect() override;
    void SetBackgroundAspect(int aspect) override;
    const BYTE* GetBackgroundPixels(int& width, int& height) override;
    BOOL SetBackgroundImageName(const char* name) override;
    BOOL WriteBackgroundImage(const char* name, const BYTE* rgb, int width, int height) override;
    void* CreateInstance(SuperClassCode superID, Class_ID classID) override;
    HostNode* CreateObjectNode(Object* obj) override;
    void CreateWithoutMouse(Matrix3 tm) override;
    void EnterCommandMode(CommandMode* m) override;
    void LeaveCommandMode() override;
    void SetCommandMode(CommandMode* m) override;
    void RemoveCommandMode(CommandMode* m) override;
    CommandMode* GetCommandMode() override;
    void SetBuiltInCommandMode(int cid) override;
    const char* GetFolder(int which) override;
    void AddImageFolder(const char* folder) override;
    void PanelActivated() override;
    Interface* GetCreationInterface() override { return this; }
    HostNode* PickNode(HWND hWnd, IPoint2 pt) override;
    int MergeFromFile(const char* name, BOOL mergeAll = TRUE, BOOL selMerged = FALSE) override;
    void DeleteNode(HostNode* node, BOOL redraw = TRUE) override;
    BOOL RefusesNewAction() override { return refusesNewAction ? TRUE : FALSE; }
    BOOL FindImageFile(const char* name, CStr& path) override;

    // Host side.
    CommandPanel& Panel() { return panel; }
    CommandModeStack& Modes() { return modes; }
    ViewportMouse& Mouse() { return mouse; }
    ViewportSet& Viewports() { return viewports; }
    UtilityPanel& Utilities() { return utility; }
    CreatePanel& Creation() { return create; }
    ModifyPanel& Modify() { return modify; }
    SelectMode& Select() { return selectMode; }

    // Opens one of the command panels, leaving the one that was open.
    void ShowPanel(PanelKind kind);
    PanelKind CurrentPanel() const { return current; }
    // Viewports handed out by GetCurrentViewport and not yet released.
    int ViewportsOut() const { return viewportsOut; }
    void Shutdown();
    // The folders plug-ins told of as holding images, in order, each once.
    // How often a plug-in's panel page was clicked into.
    int PanelActivations() const { return panelActivations; }
    // What RefusesNewAction answers: nothing in this host refuses on its
    // own, a script may say so.
    void SetRefusesNewAction(bool refuse) { refusesNewAction = refuse; }

private:
    class Observer;
    SelectMode selectMode;
    CommandModeStack modes;
    ViewportMouse mouse;
    ViewportSet viewports;
    CommandPanel panel;
    UtilityPanel utility;
    CreatePanel create;
    ModifyPanel modify;
    std::unique_ptr<Observer> observer;
    PanelKind current = PanelKind::None;
    int viewportsOut = 0;
    std::atomic<int> panelActivations{0};
    bool redrawing = false;
    bool shutDown = false;
    bool refusesNewAction = false;
};

HostInterface& TheHostInterface();
// Closes the panels and leaves the plug-ins' command modes (before the
// plug-in libraries are unloaded).
void ShutdownUserInterface();

}  // namespace zhost
