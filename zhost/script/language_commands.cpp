// The words of the script language itself (let, for-each, include, the
// expect forms): the interpreter runs them; they are registered so that
// "help" lists them and a command line cannot take them for a command.
#include "zhost/script/script_command.h"

namespace zhost {

namespace {

bool OnlyAtLineStart(ScriptContext& ctx, const std::string& word) {
    return ctx.Fail("\"" + word + "\" starts a line of its own; it cannot be the command of another line");
}

const bool registered = [] {
    struct Word {
        const char *name, *usage, *summary;
    };
    const Word words[] = {
        {"let", "let <name> <value>", "sets a script variable, read as ${name}"},
        {"for-each", "for-each <name> in <file.json|file.csv> [<member>]",
         "runs the lines up to \"end\" once per row, its fields as ${name.field}"},
        {"end", "end", "ends a for-each loop"},
        {"include", "include <file>", "runs another script at this point, with the same variables"},
        {"expect", "expect \"<text>\" <command> <args...>", "the command must print exactly the text"},
        {"expect-near", "expect-near <tolerance> \"<text>\" <command> <args...>",
         "the command must print the text, numbers within the tolerance"},
        {"expect-match", "expect-match \"<pattern>\" <command> <args...>",
         "the command's output must match the regular expression"},
        {"expect-error", "expect-error \"<text>\" <command> <args...>",
         "the command must fail with a message containing the text"},
        {"keep-going", "keep-going", "failed expects no longer stop the script; all are listed at its end"},
    };
    for (const Word& w : words) {
        std::string name = w.name;
        RegisterScriptCommand({name, w.usage, w.summary,
                               [name](ScriptContext& ctx, const ScriptArgs&) { return OnlyAtLineStart(ctx, name); }});
    }
    return true;
}();

}  // namespace

}  // namespace zhost
