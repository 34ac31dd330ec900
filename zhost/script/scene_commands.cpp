// Script commands of the scene as a whole: plug-ins and classes, scene
// files, time, undo and redo, and plain output.
#include <algorithm>

#include "host/classdesc.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/plugin_loader.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/text_format.h"
#include "zhost/core/undo.h"
#include "zhost/core/version.h"
#include "zhost/script/command_examples.h"
#include "zhost/script/command_helpers.h"
#include "zhost/script/command_suggestion.h"
#include "zhost/script/help_topics.h"

namespace zhost {

namespace {

bool LoadPlugins(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 1, "load-plugins <folder>")) return false;
    std::vector<Status> errors;
    Status s = ThePlugins().LoadFolder(ctx.ResolvePath(args[0]), &errors);
    if (!s.ok()) return ctx.Fail(s.message());
    if (!errors.empty()) return ctx.Fail(errors.front().message());
    return true;
}

bool LoadPlugin(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 1, "load-plugin <file>")) return false;
    Status s = ThePlugins().LoadLibrary(ctx.ResolvePath(args[0]));
    return s.ok() || ctx.Fail(s.message());
}

bool ListPlugins(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "plugins")) return false;
    for (const PluginLibrary& l : ThePlugins().Libraries())
        ctx.Print(l.fileName + ": " + l.description + " (" + std::to_string(l.classCount) + " classes)");
    return true;
}

bool ListClasses(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "classes")) return false;
    for (const ClassEntry& e : TheClassRegistry().Entries()) {
        const char* name = e.desc->ClassName();
        const char* category = e.desc->Category();
        ctx.Print(FormatHex(e.superClass) + " " + FormatClassID(e.classID) + " \"" + (name ? name : "") + "\" \"" +
                  (category ? category : "") + "\" " + (e.library.empty() ? "host" : e.library));
    }
    return true;
}

bool SetVersion(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 1, "version [<number>]")) return false;
    if (args.empty()) {
        ctx.Print(std::to_string(GetZENTRAXVersion()));
        return true;
    }
    int v;
    if (!ParseInt(ctx, args[0], v)) return false;
    SetHostVersion(v);
    return true;
}

bool Reset(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "reset")) return false;
    ResetScene();
    return true;
}

bool Save(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 1, "save <file>")) return false;
    Status s = SaveScene(ctx.ResolvePath(args[0]));
    return s.ok() || ctx.Fail(s.message());
}

bool Open(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 1, "open <file>")) return false;
    Status s = OpenScene(ctx.ResolvePath(args[0]));
    return s.ok() || ctx.Fail(s.message());
}

bool Merge(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 2, "merge <file> [select]")) return false;
    if (args.size() == 2 && args[1] != "select") return ctx.Fail("usage: merge <file> [select]");
    Status s;
    AsUndoStep("Merge", [&] {
        s = MergeScene(ctx.ResolvePath(args[0]), args.size() == 2);
        return s.ok();
    });
    return s.ok() || ctx.Fail(s.message());
}

bool Changed(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "changed")) return false;
    ctx.Print(IsSaveRequired() ? "yes" : "no");
    return true;
}

bool Time(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 1, "time [<ticks>]")) return false;
    if (args.empty()) {
        ctx.Print(std::to_string(TheScene().Time()));
        return true;
    }
    int t;
    if (!ParseInt(ctx, args[0], t)) return false;
    TheScene().SetTime(t);
    return true;
}

bool Repeat(ScriptContext& ctx, const ScriptArgs& args, const char* usage, bool (UndoSystem::*step)()) {
    if (!ArgCount(ctx, args, 0, 1, usage)) return false;
    int n = 1;
    if (!args.empty() && !ParseInt(ctx, args[0], n)) return false;
    bool undo = step == &UndoSystem::Undo;
    // All or nothing: asking for more steps than there are changes nothing.
    size_t have = undo ? TheUndo().UndoLabels().size() : TheUndo().RedoLabels().size();
    if (n < 1 || size_t(n) > have)
        return ctx.Fail(std::string("nothing to ") + (undo ? "undo" : "redo") + " (" + std::to_string(have) +
                        " steps)");
    for (int i = 0; i < n; ++i) (TheUndo().*step)();
    return true;
}

bool UndoCmd(ScriptContext& ctx, const ScriptArgs& args) {
    return Repeat(ctx, args, "undo [<count>]", &UndoSystem::Undo);
}
bool RedoCmd(ScriptContext& ctx, const ScriptArgs& args) {
    return Repeat(ctx, args, "redo [<count>]", &UndoSystem::Redo);
}

bool Labels(ScriptContext& ctx, const ScriptArgs& args, bool redo) {
    if (!ArgCount(ctx, args, 0, 0, redo ? "redo-labels" : "undo-labels")) return false;
    for (const std::string& l : redo ? TheUndo().RedoLabels() : TheUndo().UndoLabels()) ctx.Print(l);
    return true;
}

bool Echo(ScriptContext& ctx, const ScriptArgs& args) {
    std::string s;
    for (size_t i = 0; i < args.size(); ++i) s += (i ? " " : "") + args[i];
    ctx.Print(s);
    return true;
}

bool Help(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 1, "help [<command>]")) return false;
    if (args.empty()) {
        for (const std::string& line : HelpListing()) ctx.Print(line);
        return true;
    }
    const ScriptCommandInfo* c = FindScriptCommand(args[0]);
    if (!c) {
        std::string near = NearestCommand(args[0]);
        return ctx.Fail("no command \"" + args[0] + "\"" +
                        (near.empty() ? std::string() : " (did you mean \"" + near + "\"?)"));
    }
    ctx.Print("usage: " + c->usage);
    ctx.Print(c->summary);
    std::string example = CommandExample(c->name);
    if (!example.empty()) ctx.Print("example: " + example);
    return true;
}

const bool registered = [] {
    std::vector<ScriptCommandInfo> commands = {
        {"load-plugins", "load-plugins <folder>", "loads every plug-in library of the folder", LoadPlugins},
        {"load-plugin", "load-plugin <file>", "loads one plug-in library", LoadPlugin},
        {"plugins", "plugins", "lists the loaded libraries", ListPlugins},
        {"classes", "classes", "lists the registered classes", ListClasses},
        {"version", "version [<number>]", "prints or sets the host version plug-ins see", SetVersion},
        {"reset", "reset", "starts a new empty scene", Reset},
        {"save", "save <file>", "saves the scene", Save},
        {"open", "open <file>", "opens a scene file in place of the scene", Open},
        {"merge", "merge <file> [select]", "adds a scene file's nodes to the scene", Merge},
        {"changed", "changed", "prints yes when the scene changed since it was saved", Changed},
        {"time", "time [<ticks>]", "prints or sets the current time", Time},
        {"undo", "undo [<count>]", "undoes the last step(s)", UndoCmd},
        {"redo", "redo [<count>]", "redoes the last undone step(s)", RedoCmd},
        {"undo-labels", "undo-labels", "prints the undo stack's labels, newest first",
         [](ScriptContext& c, const ScriptArgs& a) { return Labels(c, a, false); }},
        {"redo-labels", "redo-labels", "prints the redo stack's labels, newest first",
         [](ScriptContext& c, const ScriptArgs& a) { return Labels(c, a, true); }},
        {"echo", "echo <text...>", "prints its arguments", Echo},
        {"help", "help [<command>]", "lists every command, or shows one command's usage and an example", Help},
    };
    for (ScriptCommandInfo& c : commands) RegisterScriptCommand(std::move(c));
    return true;
}();

}  // namespace

}  // namespace zhost
