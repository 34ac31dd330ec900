// The host's move mode from a script: "move-mode on" makes it current (a
// drag in a view then moves the selection), "move-mode off" makes the
// select mode current, leaving any other mode (a plug-in's too).
#include "zhost/script/command_helpers.h"
#include "zhost/ui/host_interface.h"
#include "zhost/ui/move_mode.h"

namespace zhost {

namespace {

bool MoveModeCommand(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 1, "move-mode on|off")) return false;
    HostInterface& host = TheHostInterface();
    if (args[0] == "on") {
        host.Modes().Set(&TheMoveMode());
    } else if (args[0] == "off") {
        // Back to selecting, as the host's own select button does.
        host.SetBuiltInCommandMode(MODE_SELECT);
    } else {
        return ctx.Fail("expected on or off, not \"" + args[0] + "\"");
    }
    return true;
}

const ScriptCommandRegistrar registrar({"move-mode", "move-mode on|off",
                                        "makes the host's move mode current (a drag moves the selection), or leaves it",
                                        MoveModeCommand});

}  // namespace

}  // namespace zhost
