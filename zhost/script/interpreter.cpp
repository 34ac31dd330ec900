// The script interpreter.
#include "zhost/script/interpreter.h"

#include <cstdlib>
#include <istream>
#include <ostream>

#include "winlayer/message_queue.h"
#include "zhost/script/script_lexer.h"

namespace zhost {

namespace {

// Shows line breaks in messages as \n, so a failure stays on one line.
std::string Visible(const std::string& s) {
    std::string v;
    for (char c : s) v += c == '\n' ? std::string("\\n") : std::string(1, c);
    return v;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
    return s;
}

}  // namespace

int ScriptRunner::Run(std::istream& in, const std::string& scriptPath) {
    path = scriptPath;
    line = 0;
    std::string text;
    while (std::getline(in, text)) {
        ++line;
        if (!RunLine(text)) return 1;
    }
    return 0;
}

bool ScriptRunner::RunLine(const std::string& text) {
    std::vector<std::string> words;
    std::string why;
    if (!SplitScriptLine(text, words, why)) return Fail(why);
    if (words.empty()) return true;
    bool ok;
    if (words[0] == "expect")
        ok = Expect(words);
    else if (words[0] == "expect-error")
        ok = ExpectError(words);
    else
        ok = RunCommand(words, 0);
    // Whatever the command set in motion in the windows runs to its end.
    PumpUntilIdle();
    return ok;
}

bool ScriptRunner::RunCommand(const std::vector<std::string>& words, size_t first) {
    if (first >= words.size()) return Fail("a command is missing");
    const ScriptCommandInfo* cmd = FindScriptCommand(words[first]);
    if (!cmd) return Fail("unknown command \"" + words[first] + "\"");
    ScriptArgs args(words.begin() + long(first) + 1, words.end());
    int before = failures;
    bool ok = cmd->run(*this, args);
    // A command that answers false without saying why still fails the line.
    if (!ok && failures == before) return Fail("usage: " + cmd->usage);
    return ok;
}

bool ScriptRunner::Expect(const std::vector<std::string>& words) {
    if (words.size() < 3) return Fail("usage: expect \"<text>\" <command> <args...>");
    captured.clear();
    capturing = true;
    bool ok = RunCommand(words, 2);
    capturing = false;
    if (!ok) return false;
    std::string got = Join(captured);
    if (got != words[1]) return Fail("expected \"" + Visible(words[1]) + "\" but got \"" + Visible(got) + "\"");
    return true;
}

bool ScriptRunner::ExpectError(const std::vector<std::string>& words) {
    if (words.size() < 3) return Fail("usage: expect-error \"<text>\" <command> <args...>");
    keepFailure = true;
    failure.clear();
    captured.clear();
    capturing = true;
    bool ok = RunCommand(words, 2);
    capturing = false;
    keepFailure = false;
    std::string message = failure;
    failure.clear();
    if (ok) return Fail("expected an error containing \"" + Visible(words[1]) + "\" but the command succeeded");
    if (message.find(words[1]) == std::string::npos)
        return Fail("expected an error containing \"" + Visible(words[1]) + "\" but got \"" + Visible(message) + "\"");
    return true;
}

void ScriptRunner::Print(const std::string& text) {
    if (capturing)
        captured.push_back(text);
    else
        out << text << '\n';
}

bool ScriptRunner::Fail(const std::string& message) {
    ++failures;
    if (keepFailure) {
        if (failure.empty()) failure = message;
        return false;
    }
    return Report(message);
}

bool ScriptRunner::Report(const std::string& message) {
    err << path << ":" << line << ": " << message << std::endl;
    failure = message;
    return false;
}

std::string ScriptRunner::ResolvePath(const std::string& arg) const {
    std::string result;
    size_t i = 0;
    while (i < arg.size()) {
        size_t open = arg.find("${", i);
        if (open == std::string::npos) break;
        size_t close = arg.find('}', open + 2);
        if (close == std::string::npos) break;
        result += arg.substr(i, open - i);
        const char* value = std::getenv(arg.substr(open + 2, close - open - 2).c_str());
        result += value ? value : "";
        i = close + 1;
    }
    return result + arg.substr(i);
}

}  // namespace zhost
