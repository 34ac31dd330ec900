// The interactive session: a prompt ("zhost> ", "...> " inside a loop),
// one line at a time fed to the runner, a failed line reported and the
// session going on; "quit" or "exit" (or the end of input) ends it.
//
// On a terminal the lines are read through libedit: editing, a history
// kept in ~/.zhost_history, and Tab completing commands, viewports, window
// titles and control labels (session_completion.h). When standard input is
// not a terminal (a script piped into zhost -i), lines are read plainly with
// the same prompts.
#pragma once

namespace zhost {

class ScriptRunner;

// Answers the exit status: 0, whatever lines failed, unless the session
// could not read its input (2).
int RunInteractiveSession(ScriptRunner& runner);

}  // namespace zhost
