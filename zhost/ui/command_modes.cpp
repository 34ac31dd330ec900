#include "zhost/ui/command_modes.h"

#include <algorithm>

namespace zhost {

CommandModeStack::CommandModeStack(CommandMode* base) { modes.push_back(base); }

void CommandModeStack::Enter(CommandMode* m, CommandMode* previous) {
    if (previous) m->ChangeForeground(previous);
    m->EnterMode();
    if (changed) changed();
}

void CommandModeStack::Leaving() {
    if (leaving) leaving();
}

void CommandModeStack::Push(CommandMode* m) {
    if (!m || m == Current()) return;
    Leaving();
    // The leaving handler may have changed the stack (an aborted procedure
    // that leaves its mode); m goes on top of what is current now.
    if (m == Current()) return;
    CommandMode* old = Current();
    old->ExitMode();
    modes.push_back(m);
    Enter(m, old);
}

void CommandModeStack::Pop() {
    if (modes.size() < 2) return;
    CommandMode* old = Current();
    Leaving();
    // A procedure that left old on hearing the abort left it already.
    if (Current() != old) return;
    old->ExitMode();
    // ExitMode may itself have changed the stack; pop only what it left.
    if (modes.size() >= 2 && modes.back() == old) modes.pop_back();
    Enter(Current(), old);
}

void CommandModeStack::Remove(CommandMode* m) {
    if (!m || m == modes.front()) return;
    // Entries below the top were never entered: they go without calls.
    if (modes.size() > 2) modes.erase(std::remove(modes.begin() + 1, modes.end() - 1, m), modes.end() - 1);
    if (Current() == m) Pop();
}

void CommandModeStack::Set(CommandMode* m) {
    if (!m) return;
    if (Current() == m && modes.size() <= 2) return;
    Leaving();
    CommandMode* old = Current();
    if (old == m && modes.size() <= 2) return;
    old->ExitMode();
    modes.resize(1);
    if (m != modes.front()) modes.push_back(m);
    Enter(Current(), old);
}

}  // namespace zhost
