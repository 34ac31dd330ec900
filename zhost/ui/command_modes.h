// The command-mode stack. The host's select mode lies at the bottom and
// never leaves; the top is the current mode, which takes the viewports'
// mouse. Entering a mode calls its EnterMode (after the previous current
// mode's ExitMode) and asks it whether the foreground changes
// (ChangeForeground with the previous mode); leaving calls ExitMode, and the mode
// that becomes current again is entered anew. Before the current mode is
// left, ahead of its ExitMode, the leaving handler runs (the viewports'
// mouse aborts its sequence there); it may itself change the stack, and
// the change asked for then applies to what it left.
//
// Threads: the user-interface thread only. Modes are not owned.
#pragma once

#include <functional>
#include <vector>

#include "host/mouse.h"

namespace zhost {

class CommandModeStack {
public:
    explicit CommandModeStack(CommandMode* base);

    CommandMode* Current() const { return modes.back(); }
    const std::vector<CommandMode*>& Modes() const { return modes; }

    // Makes m current on top of the others; nothing when it already is.
    void Push(CommandMode* m);
    // Leaves the current mode; the base mode stays.
    void Pop();
    // Removes m wherever it stands (leaving it first when it is current).
    void Remove(CommandMode* m);
    // Leaves every mode above the base and makes m current.
    void Set(CommandMode* m);

    // Called before the current mode is left.
    void SetLeavingHandler(std::function<void()> handler) { leaving = std::move(handler); }
    // Called after every change of the current mode.
    void SetChangedHandler(std::function<void()> handler) { changed = std::move(handler); }

private:
    void Enter(CommandMode* m, CommandMode* previous);
    void Leaving();
    std::vector<CommandMode*> modes;
    std::function<void()> leaving;
    std::function<void()> changed;
};

}  // namespace zhost
