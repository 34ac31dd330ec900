// Script commands that drag from a plug-in's panel into a viewport: the
// drag of a tree item, dropped at a position of the viewport. See
// docs/script-ui-commands.md.
#include "winlayer/automation.h"
#include "winlayer/tree_automation.h"
#include "winlayer/window.h"
#include "zhost/script/command_helpers.h"
#include "zhost/ui/host_interface.h"

namespace zhost {
namespace {

constexpr const char* TREE_DROP_USAGE = "tree-drop <title> <id> <path> <viewport> <x> <y> [<steps>]";

// The drag a user makes from a tree into a viewport: the tree tells its
// parent the drag began, and a plug-in that takes it hands the mouse to the
// active viewport with a button-down at (0, 0). The held mouse then moves
// there in steps to (x, y), which may lie outside the viewport, and is
// released. The viewport named is made active first, so it is the one the
// drag is handed to.
bool TreeDrop(ScriptContext& ctx, const ScriptArgs& a) {
    if (a.size() != 6 && a.size() != 7) return ctx.Fail(std::string("usage: ") + TREE_DROP_USAGE);
    HWND window = FindWindowByTitle(a[0]);
    if (!window) return ctx.Fail("no window titled \"" + a[0] + "\"");
    int id = 0;
    if (!ParseInt(ctx, a[1], id)) return false;
    HWND tree = FindControl(window, id);
    if (!tree) return ctx.Fail("window \"" + a[0] + "\" has no control " + a[1]);
    ViewportSet& views = TheHostInterface().Viewports();
    Viewport* vp = views.Find(a[3]);
    if (!vp) return ctx.Fail("no viewport \"" + a[3] + "\" (a name, an index or active)");
    int x = 0, y = 0, steps = 4;
    if (!MousePixel(ctx, a[4], x) || !MousePixel(ctx, a[5], y)) return false;
    if (a.size() == 7 && !ParseInt(ctx, a[6], steps)) return false;
    if (steps < 1 || steps > 1000) return ctx.Fail("a drop takes 1 to 1000 steps");
    views.SetActive(vp->GetViewNumber());
    WinStatus s = DragTreeItem(tree, a[2]);
    if (!s.ok) return ctx.Fail(s.message);
    HWND view = vp->GetHWnd();
    for (int i = 1; i <= steps; ++i)
        SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x * i / steps, y * i / steps));
    SendMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    return true;
}

ScriptCommandRegistrar treeDrop({"tree-drop", TREE_DROP_USAGE,
                                 "drags a tree item into a viewport: the tree's drag, moves of the held mouse in "
                                 "steps (4 unless given) to the position, and the release there",
                                 TreeDrop});

}  // namespace
}  // namespace zhost
