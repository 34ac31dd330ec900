// DropTool's begin and end, its mouse procedure and the drop command mode.
//
// The mouse procedure ends the host's mouse sequence at once while no file
// of the tree is current. With one, it follows the drag through its first
// point, moves, release and abort, handing each to the scene drop
// (drop_scene.cpp) or the image drop (drop_image.cpp) by the file's kind.
// A drop cut short by the mode being left or the class ended is ended as
// an abort ends it, so no hold stays open and no merged object is left
// half placed. Every drop, of either kind, ends through DiscardDrop or
// KeepDrop (drop_end.cpp), which call nothing back here.
#include "dropkit/drop_tool.h"

#include "dropkit/browser_panel.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_end.h"
#include "dropkit/drop_image.h"
#include "dropkit/drop_scene.h"
#include "dropkit/drop_state.h"
#include "dropkit/dropdesk.h"
#include "resources/dropkit_ids.h"

namespace {

// The value that stands for the mode's foreground-change procedure: another
// mode with the same one shares the foreground and needs no change.
ForegroundChangeHandler* const SHARED_FOREGROUND = reinterpret_cast<ForegroundChangeHandler*>(1);

int FirstPoint(DropTool& tool, ViewportView* vpt, IPoint2 m, const BrowserItem& item) {
    DropState& s = TheDropState();
    // Refused: the drag stays pending, so the next press starts it again.
    if (tool.hostInterface->RefusesNewAction()) return 0;
    s.dragPending = 0;
    s.dragActive = 1;
    s.dropKind = item.kind;
    if (item.kind == FILE_KIND_SCENE) return MergeDroppedScene(tool, vpt, m, item);
    if (item.kind == FILE_KIND_IMAGE) return StartDroppedMaterial(tool, item);
    return 1;
}

}  // namespace

void DropTool::Begin(Interface* ip) {
    hostInterface = ip;
    OpenPanel(ip);
    noDropCursor = LoadCursor(DropkitInstance(), MAKEINTRESOURCE(IDC_NO_DROP_CURSOR));
    applyMaterialCursor = LoadCursor(DropkitInstance(), MAKEINTRESOURCE(IDC_APPLY_MATERIAL_CURSOR));
    arrowCursor = LoadCursor(nullptr, IDC_ARROW);
}

void DropTool::End() {
    AbandonDrop();
    ClosePanel();
}

void DropTool::AbandonDrop() {
    DropState& s = TheDropState();
    s.dragPending = 0;
    if (s.dragActive) DiscardDrop(*this);
}

int DropTool::proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) {
    (void)point;
    (void)flags;
    ViewportView* vpt = hostInterface ? hostInterface->GetViewport(hwnd) : nullptr;
    if (!vpt) {
        // An abort needs no view: the host may abort a sequence for a mode
        // change with no viewport at hand, and the drop must still end.
        if (msg == MOUSE_CANCEL && hostInterface) {
            AbandonDrop();
            return 0;
        }
        assert1(__LINE__, __FILE__);
        return 0;
    }
    DrawingSurface* gw = vpt->GetDrawingSurface();
    int width = gw ? gw->WindowWidth() : 0;
    int height = gw ? gw->WindowHeight() : 0;
    bool inside = m.x >= 0 && m.x < width && m.y >= 0 && m.y < height;

    BrowserState& b = TheBrowser();
    DropState& s = TheDropState();
    int answer = 1;
    if (!b.currentItem && !s.dragActive) {
        SetCursor(arrowCursor);
        answer = 0;
    } else {
        // A drop under way goes on as the kind it began as: the tree's
        // selection, and with it the current file, may move meanwhile (the
        // worker replaces the items it gives pictures).
        int kind = s.dragActive ? s.dropKind : b.currentItem->kind;
        bool scene = kind == FILE_KIND_SCENE;
        bool image = kind == FILE_KIND_IMAGE;
        if (msg == MOUSE_CLICK && s.dragPending && !s.dragActive) {
            answer = FirstPoint(*this, vpt, m, *b.currentItem);
        } else if (msg == MOUSE_DRAG && s.dragActive) {
            if (scene) FollowDroppedScene(*this, vpt, m, inside);
            if (image) HoverDroppedMaterial(*this, hwnd, m, inside);
            answer = 1;
        } else if (msg == MOUSE_CLICK && s.dragActive) {
            if (scene) FinishDroppedScene(*this, inside);
            if (image) ApplyDroppedMaterial(*this, hwnd, m);
            answer = 0;
        } else if (msg == MOUSE_CANCEL) {
            if (scene || image) DiscardDrop(*this);
            answer = 0;
        }
    }
    hostInterface->ReleaseViewport(vpt);
    return answer;
}

MouseCallBack* DropCommandMode::GetMouseHandler(int* numPoints) {
    if (numPoints) *numPoints = 1000000;
    return &TheDropTool();
}

ForegroundChangeHandler* DropCommandMode::ForegroundHandler() { return SHARED_FOREGROUND; }

BOOL DropCommandMode::ChangeForeground(CommandMode* oldMode) {
    return oldMode->ForegroundHandler() != SHARED_FOREGROUND;
}

void DropCommandMode::ExitMode() { TheDropTool().AbandonDrop(); }
