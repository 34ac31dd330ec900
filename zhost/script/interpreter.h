// The script interpreter: runs one command a line from a stream, printing
// what commands print to the output and failures, with the script's name
// and line, to the error stream. The first failure stops the script.
//
// Two forms make scripts into tests:
//   expect "<text>" <command> <args...>
//       runs the command and compares what it printed, lines joined with
//       \n, with <text>; a difference fails the line.
//   expect-error "<text>" <command> <args...>
//       the command must fail, with a message that contains <text>.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "zhost/script/script_command.h"

namespace zhost {

class ScriptRunner : public ScriptContext {
public:
    ScriptRunner(std::ostream& out, std::ostream& err) : out(out), err(err) {}

    // Answers 0 when every line succeeded, 1 at the first failure.
    int Run(std::istream& in, const std::string& path);
    // One line, as Run does it; answers false on failure.
    bool RunLine(const std::string& line);

    void Print(const std::string& text) override;
    bool Fail(const std::string& message) override;
    const std::string& ScriptPath() const override { return path; }
    int Line() const override { return line; }
    std::string ResolvePath(const std::string& arg) const override;

private:
    bool RunCommand(const std::vector<std::string>& words, size_t first);
    bool Expect(const std::vector<std::string>& words);
    bool ExpectError(const std::vector<std::string>& words);
    bool Report(const std::string& message);

    std::ostream& out;
    std::ostream& err;
    std::string path = "<stdin>";
    int line = 0;
    bool capturing = false;
    std::vector<std::string> captured;
    // While expect-error runs its command, failures are kept, not reported.
    bool keepFailure = false;
    std::string failure;
    int failures = 0;
};

}  // namespace zhost
