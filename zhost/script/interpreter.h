// The script interpreter: runs a script one statement at a time, printing
// what commands print to the output and failures, with the script's name
// and line, to the error stream. The language is described in
// docs/script-language.md; in short:
//
//   let NAME <value>                        a script variable, read as ${NAME}
//   for-each NAME in <file> [<member>]      the lines up to "end" once per row
//   end                                     of a JSON array or a CSV file
//   include <file>                          runs another script here
//   expect "<text>" <command> <args...>     the command must print the text
//   expect-near <tolerance> "<text>" ...    numbers within the tolerance
//   expect-match "<pattern>" ...            output matching a pattern
//   expect-error "<text>" ...               the command must fail so
//   keep-going                              failed expects no longer stop
//
// The first failure stops the script, unless the runner is interactive
// (the statement is abandoned and the session goes on) or the failure is an
// expect's while keep-going is on (it is reported again at the end).
// Relative file names are taken from the folder of the script that names
// them. While a modal dialog is open, the next statements run from inside
// the dialog's loop.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "winlayer/dialog.h"
#include "zhost/script/script_command.h"
#include "zhost/script/script_rows.h"

namespace zhost {

class ScriptRunner : public ScriptContext {
public:
    ScriptRunner(std::ostream& out, std::ostream& err);
    ~ScriptRunner() override;
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // A failed expect is reported and the script goes on; Finish lists them.
    void SetKeepGoing(bool on) { keepGoing = on; }
    // A failure abandons its statement only; the session goes on.
    void SetInteractive(bool on) { interactive = on; }
    void SetVariable(const std::string& name, const std::string& value) { variables[name] = value; }

    // Runs a whole script file, then Finish; answers the exit status: 0 when
    // every statement succeeded, 1 when one failed, 2 when the file cannot
    // be read.
    int RunFile(const std::string& path);
    // Runs a whole script read from the stream, then Finish.
    int Run(std::istream& in, const std::string& path);

    // For a session typed line by line: adds a line and runs it once its
    // statement is complete (a loop runs when its "end" arrives). Answers
    // false when something failed.
    bool Feed(const std::string& line);
    // Inside a loop that has not reached its "end" yet.
    bool Pending() const;
    // Where a session's next line comes from while a modal dialog waits for
    // one (false at the end of input, which cancels the dialog).
    void SetLineSource(std::function<bool(std::string& line)> source) { lineSource = std::move(source); }
    // After the last line: reports a loop left open and the expects that
    // failed; answers the exit status.
    int Finish();

    void Print(const std::string& text) override;
    bool Fail(const std::string& message) override;
    const std::string& ScriptPath() const override;
    int Line() const override;
    std::string ResolvePath(const std::string& arg) const override;

private:
    struct Loop {
        size_t bodyStart = 0, endLine = 0;
        std::string name;
        std::vector<ScriptRow> rows;
        size_t row = 0;
        std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    };
    struct Frame {
        std::string path, folder;
        std::vector<std::string> lines;
        size_t ready = 0;  // lines before this one may run
        size_t next = 0;   // the next line to run
        int busy = 0;      // statements of this frame still running
        std::vector<Loop> loops;
    };
    enum class StepResult { Ran, Failed, Idle };

    StepResult Step();
    bool RunAll();
    bool RunStatement(Frame& frame, size_t index);
    bool RunWords(Frame& frame, size_t index, const std::vector<std::string>& words);
    bool RunCommand(const std::vector<std::string>& words, size_t first);
    bool ExpectForm(const std::vector<std::string>& words);
    bool ExpectError(const std::vector<std::string>& words);
    bool Let(const std::vector<std::string>& words);
    bool Include(const std::vector<std::string>& words);
    bool ForEach(Frame& frame, size_t index, const std::vector<std::string>& words);
    void EnterRow(Loop& loop);
    void LeaveLoop(Loop& loop);
    void Abandon();
    bool Lookup(const std::string& name, std::string& value) const;
    bool Report(const std::string& message);

    std::ostream& out;
    std::ostream& err;
    std::vector<std::unique_ptr<Frame>> frames;
    // The statements running, innermost last (a modal dialog's loop runs
    // statements inside another's).
    struct Running {
        Frame* frame;
        size_t line;
    };
    std::vector<Running> running;
    std::map<std::string, std::string> variables;
    bool keepGoing = false;
    bool interactive = false;
    bool stopped = false;
    int openLoops = 0;  // of the lines fed so far
    bool capturing = false;
    std::vector<std::string> captured;
    // While expect-error runs its command, failures are kept, not reported.
    bool keepFailure = false;
    std::string failure;
    int failures = 0;
    int failedStatements = 0;
    std::vector<std::string> failedExpects;
    ModalIdleHandler previousModalHandler;
    std::function<bool(std::string& line)> lineSource;
    // Adds a typed line; answers true when its statement is complete.
    bool AddLine(const std::string& line);
};

}  // namespace zhost
