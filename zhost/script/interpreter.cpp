// The script interpreter.
#include "zhost/script/interpreter.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "winlayer/message_queue.h"
#include "zhost/script/command_suggestion.h"
#include "zhost/script/expectations.h"
#include "zhost/script/script_files.h"
#include "zhost/script/script_lexer.h"

namespace zhost {

namespace {

// Deeper includes are taken for a script that includes itself.
constexpr size_t MAX_INCLUDE_DEPTH = 32;

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
    return s;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The first word of a line as written, for finding where loops end.
std::string FirstWord(const std::string& line) {
    std::vector<std::string> words;
    std::string why;
    if (!SplitScriptLine(line, words, why) || words.empty()) return "";
    return words[0];
}

bool IsName(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

bool IsExpectForm(const std::string& word) {
    return word == "expect" || word == "expect-near" || word == "expect-match" || word == "expect-error";
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err) : out(out), err(err) {
    previousModalHandler = SetModalIdleHandler([this](HWND) {
        if (stopped) return false;
        StepResult r = Step();
        if (r == StepResult::Failed) {
            ++failedStatements;
            if (!interactive) {
                stopped = true;
                return false;
            }
            Abandon();
        }
        if (r != StepResult::Idle) return true;
        // A session types the dialog's next lines.
        std::string line;
        if (!lineSource || !lineSource(line)) return false;
        AddLine(line);
        return true;
    });
}

ScriptRunner::~ScriptRunner() { SetModalIdleHandler(previousModalHandler); }

int ScriptRunner::RunFile(const std::string& path) {
    std::string text, why;
    if (!ReadScriptFile(path, text, why)) {
        err << "zhost: cannot read the script " << why << std::endl;
        return 2;
    }
    auto frame = std::make_unique<Frame>();
    frame->path = path;
    frame->folder = AbsoluteFolderOf(path);
    frame->lines = SplitLines(text);
    frame->ready = frame->lines.size();
    frames.push_back(std::move(frame));
    RunAll();
    return Finish();
}

int ScriptRunner::Run(std::istream& in, const std::string& path) {
    std::ostringstream text;
    text << in.rdbuf();
    auto frame = std::make_unique<Frame>();
    frame->path = path;
    frame->lines = SplitLines(text.str());
    frame->ready = frame->lines.size();
    frames.push_back(std::move(frame));
    RunAll();
    return Finish();
}

bool ScriptRunner::AddLine(const std::string& line) {
    if (frames.empty()) {
        auto frame = std::make_unique<Frame>();
        frame->path = "<stdin>";
        frame->folder = AbsoluteFolderOf("./x");
        frames.push_back(std::move(frame));
    }
    Frame& f = *frames.front();
    f.lines.push_back(line);
    std::string first = FirstWord(line);
    if (first == "for-each")
        ++openLoops;
    else if (first == "end" && openLoops > 0)
        --openLoops;
    if (openLoops > 0) return false;
    f.ready = f.lines.size();
    return true;
}

bool ScriptRunner::Feed(const std::string& line) { return !AddLine(line) || RunAll(); }

bool ScriptRunner::Pending() const { return openLoops > 0; }

int ScriptRunner::Finish() {
    if (openLoops > 0) {
        Frame& f = *frames.front();
        err << f.path << ":" << f.lines.size() << ": the script ended inside a for-each loop (no \"end\")" << std::endl;
        ++failedStatements;
    }
    if (!failedExpects.empty()) {
        err << failedExpects.size() << (failedExpects.size() == 1 ? " expect" : " expects") << " failed:" << std::endl;
        for (const std::string& f : failedExpects) err << "  " << f << std::endl;
    }
    out.flush();
    return failedStatements > 0 || !failedExpects.empty() ? 1 : 0;
}

bool ScriptRunner::RunAll() {
    bool ok = true;
    for (;;) {
        StepResult r = Step();
        if (r == StepResult::Idle) return ok && !stopped;
        if (r == StepResult::Failed) {
            ok = false;
            ++failedStatements;
            if (!interactive) {
                stopped = true;
                return false;
            }
            Abandon();
        }
    }
}

ScriptRunner::StepResult ScriptRunner::Step() {
    if (stopped) return StepResult::Idle;
    for (size_t k = frames.size(); k-- > 0;) {
        Frame& f = *frames[k];
        // At a loop's "end": the next row, or past the loop.
        while (!f.loops.empty() && f.next == f.loops.back().endLine) {
            Loop& loop = f.loops.back();
            if (++loop.row < loop.rows.size()) {
                EnterRow(loop);
                f.next = loop.bodyStart;
            } else {
                f.next = loop.endLine + 1;
                LeaveLoop(loop);
                f.loops.pop_back();
            }
        }
        if (f.next < f.ready) {
            // Included scripts that are done go, unless one of their
            // statements is still running (a modal dialog's loop runs us).
            while (frames.size() > k + 1 && frames.back()->busy == 0) frames.pop_back();
            size_t line = f.next++;
            return RunStatement(f, line) ? StepResult::Ran : StepResult::Failed;
        }
    }
    while (frames.size() > 1 && frames.back()->busy == 0) frames.pop_back();
    return StepResult::Idle;
}

void ScriptRunner::Abandon() {
    while (frames.size() > 1 && frames.back()->busy == 0) frames.pop_back();
    Frame& f = *frames.front();
    while (!f.loops.empty()) {
        LeaveLoop(f.loops.back());
        f.loops.pop_back();
    }
    f.next = f.ready;
}

bool ScriptRunner::RunStatement(Frame& frame, size_t index) {
    ++frame.busy;
    running.push_back({&frame, index});
    std::vector<std::string> words;
    std::string why;
    bool ok;
    if (!SplitScriptLine(frame.lines[index], words, why,
                         [this](const std::string& n, std::string& v) { return Lookup(n, v); })) {
        ok = Fail(why);
    } else {
        ok = words.empty() || RunWords(frame, index, words);
    }
    running.pop_back();
    --frame.busy;
    return ok;
}

bool ScriptRunner::RunWords(Frame& frame, size_t index, const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    bool ok;
    if (verb == "let") return Let(words);
    if (verb == "include") return Include(words);
    if (verb == "for-each") return ForEach(frame, index, words);
    if (verb == "end") return Fail("\"end\" without a for-each");
    if (verb == "keep-going") {
        if (words.size() != 1) return Fail("usage: keep-going");
        keepGoing = true;
        return true;
    }
    if (IsExpectForm(verb)) {
        ok = verb == "expect-error" ? ExpectError(words) : ExpectForm(words);
        if (!ok && keepGoing) {
            failedExpects.push_back(frame.path + ":" + std::to_string(index + 1) + ": " + failure);
            return true;
        }
    } else {
        ok = RunCommand(words, 0);
    }
    // Whatever the command set in motion in the windows runs to its end.
    PumpUntilIdle();
    return ok;
}

bool ScriptRunner::RunCommand(const std::vector<std::string>& words, size_t first) {
    if (first >= words.size()) return Fail("a command is missing");
    const ScriptCommandInfo* cmd = FindScriptCommand(words[first]);
    if (!cmd || IsExpectForm(words[first])) {
        std::string near = NearestCommand(words[first]);
        return Fail("unknown command \"" + words[first] + "\"" +
                    (near.empty() ? std::string() : " (did you mean \"" + near + "\"?)"));
    }
    ScriptArgs args(words.begin() + long(first) + 1, words.end());
    int before = failures;
    bool ok = cmd->run(*this, args);
    // A command that answers false without saying why still fails the line.
    if (!ok && failures == before) return Fail("usage: " + cmd->usage);
    return ok;
}

bool ScriptRunner::ExpectForm(const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    size_t textAt = verb == "expect-near" ? 2 : 1;
    if (words.size() < textAt + 2) {
        const char* usage = verb == "expect-near"    ? "expect-near <tolerance> \"<text>\" <command> <args...>"
                            : verb == "expect-match" ? "expect-match \"<pattern>\" <command> <args...>"
                                                     : "expect \"<text>\" <command> <args...>";
        return Fail(std::string("usage: ") + usage);
    }
    double tolerance = 0;
    if (verb == "expect-near") {
        char* end = nullptr;
        tolerance = std::strtod(words[1].c_str(), &end);
        if (words[1].empty() || *end != '\0' || !(tolerance >= 0))
            return Fail("the tolerance \"" + words[1] + "\" is not a number of 0 or more");
    }
    captured.clear();
    capturing = true;
    bool ok = RunCommand(words, textAt + 1);
    capturing = false;
    if (!ok) return false;
    std::string got = Join(captured);
    const std::string& want = words[textAt];
    std::string why = verb == "expect-near"    ? CompareNear(want, got, tolerance)
                      : verb == "expect-match" ? CompareMatch(want, got)
                                               : CompareExact(want, got);
    return why.empty() || Fail(why);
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

bool ScriptRunner::Let(const std::vector<std::string>& words) {
    if (words.size() != 3) return Fail("usage: let <name> <value>");
    if (!IsName(words[1]))
        return Fail("\"" + words[1] + "\" is not a variable name (letters, digits and _, not starting with a digit)");
    variables[words[1]] = words[2];
    return true;
}

bool ScriptRunner::Include(const std::vector<std::string>& words) {
    if (words.size() != 2) return Fail("usage: include <file>");
    if (frames.size() >= MAX_INCLUDE_DEPTH)
        return Fail("includes nested more than " + std::to_string(MAX_INCLUDE_DEPTH) +
                    " deep (does a script include itself?)");
    std::string path = ResolvePath(words[1]), text, why;
    if (!ReadScriptFile(path, text, why)) return Fail("cannot include " + why);
    auto frame = std::make_unique<Frame>();
    frame->path = path;
    frame->folder = AbsoluteFolderOf(path);
    frame->lines = SplitLines(text);
    frame->ready = frame->lines.size();
    // A loop must end in the file it starts in.
    int open = 0;
    for (const std::string& l : frame->lines) {
        std::string first = FirstWord(l);
        if (first == "for-each") ++open;
        if (first == "end" && open > 0) --open;
    }
    if (open > 0) return Fail("cannot include " + path + ": a for-each loop has no \"end\"");
    frames.push_back(std::move(frame));
    return true;
}

bool ScriptRunner::ForEach(Frame& frame, size_t index, const std::vector<std::string>& words) {
    const char* usage = "usage: for-each <name> in <file.json|file.csv> [<member>]";
    if (words.size() < 4 || words.size() > 5 || words[2] != "in") return Fail(usage);
    if (!IsName(words[1])) return Fail("\"" + words[1] + "\" is not a variable name");
    size_t endLine = 0;
    int depth = 0;
    bool found = false;
    for (size_t i = index + 1; i < frame.ready && !found; ++i) {
        std::string first = FirstWord(frame.lines[i]);
        if (first == "for-each") ++depth;
        if (first == "end" && depth-- == 0) {
            endLine = i;
            found = true;
        }
    }
    if (!found) return Fail("for-each without \"end\"");
    Loop loop;
    loop.name = words[1];
    loop.bodyStart = index + 1;
    loop.endLine = endLine;
    std::string why;
    if (!ReadScriptRows(ResolvePath(words[3]), words.size() == 5 ? words[4] : "", loop.rows, why)) return Fail(why);
    if (loop.rows.empty()) {
        frame.next = endLine + 1;
        return true;
    }
    frame.loops.push_back(std::move(loop));
    EnterRow(frame.loops.back());
    frame.next = index + 1;
    return true;
}

void ScriptRunner::EnterRow(Loop& loop) {
    // The values of the names the loop sets are put back when it ends.
    auto remember = [&](const std::string& name) {
        for (auto& s : loop.saved)
            if (s.first == name) return;
        auto it = variables.find(name);
        loop.saved.emplace_back(name, it == variables.end() ? std::nullopt : std::optional(it->second));
    };
    // Fields of the previous row that this row lacks must not linger.
    for (auto& s : loop.saved) {
        if (s.second)
            variables[s.first] = *s.second;
        else
            variables.erase(s.first);
    }
    for (const auto& [field, value] : loop.rows[loop.row]) {
        std::string name = field.empty() ? loop.name : loop.name + "." + field;
        remember(name);
        variables[name] = value;
    }
    remember(loop.name + ".#");
    variables[loop.name + ".#"] = std::to_string(loop.row);
}

void ScriptRunner::LeaveLoop(Loop& loop) {
    for (auto& s : loop.saved) {
        if (s.second)
            variables[s.first] = *s.second;
        else
            variables.erase(s.first);
    }
}

bool ScriptRunner::Lookup(const std::string& name, std::string& value) const {
    if (auto it = variables.find(name); it != variables.end()) {
        value = it->second;
        return true;
    }
    if (name == "script_folder") {
        std::string folder = !running.empty() ? running.back().frame->folder : "";
        if (folder.empty()) folder = AbsoluteFolderOf("./x");
        value = folder;
        return true;
    }
    if (const char* env = std::getenv(name.c_str())) {
        value = env;
        return true;
    }
    return false;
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
    out.flush();
    err << ScriptPath() << ":" << Line() << ": " << message << std::endl;
    failure = message;
    return false;
}

const std::string& ScriptRunner::ScriptPath() const {
    static const std::string none = "<script>";
    if (!running.empty()) return running.back().frame->path;
    return frames.empty() ? none : frames.back()->path;
}

int ScriptRunner::Line() const { return running.empty() ? 0 : int(running.back().line) + 1; }

std::string ScriptRunner::ResolvePath(const std::string& arg) const {
    if (!running.empty()) return PathFrom(running.back().frame->folder, arg);
    return frames.empty() ? arg : PathFrom(frames.back()->folder, arg);
}

}  // namespace zhost
