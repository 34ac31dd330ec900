// Script commands of the stand-in host.
//
// A script is one command a line: a name and its arguments, split at blanks,
// with double quotes around an argument that holds blanks ("a b" -> a b; \"
// and \\ inside quotes). Lines that are empty or start with # are skipped.
//
// Each area of the host registers its commands from its own file
// (<area>_commands.cpp) with a static ScriptCommandRegistrar. A command
// prints what it is asked to print through ScriptContext::Print, one value a
// line, so that "expect" can compare it; it reports bad arguments or a failed
// operation through ScriptContext::Fail, which names the script line.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zhost {

class ScriptContext {
public:
    virtual ~ScriptContext() = default;
    // One printed value; captured by "expect", else written to the output.
    virtual void Print(const std::string& text) = 0;
    // Reports a failure of the current line; the script stops with a
    // non-zero exit status. Answers false so that commands can
    // "return ctx.Fail(...)".
    virtual bool Fail(const std::string& message) = 0;
    // The file and line of the command being run.
    virtual const std::string& ScriptPath() const = 0;
    virtual int Line() const = 0;
    // Resolves a file argument: a relative path is taken from the folder of
    // the script running (from the current folder for standard input).
    // ${NAME} has already been replaced when the line was read.
    virtual std::string ResolvePath(const std::string& arg) const = 0;
};

using ScriptArgs = std::vector<std::string>;
// Answers true when the command succeeded.
using ScriptCommandFn = std::function<bool(ScriptContext&, const ScriptArgs&)>;

struct ScriptCommandInfo {
    std::string name;
    std::string usage;    // e.g. "select <node> [add]"
    std::string summary;  // one line for the help listing
    ScriptCommandFn run;
};

void RegisterScriptCommand(ScriptCommandInfo info);
const ScriptCommandInfo* FindScriptCommand(const std::string& name);
std::vector<const ScriptCommandInfo*> AllScriptCommands();

struct ScriptCommandRegistrar {
    explicit ScriptCommandRegistrar(ScriptCommandInfo info) { RegisterScriptCommand(std::move(info)); }
};

// Argument helpers: each answers false (after ctx.Fail) when the text is not
// a number of the asked kind.
bool ParseInt(ScriptContext& ctx, const std::string& text, int& out);
bool ParseFloat(ScriptContext& ctx, const std::string& text, float& out);

}  // namespace zhost
