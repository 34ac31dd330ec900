// DropTool's begin and end, its mouse procedure and the drop command mode.
//
// The mouse procedure ends the host's mouse sequence at once while no file
// of the tree is current. With one, it follows the drag through its first
// point, moves, release and abort; what a drop does to the scene is added
// to those cases.
#include "dropkit/drop_tool.h"

#include "dropkit/browser_panel.h"
#include "dropkit/browser_state.h"
#include "dropkit/dropdesk.h"
#include "resources/dropkit_ids.h"

namespace {

// The value that stands for the mode's foreground-change procedure: another
// mode with the same one shares the foreground and needs no change.
ForegroundChangeHandler* const SHARED_FOREGROUND = reinterpret_cast<ForegroundChangeHandler*>(1);

}  // namespace

void DropTool::Begin(Interface* ip) {
    hostInterface = ip;
    OpenPanel(ip);
    noDropCursor = LoadCursor(DropkitInstance(), MAKEINTRESOURCE(IDC_NO_DROP_CURSOR));
    applyMaterialCursor = LoadCursor(DropkitInstance(), MAKEINTRESOURCE(IDC_APPLY_MATERIAL_CURSOR));
    arrowCursor = LoadCursor(nullptr, IDC_ARROW);
}

void DropTool::End() { ClosePanel(); }

int DropTool::proc(HWND hwnd, int msg, int point, int flags, IPoint2 m) {
    (void)point;
    (void)flags;
    (void)m;
    ViewportView* vpt = hostInterface ? hostInterface->GetViewport(hwnd) : nullptr;
    if (!vpt) {
        assert1(__LINE__, __FILE__);
        return 0;
    }
    BrowserState& b = TheBrowser();
    int answer = 1;
    if (!b.currentItem) {
        SetCursor(arrowCursor);
        answer = 0;
    } else if (msg == MOUSE_CLICK && b.dragPending && !b.dragActive) {
        b.dragPending = 0;
        b.dragActive = 1;
    } else if (msg == MOUSE_DRAG && b.dragActive) {
        answer = 1;
    } else if (msg == MOUSE_CLICK && b.dragActive) {
        b.dragActive = 0;
        SetCursor(arrowCursor);
        answer = 0;
    } else if (msg == MOUSE_CANCEL) {
        b.dragActive = 0;
        SetCursor(arrowCursor);
        answer = 0;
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
