// A script context that keeps what commands print and their failures, and a
// runner of one command line that pumps afterwards, as the host does.
#pragma once

#include "winlayer/automation.h"
#include "winlayer/message_queue.h"
#include "zhost/script/script_command.h"

#include <string>
#include <vector>

namespace wltest {

class FakeContext : public zhost::ScriptContext {
public:
    void Print(const std::string& text) override { printed.push_back(text); }
    bool Fail(const std::string& message) override {
        failures.push_back(message);
        return false;
    }
    const std::string& ScriptPath() const override { return path; }
    int Line() const override { return 1; }
    std::string ResolvePath(const std::string& arg) const override { return arg; }
    std::vector<std::string> printed, failures;
    std::string path = "test.zs";
};

inline bool RunLine(FakeContext& ctx, const zhost::ScriptArgs& line) {
    const zhost::ScriptCommandInfo* c = zhost::FindScriptCommand(line.at(0));
    if (!c) return ctx.Fail("unknown command " + line[0]);
    bool ok = c->run(ctx, zhost::ScriptArgs(line.begin() + 1, line.end()));
    PumpUntilIdle();
    return ok;
}

}  // namespace wltest
