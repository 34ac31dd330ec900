// The script interpreter.
#include "zhost/script/interpreter.h"

#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "winlayer/automation.h"
#include "winlayer/message_queue.h"
#include "winlayer/window.h"
#include "zhost/script/command_suggestion.h"
#include "zhost/script/script_files.h"
#include "zhost/script/script_lexer.h"
#include "zhost/script/script_statements.h"

namespace zhost {

// Runs scripts line by line from a stack of frames, each holding one script's lines, position and
// open loops. Step picks the next line, RunStatement splits it into words, and RunWords sends them
// to a language form or a registered command. RunAll repeats Step until nothing is ready. While a
// modal dialog is open, the handler set here calls Step instead, so later lines run inside the
// statement that opened the dialog. Failures are counted as they happen, and Finish turns them
// into the exit status.
ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err) : out(out), err(err) {
    previousModalHandler = SetModalIdleHandler([this](HWND dialog) {
        if (stopped) return false;
        StepResult r = Step();
        if (r == StepResult::Failed) {
            ++failedStatements;
            if (!interactive) {
                stopped = true;
                return false;
            }
            // A failed step is not Idle, so in a session control goes on to answer true below: the
            // dialog stays open for the next line.
            Abandon();
        }
        if (r != StepResult::Idle) return true;
        // A session types the dialog's next lines.
        std::string line;
        // When the line leaves a loop open, AddLine makes nothing ready; the next call finds Step
        // idle and asks for another line.
        if (lineSource && lineSource(line)) {
            AddLine(line);
            return true;
        }
        // The script left a dialog waiting for lines that will never come:
        // it is cancelled (and any dialog around it), and the run fails.
        char title[256] = "";
        GetWindowTextA(dialog, title, sizeof title);
        Report(std::string("the script ended while the dialog \"") + title +
               "\" was open (opened by this line); it was cancelled");
        ++failedStatements;
        // With this set, Step runs nothing more and the handler also answers false for any dialog
        // around this one.
        stopped = true;
        return false;
    });
}

// Restores the handler that was there before, so runners that overlap must be destroyed in the
// reverse order of their creation.
ScriptRunner::~ScriptRunner() { SetModalIdleHandler(previousModalHandler); }

// Answers 2 when the script cannot be read, apart from the 0 or 1 that Finish gives for a script
// that ran.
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
    // Lines before ready may run. A whole file is ready at once, while typed lines are held back
    // by AddLine.
    frame->ready = frame->lines.size();
    frames.push_back(std::move(frame));
    RunAll();
    return Finish();
}

// Sets no folder on the frame, so script_folder falls back to the one Lookup works out from "./x".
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
    // Loops are counted by first words alone. Typing for-each, for-each, end, end takes openLoops
    // through 1, 2, 1 and 0, and all four lines become ready together at the last. An "end" with
    // no open loop is not counted and fails when it runs.
    std::string first = FirstWord(line);
    if (first == "for-each")
        ++openLoops;
    else if (first == "end" && openLoops > 0)
        --openLoops;
    if (openLoops > 0) return false;
    f.ready = f.lines.size();
    return true;
}

// A line that leaves a loop open counts as a success, since nothing has run yet.
bool ScriptRunner::Feed(const std::string& line) { return !AddLine(line) || RunAll(); }

bool ScriptRunner::Pending() const { return openLoops > 0; }

int ScriptRunner::Finish() {
    // The count is raised in AddLine alone, after a frame exists, so front() is valid here.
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
        // A dialog's handler may have stopped the run inside a statement that itself succeeded;
        // testing stopped keeps that from passing as success.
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
    // Goes from the innermost frame outwards, so an included script is finished before the script
    // around it continues.
    for (size_t k = frames.size(); k-- > 0;) {
        Frame& f = *frames[k];
        // At a loop's "end": the next row, or past the loop.
        while (!f.loops.empty() && f.next == f.loops.back().endLine) {
            // Handled in a loop because leaving an inner loop can land on the outer loop's "end".
            // With three rows, row goes 0, 1, 2 and the pass ends when it reaches 3.
            Loop& loop = f.loops.back();
            if (++loop.row < loop.rows.size()) {
                EnterRow(loop);
                f.next = loop.bodyStart;
            } else {
                f.next = loop.endLine + 1;
                // Must come before the pop, which destroys the element loop refers to.
                LeaveLoop(loop);
                f.loops.pop_back();
            }
        }
        if (f.next < f.ready) {
            // Included scripts that are done go, unless one of their
            // statements is still running (a modal dialog's loop runs us).
            while (frames.size() > k + 1 && frames.back()->busy == 0) frames.pop_back();
            // Moved on before the statement runs: if it opens a dialog, the nested Step must find
            // the following line, not this one again.
            size_t line = f.next++;
            return RunStatement(f, line) ? StepResult::Ran : StepResult::Failed;
        }
    }
    while (frames.size() > 1 && frames.back()->busy == 0) frames.pop_back();
    return StepResult::Idle;
}

// Drops what remains after a failed line in a session: a loop that fails on its second row runs no
// further rows. Included frames still marked busy are kept, since a statement further up the call
// stack refers to them.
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
    // While busy is above zero, a nested Step will not remove this frame, so the reference held
    // here stays valid.
    ++frame.busy;
    running.push_back({&frame, index});
    std::vector<std::string> words;
    std::string why;
    bool ok;
    // Variables are replaced during the split, just before the line runs, so each pass of a loop
    // sees the current values.
    if (!SplitScriptLine(frame.lines[index], words, why,
                         [this](const std::string& n, std::string& v) { return Lookup(n, v); })) {
        ok = Fail(why);
    } else {
        // A line without words, such as a blank one, succeeds without doing anything.
        ok = words.empty() || RunWords(frame, index, words);
    }
    // Popped after the line has finished, because Report takes the path and line number from the
    // last entry.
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
        // After keep-going a failed expect is noted for Finish and the script carries on; other
        // failing commands still fail the line. The index counts from 0, hence the 1 added.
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
    // Expect forms are refused here even if they are registered, as RunWords deals with them
    // before this call.
    if (!cmd || IsExpectForm(words[first])) {
        std::string near = NearestCommand(words[first]);
        return Fail("unknown command \"" + words[first] + "\"" +
                    (near.empty() ? std::string() : " (did you mean \"" + near + "\"?)"));
    }
    ScriptArgs args(words.begin() + long(first) + 1, words.end());
    // Counts calls of Fail, including those whose message is held back, so an unchanged count
    // means the command gave no reason.
    int before = failures;
    bool ok = cmd->run(*this, args);
    // A command that answers false without saying why still fails the line.
    if (!ok && failures == before) return Fail("usage: " + cmd->usage);
    return ok;
}

// Script variables come first, then script_folder, then the environment, so a "let" can hide
// either of the others.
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
        // While failures are held back the first message is kept, as later ones may merely follow
        // from it.
        if (failure.empty()) failure = message;
        return false;
    }
    return Report(message);
}

bool ScriptRunner::Report(const std::string& message) {
    // Flushed first so that printed output appears before the error it led up to when both go to
    // the same place.
    out.flush();
    err << ScriptPath() << ":" << Line() << ": " << message << std::endl;
    failure = message;
    return false;
}

const std::string& ScriptRunner::ScriptPath() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none = "<script>";
    if (!running.empty()) return running.back().frame->path;
    return frames.empty() ? none : frames.back()->path;
}

// Lines are stored from 0 and reported from 1; 0 means that no statement is running.
int ScriptRunner::Line() const { return running.empty() ? 0 : int(running.back().line) + 1; }

// Uses the folder of the innermost running statement's script, so paths in an included script
// start from that script's own folder.
std::string ScriptRunner::ResolvePath(const std::string& arg) const {
    if (!running.empty()) return PathFrom(running.back().frame->folder, arg);
    return frames.empty() ? arg : PathFrom(frames.back()->folder, arg);
}

}  // namespace zhost
