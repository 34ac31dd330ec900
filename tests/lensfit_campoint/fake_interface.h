// An Interface for the CamPoint's rollup and keyboard-entry tests: rollup
// pages are real modeless dialogs of the Windows-shaped layer (so the
// host's custom controls and parameter maps run for real), and the calls a
// CamPoint makes are recorded.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/zentrax.h"

struct FakeRollup {
    HWND hwnd;
    std::string title;
    DWORD flags;
};

class FakeInterface : public Interface {
public:
    ~FakeInterface() override {
        for (const FakeRollup& r : rollups) DestroyWindow(r.hwnd);
    }

    HWND AddPanelPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc, const char* title, LPARAM param,
                      DWORD flags) override {
        HWND page = CreateDialogParamA(hInst, dlgTemplate, nullptr, dlgProc, param);
        if (page) rollups.push_back({page, title ? title : "", flags});
        ++pagesAdded;
        return page;
    }
    void DeletePanelPage(HWND hRollup) override {
        auto it = std::find_if(rollups.begin(), rollups.end(), [&](const FakeRollup& r) { return r.hwnd == hRollup; });
        if (it != rollups.end()) rollups.erase(it);
        DestroyWindow(hRollup);
        ++pagesDeleted;
    }
    void RegisterDialogWindow(HWND hDlg) override { registered.push_back(hDlg); }
    int UnregisterDialogWindow(HWND hDlg) override {
        auto n = std::erase(registered, hDlg);
        return int(n);
    }
    void PanelMouseMessage(HWND, UINT, WPARAM, LPARAM) override {}
    SceneTime GetTime() override { return 160; }
    void SetTime(SceneTime, BOOL) override {}
    HostNode* GetRootNode() override { return nullptr; }
    HostNode* FindNodeByName(const char*) override { return nullptr; }
    int GetSelectedNodeCount() override { return 0; }
    HostNode* GetSelectedNode(int) override { return nullptr; }
    void SelectNode(HostNode*, int) override {}
    void ClearNodeSelection(BOOL) override {}
    ViewportView* GetCurrentViewport() override { return activeView; }
    void ReleaseViewport(ViewportView*) override {}
    void RedrawViewports(SceneTime t, DWORD vpFlags, ReferenceTarget* change) override {
        redraws.push_back({t, vpFlags, change});
    }
    const char* GetBackgroundImageName() override { return ""; }
    int GetBackgroundAspect() override { return 0; }
    void SetBackgroundAspect(int) override {}
    void* CreateInstance(SuperClassCode, Class_ID) override { return nullptr; }
    HostNode* CreateObjectNode(Object*) override { return nullptr; }
    void CreateWithoutMouse(Matrix3 tm) override { created.push_back(tm); }
    void EnterCommandMode(CommandMode*) override {}
    void LeaveCommandMode() override {}
    void SetCommandMode(CommandMode*) override {}
    void RemoveCommandMode(CommandMode*) override {}
    CommandMode* GetCommandMode() override { return nullptr; }
    void SetBuiltInCommandMode(int) override {}
    const char* GetFolder(int) override { return ""; }
    HostNode* PickNode(HWND, IPoint2) override { return nullptr; }
    int MergeFromFile(const char*, BOOL, BOOL) override { return 0; }

    // The page with that title, or null.
    HWND Page(const std::string& title) const {
        for (const FakeRollup& r : rollups)
            if (r.title == title) return r.hwnd;
        return nullptr;
    }

    struct Redraw {
        SceneTime t;
        DWORD flags;
        ReferenceTarget* change;
    };
    ViewportView* activeView = nullptr;
    std::vector<FakeRollup> rollups;
    std::vector<HWND> registered;
    std::vector<Redraw> redraws;
    std::vector<Matrix3> created;
    int pagesAdded = 0;
    int pagesDeleted = 0;
};
