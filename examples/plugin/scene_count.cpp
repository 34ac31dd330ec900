// "Scene Count", a utility with a panel of its own: its button counts the
// scene's objects and says how many in a message box. The least a utility
// needs: a class descriptor, the two editing operations, a dialog template
// from the resource script and a dialog procedure.
#include <cstdio>

#include "host/zentrax.h"
#include "scene_count_ids.h"
#include "winlayer/win.h"

HINSTANCE PluginInstance();

namespace {

const Class_ID SCENE_COUNT_CLASS_ID(0x53434E54, 0x00000001);

// Loads a text of the string table into a buffer of its own.
const char* Text(int id, char (&buffer)[256]) {
    if (LoadStringA(PluginInstance(), UINT(id), buffer, sizeof buffer) == 0) buffer[0] = '\0';
    return buffer;
}

// Every node below the root, at any depth.
int CountNodes(HostNode* node) {
    int count = 0;
    for (int i = 0; i < node->ChildCount(); ++i) count += 1 + CountNodes(node->GetChildNode(i));
    return count;
}

class SceneCount : public UtilityPlugin {
public:
    void StartEditing(Interface* ip, UtilityHost* iu) override {
        hostInterface = ip;
        utilityHost = iu;
        char title[256];
        panel = ip->AddPanelPage(PluginInstance(), MAKEINTRESOURCE(IDD_SCENE_COUNT), PanelProc,
                                 Text(IDS_PANEL_TITLE, title), 0, 0);
    }
    void FinishEditing(Interface* ip, UtilityHost*) override {
        ip->DeletePanelPage(panel);
        panel = nullptr;
        hostInterface = nullptr;
        utilityHost = nullptr;
    }
    // The one object lives as long as the library: nothing to free.
    void DeleteThis() override {}

    void Count() {
        int objects = CountNodes(hostInterface->GetRootNode());
        char format[256], caption[256], message[300];
        std::snprintf(message, sizeof message, Text(IDS_COUNT_MESSAGE, format), objects);
        SetWindowTextA(GetDlgItem(panel, IDC_LAST_COUNT), message);
        MessageBoxA(panel, message, Text(IDS_COUNT_CAPTION, caption), MB_OK | MB_ICONINFORMATION);
    }

    static INT_PTR CALLBACK PanelProc(HWND, UINT msg, WPARAM wParam, LPARAM);

    Interface* hostInterface = nullptr;
    UtilityHost* utilityHost = nullptr;
    HWND panel = nullptr;
};

SceneCount theSceneCount;

INT_PTR CALLBACK SceneCount::PanelProc(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg != WM_COMMAND) return FALSE;
    switch (LOWORD(wParam)) {
        case IDC_COUNT_OBJECTS:
            theSceneCount.Count();
            return TRUE;
        case IDC_CLOSE:
            theSceneCount.utilityHost->CloseUtility();
            return TRUE;
    }
    return FALSE;
}

class SceneCountDesc : public PluginClass {
public:
    int IsListed() override { return 1; }
    void* Create(BOOL) override { return static_cast<UtilityPlugin*>(&theSceneCount); }
    const char* ClassName() override { return Text(IDS_CLASS_NAME, name); }
    SuperClassCode SuperClassID() override { return SUPER_UTILITY; }
    Class_ID ClassID() override { return SCENE_COUNT_CLASS_ID; }
    const char* Category() override { return ""; }

private:
    // The host may keep the name, so it has a buffer of its own.
    char name[256] = {};
};

SceneCountDesc sceneCountDesc;

}  // namespace

PluginClass* SceneCountClass() { return &sceneCountDesc; }
