// Script commands for tree-view controls, their image lists and the
// display's depth. See docs/script-window-commands.md. Items are named by
// the path of their texts from the root, separated by "/".
#include "zhost/script/script_command.h"

#include "winlayer/automation.h"
#include "winlayer/gdi.h"
#include "winlayer/image_list.h"
#include "winlayer/tree_automation.h"
#include "winlayer/tree_view.h"
#include "winlayer/window.h"

namespace zhost {
namespace {

// The tree control of a window's id, or a failure that says what is wrong.
HWND TreeOf(ScriptContext& ctx, const ScriptArgs& a, size_t count, const char* usage) {
    // Checks go from the arguments to the window to the control, and the first that fails decides
    // the message. A null answer means the command must stop, without adding a message of its own.
    // Callers may read a[0] up to a[count - 1] only after a control came back.
    if (a.size() != count) {
        ctx.Fail(std::string("usage: ") + usage);
        return nullptr;
    }
    HWND w = FindWindowByTitle(a[0]);
    if (!w) {
        ctx.Fail("no window titled \"" + a[0] + "\"");
        return nullptr;
    }
    // The id has to be a number here; labels are not looked up. ParseInt is handed ctx, so no
    // message is added when it refuses the text.
    int id = 0;
    if (!ParseInt(ctx, a[1], id)) return nullptr;
    HWND c = FindControl(w, id);
    if (!c) {
        ctx.Fail("window \"" + a[0] + "\" has no control " + a[1]);
        return nullptr;
    }
    char name[64] = "";
    GetClassNameA(c, name, sizeof name);
    // Making a std::string compares the characters and not two pointers. The match is exact, case
    // included. The check is needed because tree-view messages have their meaning only for a
    // window of that class.
    if (std::string(name) != WC_TREEVIEW) {
        ctx.Fail("control " + a[1] + " of \"" + a[0] + "\" is a " + name + ", not a tree view");
        return nullptr;
    }
    return c;
}

// Turns the outcome of a tree action into the command's answer, passing the action's own message
// on to ctx.
bool Done(ScriptContext& ctx, const WinStatus& s) { return s.ok ? true : ctx.Fail(s.message); }

// The registrars in this file are objects at namespace scope, so their constructors run while the
// program's static objects are set up, and nothing here has to call them. Each takes the command's
// name, its usage, a help line and the function to run. The usage appears again in the function's
// TreeOf call, so a change to the arguments has to be made in both places, along with the count.
ScriptCommandRegistrar treePrint({"tree-print", "tree-print <title> <id>",
                                  "prints every item of a tree view: mark, text, images, selection",
                                  [](ScriptContext& ctx, const ScriptArgs& a) {
                                      HWND t = TreeOf(ctx, a, 2, "tree-print <title> <id>");
                                      if (!t) return false;
                                      // One printed line for each described item; when there are
                                      // none, the command prints nothing and still succeeds.
                                      for (const std::string& line : DescribeTreeItems(t)) ctx.Print(line);
                                      return true;
                                  }});

ScriptCommandRegistrar treeExpand({"tree-expand", "tree-expand <title> <id> <path>",
                                   "expands a tree item by clicking its button",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       HWND t = TreeOf(ctx, a, 3, "tree-expand <title> <id> <path>");
                                       // The && stops at a null control, so a failed lookup
                                       // reports just its own message and no click is tried. The
                                       // last argument true asks for the item to be expanded;
                                       // tree-collapse makes the same call with false.
                                       return t && Done(ctx, ExpandTreeItem(t, a[2], true));
                                   }});

ScriptCommandRegistrar treeCollapse({"tree-collapse", "tree-collapse <title> <id> <path>",
                                     "collapses a tree item by clicking its button",
                                     [](ScriptContext& ctx, const ScriptArgs& a) {
                                         HWND t = TreeOf(ctx, a, 3, "tree-collapse <title> <id> <path>");
                                         return t && Done(ctx, ExpandTreeItem(t, a[2], false));
                                     }});

ScriptCommandRegistrar treeSelect({"tree-select", "tree-select <title> <id> <path>",
                                   "selects a tree item by clicking its text",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       HWND t = TreeOf(ctx, a, 3, "tree-select <title> <id> <path>");
                                       // a[2] is the item's path, passed on whole; splitting it at
                                       // "/" is left to SelectTreeItem.
                                       return t && Done(ctx, SelectTreeItem(t, a[2]));
                                   }});

ScriptCommandRegistrar treeDrag({"tree-drag", "tree-drag <title> <id> <path>",
                                 "presses the mouse on a tree item and moves it, so that a drag begins",
                                 [](ScriptContext& ctx, const ScriptArgs& a) {
                                     HWND t = TreeOf(ctx, a, 3, "tree-drag <title> <id> <path>");
                                     return t && Done(ctx, DragTreeItem(t, a[2]));
                                 }});

ScriptCommandRegistrar imageListSave({"imagelist-png", "imagelist-png <title> <id> <file.png>",
                                      "writes the pictures of a tree view's image list side by side to a PNG file",
                                      [](ScriptContext& ctx, const ScriptArgs& a) {
                                          HWND t = TreeOf(ctx, a, 3, "imagelist-png <title> <id> <file.png>");
                                          if (!t) return false;
                                          // TVSIL_NORMAL asks for the list with the items'
                                          // pictures; a tree view may hold a second list for state
                                          // images, which this command does not write.
                                          HIMAGELIST list = TreeView_GetImageList(t, TVSIL_NORMAL);
                                          if (!list) return ctx.Fail("the tree view has no image list");
                                          // The file name goes through the context's ResolvePath
                                          // first. White is passed as the colour, and an empty
                                          // answer means that the file was written.
                                          std::string error =
                                              SaveImageListPng(list, ctx.ResolvePath(a[2]), RGB(255, 255, 255));
                                          return error.empty() ? true : ctx.Fail(error);
                                      }});

ScriptCommandRegistrar displayDepth({"display-depth", "display-depth [8|32]",
                                     "sets the display's bits per pixel, or prints them",
                                     [](ScriptContext& ctx, const ScriptArgs& a) {
                                         // Counted by hand because this command names no window
                                         // and so has no use for TreeOf. No argument prints the
                                         // depth, one sets it.
                                         if (a.size() > 1) return ctx.Fail("usage: display-depth [8|32]");
                                         if (a.empty()) {
                                             ctx.Print(std::to_string(DisplayBitsPerPixel()));
                                             return true;
                                         }
                                         int bits = 0;
                                         if (!ParseInt(ctx, a[0], bits)) return false;
                                         // The number itself is not checked here: the answer of
                                         // SetDisplayBitsPerPixel decides, and the message repeats
                                         // the argument as it was typed.
                                         if (!SetDisplayBitsPerPixel(bits))
                                             return ctx.Fail("the display has 8 or 32 bits per pixel, not " + a[0]);
                                         return true;
                                     }});

}  // namespace
}  // namespace zhost
