// The script command registry and the argument helpers.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>

#include "zhost/core/text_format.h"
#include "zhost/script/script_command.h"

namespace zhost {

namespace {
// Commands register from static objects of several files, so the table is
// built on first use.
std::map<std::string, ScriptCommandInfo>& Table() {
    static std::map<std::string, ScriptCommandInfo> table;
    return table;
}
}  // namespace

void RegisterScriptCommand(ScriptCommandInfo info) {
    std::string name = info.name;
    Table()[name] = std::move(info);
}

const ScriptCommandInfo* FindScriptCommand(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<const ScriptCommandInfo*> AllScriptCommands() {
    std::vector<const ScriptCommandInfo*> all;
    for (auto& [name, info] : Table()) all.push_back(&info);
    return all;
}

bool ParseInt(ScriptContext& ctx, const std::string& text, int& out) {
    errno = 0;
    char* end = nullptr;
    long v = text.empty() ? 0 : std::strtol(text.c_str(), &end, 0);
    if (text.empty() || errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return ctx.Fail("\"" + text + "\" is not a whole number");
    out = int(v);
    return true;
}

bool ParseFloat(ScriptContext& ctx, const std::string& text, float& out) {
    return ParseFloatText(text, out) || ctx.Fail("\"" + text + "\" is not a number");
}

}  // namespace zhost
