// Helpers shared by the script commands.
#include "zhost/script/command_helpers.h"

#include <cmath>
#include <cstdlib>

#include "host/hold.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/text_format.h"

namespace zhost {

// Turns the words of a script line into nodes, classes, points and pixels, and wraps a change in
// an undo step. A lookup that fails calls ctx.Fail itself, so a command only passes the null or
// false on. AsUndoStep has no context to report to: the change it runs must do its own reporting.
SceneNode* NodeArg(ScriptContext& ctx, const std::string& name) {
    SceneNode* n = TheScene().FindNode(name);
    if (!n) ctx.Fail("no node named \"" + name + "\"");
    return n;
}

PluginClass* ClassArg(ScriptContext& ctx, const std::string& text) {
    ClassRegistry& reg = TheClassRegistry();
    if (PluginClass* d = reg.FindByName(text)) return d;
    // super/a/b
    size_t s1 = text.find('/'), s2 = s1 == std::string::npos ? s1 : text.find('/', s1 + 1);
    // Both slashes are needed: in "0x20/0x1001/0" they stand at 4 and 11, which cuts out the three
    // numbers.
    if (s2 != std::string::npos) {
        char* end;
        // Base 0 reads the base from the prefix, so 0x20 and 32 name the same super class.
        unsigned long sc = std::strtoul(text.substr(0, s1).c_str(), &end, 0);
        unsigned long a = std::strtoul(text.substr(s1 + 1, s2 - s1 - 1).c_str(), &end, 0);
        unsigned long b = std::strtoul(text.substr(s2 + 1).c_str(), &end, 0);
        if (PluginClass* d = reg.Find(SuperClassCode(sc), Class_ID(uint32_t(a), uint32_t(b)))) return d;
    }
    ctx.Fail("no class \"" + text + "\"");
    return nullptr;
}

bool PointArgs(ScriptContext& ctx, const ScriptArgs& args, size_t at, Point3& out) {
    if (args.size() < at + 3) return ctx.Fail("three numbers are needed for a point");
    return ParseFloat(ctx, args[at], out.x) && ParseFloat(ctx, args[at + 1], out.y) &&
           ParseFloat(ctx, args[at + 2], out.z);
}

bool AsUndoStep(const char* label, const std::function<bool()>& change) {
    theHold.Begin();
    if (!change()) {
        theHold.Cancel();
        return false;
    }
    theHold.Accept(label);
    return true;
}

bool MousePixel(ScriptContext& ctx, const std::string& text, int& out) {
    float v;
    // NaN must be stopped here, since it would pass both range comparisons below.
    if (!ParseFloatText(text, v) || !std::isfinite(v)) return ctx.Fail("\"" + text + "\" is not a pixel position");
    if (v < -32768.0f || v > 32767.0f) return ctx.Fail("the pixel position " + text + " is off any window");
    // Halves round away from zero: 12.5 gives 13 and -0.5 gives -1.
    out = int(std::lround(v));
    return true;
}

bool ArgCount(ScriptContext& ctx, const ScriptArgs& args, size_t min, size_t max, const std::string& usage) {
    if (args.size() < min || args.size() > max) return ctx.Fail("usage: " + usage);
    return true;
}

}  // namespace zhost
