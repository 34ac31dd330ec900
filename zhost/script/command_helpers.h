// Helpers shared by the script commands: looking up nodes and classes by
// their script names, reading points, and running a change as one undo step.
#pragma once

#include <functional>
#include <string>

#include "host/classdesc.h"
#include "zhost/core/scene.h"
#include "zhost/script/script_command.h"

namespace zhost {

// The node of that name in the current scene, or null after ctx.Fail.
SceneNode* NodeArg(ScriptContext& ctx, const std::string& name);
// A class by its name ("Box") or as super/a/b in hex ("0x20/0x1001/0"),
// or null after ctx.Fail.
PluginClass* ClassArg(ScriptContext& ctx, const std::string& text);
// Three numbers from args[at..at+2].
bool PointArgs(ScriptContext& ctx, const ScriptArgs& args, size_t at, Point3& out);
// Runs change inside theHold: accepted under label when it answers true,
// cancelled otherwise.
bool AsUndoStep(const char* label, const std::function<bool()>& change);
// A mouse position in window pixels: a whole pixel, as the system reports
// it, signed (a held mouse may be left of or above the window); a number
// with decimals lands on the nearest pixel. Positions travel as 16-bit
// numbers in a message, so -32768 to 32767.
bool MousePixel(ScriptContext& ctx, const std::string& text, int& out);
bool ArgCount(ScriptContext& ctx, const ScriptArgs& args, size_t min, size_t max, const std::string& usage);
// Scrolls the command panel by dy pixels (up for a positive dy) as a drag
// over one of its rollup pages does: down, move and up on the page, whose
// dialog procedure passes the drag to the panel. The drag's end travels as
// a 16-bit mouse position.
void DragPanelPage(HWND page, int dy);

}  // namespace zhost
