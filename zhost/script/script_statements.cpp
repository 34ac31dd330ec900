// The statements of the script language the runner carries out itself:
// the forms of expect, let, include and for-each with its rows.
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "zhost/script/expectations.h"
#include "zhost/script/interpreter.h"
#include "zhost/script/script_files.h"
#include "zhost/script/script_lexer.h"
#include "zhost/script/script_statements.h"

namespace zhost {

// Runs the statements that steer other statements: checks on a command's output or failure,
// variable assignment, includes and loops over rows. The checks pass the rest of their words to
// RunCommand while capturing is on, then compare what landed in captured or failure with the
// wanted text. Include pushes a new Frame on frames once the whole file has passed its loop check.
// ForEach finds its end line, pushes a Loop on the frame and moves frame.next, while EnterRow and
// LeaveLoop set and put back the loop's entries in variables.
std::string JoinLines(const std::vector<std::string>& lines) {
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

std::string FirstWord(const std::string& line) {
    std::vector<std::string> words;
    std::string why;
    // A line that cannot be split gives "" like a blank one, so a search for loop ends passes over
    // it and raises no error here.
    if (!SplitScriptLine(line, words, why) || words.empty()) return "";
    return words[0];
}

bool IsVariableName(const std::string& s) {
    // The cast matters: isalpha and isalnum are undefined for negative values, which a plain char
    // can hold for bytes above 127.
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

bool IsExpectForm(const std::string& word) {
    return word == "expect" || word == "expect-near" || word == "expect-match" || word == "expect-error";
}

bool ScriptRunner::ExpectForm(const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    // The wanted text is words[2] for expect-near, whose words[1] is the tolerance, and words[1]
    // otherwise. The command follows the text, so expect-near needs at least 4 words and the other
    // forms 3.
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
        // strtod must use up the whole word, so "0.5x" is refused at the x. An empty word would
        // pass that test and is checked apart. Writing !(tolerance >= 0) also refuses NaN, which
        // tolerance < 0 would let through.
        if (words[1].empty() || *end != '\0' || !(tolerance >= 0))
            return Fail("the tolerance \"" + words[1] + "\" is not a number of 0 or more");
    }
    // Emptied first, so that lines captured by an earlier check are not compared with this one's
    // text.
    captured.clear();
    capturing = true;
    bool ok = RunCommand(words, textAt + 1);
    capturing = false;
    if (!ok) return false;
    std::string got = JoinLines(captured);
    const std::string& want = words[textAt];
    // The comparisons answer an empty string for a match and otherwise the message to fail with.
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
    // Put back before the Fail calls below, which report this statement's own failure and not the
    // one that was expected. The message is copied out first because failure is cleared too.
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
    // A dot is not accepted, so let cannot assign a loop's field such as p.x, though it can assign
    // p itself.
    if (!IsVariableName(words[1]))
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
    // The file is complete from the start, so ready, where ForEach stops looking for an end,
    // covers every line.
    frame->ready = frame->lines.size();
    // A loop must end in the file it starts in.
    int open = 0;
    for (const std::string& l : frame->lines) {
        std::string first = FirstWord(l);
        if (first == "for-each") ++open;
        // An end with no loop open is not counted. Otherwise a stray end before an unclosed
        // for-each would bring the sum to 0 and hide it.
        if (first == "end" && open > 0) --open;
    }
    if (open > 0) return Fail("cannot include " + path + ": a for-each loop has no \"end\"");
    // Pushed only after all checks, so a refused include leaves the stack of frames as it was.
    frames.push_back(std::move(frame));
    return true;
}

bool ScriptRunner::ForEach(Frame& frame, size_t index, const std::vector<std::string>& words) {
    const char* usage = "usage: for-each <name> in <file.json|file.csv> [<member>]";
    if (words.size() < 4 || words.size() > 5 || words[2] != "in") return Fail(usage);
    if (!IsVariableName(words[1])) return Fail("\"" + words[1] + "\" is not a variable name");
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
    // Without rows the body is skipped: no loop is pushed, no variable changes, and the script
    // goes on after the end.
    if (loop.rows.empty()) {
        frame.next = endLine + 1;
        return true;
    }
    frame.loops.push_back(std::move(loop));
    // Called on the loop as stored in the frame, so that the values it saves are there for later
    // rows and for LeaveLoop.
    EnterRow(frame.loops.back());
    frame.next = index + 1;
    return true;
}

// Sets the variables for rows[row], which the caller must keep within the rows. If row 0 has x and
// y but row 1 only x, y returns on row 1 to what it was before the loop, or disappears.
void ScriptRunner::EnterRow(Loop& loop) {
    // The values of the names the loop sets are put back when it ends.
    auto remember = [&](const std::string& name) {
        // The first value saved for a name is kept; saving again would replace it with one the
        // loop itself set.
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
    // The row number counts from 0. It is set after the fields, so it wins over a field named "#".
    remember(loop.name + ".#");
    variables[loop.name + ".#"] = std::to_string(loop.row);
}

// A name that did not exist before the loop is erased. With nested loops that share a name the
// inner one must be left first, since what it saved is the outer loop's value.
void ScriptRunner::LeaveLoop(Loop& loop) {
    for (auto& s : loop.saved) {
        if (s.second)
            variables[s.first] = *s.second;
        else
            variables.erase(s.first);
    }
}

}  // namespace zhost
