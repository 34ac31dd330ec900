// The host's command registry, reduced to what the window commands need, so
// that they can be tested without the host.
#include "zhost/script/script_command.h"

#include <cstdlib>
#include <map>

namespace zhost {
namespace {
std::map<std::string, ScriptCommandInfo>& Registry() {
    // Made on first use, so a command may be registered while other static objects are still being
    // set up.
    static std::map<std::string, ScriptCommandInfo> r;
    return r;
}
}  // namespace

// A later command of the same name replaces the earlier one. The name is read as the key before
// the assignment moves the contents out.
void RegisterScriptCommand(ScriptCommandInfo info) { Registry()[info.name] = std::move(info); }

const ScriptCommandInfo* FindScriptCommand(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

// Commands come in order of name, and the pointers stay valid as others are added.
std::vector<const ScriptCommandInfo*> AllScriptCommands() {
    std::vector<const ScriptCommandInfo*> out;
    for (auto& [n, info] : Registry()) out.push_back(&info);
    return out;
}

bool ParseInt(ScriptContext& ctx, const std::string& text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // Text left after the number is refused, so "12x" fails, as does empty text; out is then
    // unchanged.
    if (text.empty() || *end) return ctx.Fail("not a whole number: " + text);
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(ScriptContext& ctx, const std::string& text, float& out) {
    char* end = nullptr;
    // Unlike ParseInt, this writes out even when the text is then refused.
    out = std::strtof(text.c_str(), &end);
    if (text.empty() || *end) return ctx.Fail("not a number: " + text);
    return true;
}

}  // namespace zhost
