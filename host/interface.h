// Interface: what the host offers a plug-in while it is edited (and at any
// time through GetHostInterface): rollup pages in the command panel, time,
// selection, viewports and redraws, node creation, command modes, the
// viewport background, folders, picking and merging.
#pragma once

#include "host/inode.h"
#include "host/mouse.h"
#include "host/viewport.h"

// Flags of AddPanelPage.
constexpr DWORD ROLLUP_START_CLOSED = 1 << 0;

// Flags of RedrawViewports.
constexpr DWORD VIEWS_REDRAW_START = 1 << 0;
constexpr DWORD VIEWS_REDRAW_QUICK = 1 << 1;
constexpr DWORD VIEWS_REDRAW_FINISH = 1 << 2;
constexpr DWORD VIEWS_REDRAW_ALL = 1 << 3;

// Aspect settings of the viewport background image.
constexpr int BACKGROUND_FIT_VIEW = 0;
constexpr int BACKGROUND_FIT_IMAGE = 1;
constexpr int BACKGROUND_FIT_OUTPUT = 2;  // follow the renderer's aspect

// Folders of GetFolder: the only two this host has, both made at start.
constexpr int FOLDER_PLUGIN_SETTINGS = 9;  // plug-ins' settings files
constexpr int FOLDER_PLUGIN_CACHE = 12;    // files plug-ins may delete and make again

class Interface {
public:
    virtual ~Interface() = default;

    // Rollup pages: a modeless dialog from template dlgTemplate of module
    // hInst, run by dlgProc, which receives param with WM_INITDIALOG.
    virtual HWND AddPanelPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc, const char* title,
                              LPARAM param = 0, DWORD flags = 0) = 0;
    virtual void DeletePanelPage(HWND hRollup) = 0;
    virtual void RegisterDialogWindow(HWND hDlg) = 0;
    virtual int UnregisterDialogWindow(HWND hDlg) = 0;
    // Lets the panel drag-scroll when the mouse is dragged over a rollup.
    virtual void PanelMouseMessage(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) = 0;

    virtual SceneTime GetTime() = 0;
    virtual void SetTime(SceneTime t, BOOL redraw = TRUE) = 0;

    virtual HostNode* GetRootNode() = 0;
    virtual HostNode* FindNodeByName(const char* name) = 0;
    virtual int GetSelectedNodeCount() = 0;
    virtual HostNode* GetSelectedNode(int i) = 0;
    // Selects node, replacing the selection when clearSel is nonzero.
    virtual void SelectNode(HostNode* node, int clearSel = 1) = 0;
    virtual void ClearNodeSelection(BOOL redraw = TRUE) = 0;

    virtual ViewportView* GetCurrentViewport() = 0;
    // The viewport whose window is hWnd (null for another window); release
    // it with ReleaseViewport like the active one.
    virtual ViewportView* GetViewport(HWND hWnd) {
        (void)hWnd;
        return nullptr;
    }
    virtual void ReleaseViewport(ViewportView* vpt) = 0;
    virtual void RedrawViewports(SceneTime t, DWORD vpFlags = VIEWS_REDRAW_ALL, ReferenceTarget* change = nullptr) = 0;

    // The active viewport's background image: its file name ("" for none)
    // and aspect setting.
    virtual const char* GetBackgroundImageName() = 0;
    virtual int GetBackgroundAspect() = 0;
    virtual void SetBackgroundAspect(int aspect) = 0;
    // The active viewport's background picture as the host shows it
    // (upright): width x height pixels of three bytes (red, green, blue),
    // rows from the top. Null, with a size of 0 x 0, without a background
    // or when it cannot be read. The pixels stay valid until the background
    // changes.
    virtual const BYTE* GetBackgroundPixels(int& width, int& height) {
        width = height = 0;
        return nullptr;
    }
    // Makes the file name ("" for none) the active viewport's background,
    // keeping its aspect setting; answers nonzero when it can be shown.
    virtual BOOL SetBackgroundImageName(const char* name) {
        (void)name;
        return FALSE;
    }
    // Writes pixels (laid out as GetBackgroundPixels gives them) as a PNG
    // file name and makes that file the active viewport's background;
    // answers nonzero when both were done.
    virtual BOOL WriteBackgroundImage(const char* name, const BYTE* rgb, int width, int height) {
        (void)name;
        (void)rgb;
        (void)width;
        (void)height;
        return FALSE;
    }

    // A new object through the class descriptor registered for the pair, or null.
    virtual void* CreateInstance(SuperClassCode superID, Class_ID classID) = 0;
    // A new node under the root holding obj (recorded for undo when holding).
    virtual HostNode* CreateObjectNode(Object* obj) = 0;
    // Finishes the creation in progress with the object placed at tm.
    virtual void CreateWithoutMouse(Matrix3 tm) = 0;

    virtual void EnterCommandMode(CommandMode* m) = 0;
    virtual void LeaveCommandMode() = 0;
    virtual void SetCommandMode(CommandMode* m) = 0;
    // Removes m wherever it stands among the modes.
    virtual void RemoveCommandMode(CommandMode* m) = 0;
    virtual CommandMode* GetCommandMode() = 0;
    virtual void SetBuiltInCommandMode(int cid) = 0;

    // The folder of an identifier (FOLDER_...), a Windows path; "" for one
    // the host has none for.
    virtual const char* GetFolder(int which) = 0;

    // A plug-in tells the host of a folder that holds images; the host keeps
    // the folders in the order told, each once, and looks for texture files
    // in them.
    virtual void AddImageFolder(const char* folder) { (void)folder; }
    // A plug-in's panel page was clicked into (it takes the keyboard from
    // the viewports).
    virtual void PanelActivated() {}
    // The interface of the creation panel, for a plug-in that is active
    // there: every operation of this interface.
    virtual Interface* GetCreationInterface() { return this; }

    // The node drawn at pt in hWnd's viewport, or null.
    virtual HostNode* PickNode(HWND hWnd, IPoint2 pt) = 0;
    // Adds a scene file's nodes to the scene; answers nonzero on success.
    virtual int MergeFromFile(const char* name, BOOL mergeAll = TRUE, BOOL selMerged = FALSE) = 0;

    // Deletes node as the user does (its children move to its parent);
    // recorded for undo when holding. The root is never deleted.
    virtual void DeleteNode(HostNode* node, BOOL redraw = TRUE) {
        (void)node;
        (void)redraw;
    }
    // Nonzero while the host refuses to start a new interactive action in a
    // viewport (it is busy with one of its own); a plug-in asks before it
    // starts a drop or a drag of its own.
    virtual BOOL RefusesNewAction() { return FALSE; }
    // Finds an image file as the textures do: a name with a folder as it
    // stands, a bare name in the image folders in the order they were told
    // (AddImageFolder), never in the process's current folder. Answers
    // nonzero with the found Windows path in path.
    virtual BOOL FindImageFile(const char* name, CStr& path) {
        (void)name;
        (void)path;
        return FALSE;
    }
};

Interface* GetHostInterface();
