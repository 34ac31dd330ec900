// The tests' Interface over a small scene of the shared stand-ins
// (host_doubles.h): nodes in a tree, a selection, two viewports, a
// command-mode stack and an image lookup, for the tests that cannot run on
// the real host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/common/host_doubles.h"

// Two viewports (1 and 2) that map a window position (x, y) to the world
// point (x, -y, 0) / 100, the first of them current; the calls a plug-in
// makes are recorded.
class FakeInterface : public Interface {
public:
    explicit FakeInterface(SceneTime t = 0);
    ~FakeInterface() override;

    // Scene building.
    FakeNode* AddPoint(const std::string& name, Point3 at, FakeNode* parent = nullptr);
    FakeNode* AddCamera(const std::string& name);
    // Deletes a node as the host does: dependents are told, then it goes.
    using Interface::DeleteNode;
    void DeleteNode(FakeNode* node);
    void Select(std::vector<FakeNode*> nodes);

    // Rollup pages are real modeless dialogs of the Windows-shaped layer, so
    // the host's custom controls and parameter maps run for real.
    HWND AddPanelPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc, const char* title, LPARAM param,
                      DWORD flags) override;
    void DeletePanelPage(HWND hRollup) override;
    void RegisterDialogWindow(HWND hDlg) override { registered.push_back(hDlg); }
    int UnregisterDialogWindow(HWND hDlg) override { return int(std::erase(registered, hDlg)); }
    void PanelMouseMessage(HWND, UINT, WPARAM, LPARAM) override {}
    SceneTime GetTime() override { return time; }
    void SetTime(SceneTime, BOOL) override {}
    HostNode* GetRootNode() override { return &root; }
    HostNode* FindNodeByName(const char*) override { return nullptr; }
    int GetSelectedNodeCount() override { return int(selection.size()); }
    HostNode* GetSelectedNode(int i) override {
        return i >= 0 && i < int(selection.size()) ? selection[size_t(i)] : nullptr;
    }
    void SelectNode(HostNode* node, int clearSel) override;
    void ClearNodeSelection(BOOL) override { Select({}); }
    ViewportView* GetCurrentViewport() override { return currentView ? currentView : &views[size_t(activeView)]; }
    void ReleaseViewport(ViewportView*) override {}
    void RedrawViewports(SceneTime t, DWORD vpFlags, ReferenceTarget* change) override {
        redraws.push_back({t, vpFlags, change});
    }
    const char* GetBackgroundImageName() override { return bkgName.c_str(); }
    int GetBackgroundAspect() override { return bkgAspect; }
    void SetBackgroundAspect(int a) override { bkgAspect = a; }
    const BYTE* GetBackgroundPixels(int& w, int& h) override {
        w = bkgPixels.empty() ? 0 : bkgWidth;
        h = bkgPixels.empty() ? 0 : bkgHeight;
        return bkgPixels.empty() ? nullptr : bkgPixels.data();
    }
    BOOL SetBackgroundImageName(const char* name) override {
        bkgName = name;
        return TRUE;
    }
    // Keeps what would be written instead of writing it.
    BOOL WriteBackgroundImage(const char* name, const BYTE* rgb, int w, int h) override {
        if (!acceptWrites) return FALSE;
        bkgName = name;
        bkgPixels.assign(rgb, rgb + size_t(w) * size_t(h) * 3);
        bkgWidth = w;
        bkgHeight = h;
        return TRUE;
    }
    void* CreateInstance(SuperClassCode, Class_ID) override;
    HostNode* CreateObjectNode(Object* obj) override;
    void CreateWithoutMouse(Matrix3 tm) override { created.push_back(tm); }
    void EnterCommandMode(CommandMode* m) override;
    void LeaveCommandMode() override;
    void SetCommandMode(CommandMode*) override {}
    void RemoveCommandMode(CommandMode* m) override;
    CommandMode* GetCommandMode() override { return modes.empty() ? nullptr : modes.back(); }
    void SetBuiltInCommandMode(int) override {}
    const char* GetFolder(int) override { return ""; }
    HostNode* PickNode(HWND, IPoint2) override { return nullptr; }
    int MergeFromFile(const char*, BOOL, BOOL) override { return 0; }
    // A bare name in imageFolder (a Windows path); every name asked for is
    // kept in lookedUp.
    BOOL FindImageFile(const char* name, CStr& path) override;

    FakeNode root{"root", nullptr};
    std::vector<std::unique_ptr<FakeNode>> nodes;
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<HostNode*> selection;
    std::vector<FakeView> views;
    std::vector<CommandMode*> modes;
    // The page with that title, or null.
    HWND Page(const std::string& title) const;

    struct Rollup {
        HWND hwnd;
        std::string title;
        DWORD flags;
    };
    struct Redraw {
        SceneTime t;
        DWORD flags;
        ReferenceTarget* change;
    };
    SceneTime time = 0;
    int activeView = 0;
    // When set, the current viewport instead of views[activeView].
    ViewportView* currentView = nullptr;
    std::vector<Rollup> rollups;
    std::vector<HWND> registered;
    std::vector<Redraw> redraws;
    std::vector<Matrix3> created;
    int pagesAdded = 0;
    int pagesDeleted = 0;
    std::string bkgName;
    int bkgAspect = 0;
    std::vector<BYTE> bkgPixels;  // RGB rows; empty for no picture
    int bkgWidth = 0, bkgHeight = 0;
    bool acceptWrites = true;
    std::string imageFolder;
    std::vector<std::string> lookedUp;
};
