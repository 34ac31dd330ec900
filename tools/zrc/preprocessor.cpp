// Preprocessing and tokenizing of resource scripts and the headers they
// include.
#include "preprocessor.h"

#include "arithmetic.h"
#include "file_text.h"

#include <unistd.h>

#include <cctype>
#include <functional>
#include <set>
#include <sstream>

namespace zrc {

// Flattens a resource script and its includes into one token list in which each token carries its
// file and line. Preprocessor::Run joins continued lines, strips comments, passes # lines to
// Directive and sends other active lines through Tokenize and Expand. An #include re-enters Run,
// so macros and output are shared by all files, while open conditions belong to one file. Errors
// throw a Failure, which PreprocessText turns into a failed result; on success it closes the list
// with the End token the parser relies on.
std::string Diagnostic::Format() const { return file + ":" + std::to_string(line) + ": error: " + message; }

namespace {

struct Failure {
    Diagnostic diagnostic;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
    throw Failure{Diagnostic{file, line, message}};
}

// Decodes one string literal starting at text[i] == '"'; advances i past it.
std::string ReadString(const std::string& text, size_t& i, const std::string& file, int line) {
    std::string out;
    ++i;
    for (;;) {
        // The text is a single logical line, so a string cannot run on to the next line unless a
        // backslash joins the two.
        if (i >= text.size()) Fail(file, line, "string not closed");
        char c = text[i++];
        if (c == '"') {
            if (i < text.size() && text[i] == '"') {  // "" stands for one quote
                out += '"';
                ++i;
                continue;
            }
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character leaves nothing to escape.
        if (i >= text.size()) Fail(file, line, "string not closed");
        char e = text[i++];
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'a':
                out += '\a';
                break;
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'x': {
                // Takes at most two hex digits, so \x41B is the byte 0x41 followed by the letter
                // B.
                int v = 0, n = 0;
                while (i < text.size() && n < 2 && std::isxdigit(static_cast<unsigned char>(text[i]))) {
                    v = v * 16 + (std::isdigit(static_cast<unsigned char>(text[i]))
                                      ? text[i] - '0'
                                      : (std::tolower(text[i]) - 'a' + 10));
                    ++i, ++n;
                }
                out += static_cast<char>(v);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    // Takes up to three octal digits, the first already in e: \101 is 1 * 64 + 0 *
                    // 8 + 1 = 65. \0 puts a zero byte into the string, which std::string can hold.
                    int v = e - '0', n = 1;
                    while (i < text.size() && n < 3 && text[i] >= '0' && text[i] <= '7')
                        v = v * 8 + (text[i++] - '0'), ++n;
                    out += static_cast<char>(v);
                } else {
                    // An unknown escape loses its backslash: \q becomes q.
                    out += e;
                }
        }
    }
}

// Splits one logical line into tokens and stamps them all with the same file and line number.
std::vector<Token> Tokenize(const std::string& text, const std::string& file, int line) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        Token t;
        t.file = file;
        t.line = line;
        // The wide prefix of L"text" is dropped and c is changed, so the string branch below
        // handles it. This must precede the identifier test, which would take the L as a name.
        if ((c == 'L' || c == 'l') && i + 1 < text.size() && text[i + 1] == '"') ++i, c = '"';
        if (std::isalpha(c) || c == '_') {
            size_t j = i;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
            t.kind = TokenKind::Identifier;
            t.text = text.substr(i, j - i);
            i = j;
        } else if (std::isdigit(c)) {
            size_t j = i;
            int base = 10;
            // Only 0x switches the base; a leading zero alone does not mean octal, so 010 is ten.
            if (c == '0' && j + 1 < text.size() && (text[j + 1] == 'x' || text[j + 1] == 'X')) base = 16, j += 2;
            int64_t v = 0;
            size_t digits = 0;
            while (j < text.size() && std::isxdigit(static_cast<unsigned char>(text[j]))) {
                int d = std::isdigit(static_cast<unsigned char>(text[j])) ? text[j] - '0'
                                                                          : std::tolower(text[j]) - 'a' + 10;
                // The loop condition admits hex digits in either base. In 12a the a ends a decimal
                // number here and is then rejected as part of a bad number.
                if (d >= base) break;
                // Keeps the low 32 bits at each step, so v cannot overflow however long the number
                // is: 0x1FFFFFFFF ends as 0xFFFFFFFF.
                v = (v * base + d) & 0xFFFFFFFFll;
                ++j, ++digits;
            }
            // Reached by 0x with no hex digit after it.
            if (digits == 0) Fail(file, line, "bad number");
            while (j < text.size() && (text[j] == 'L' || text[j] == 'l' || text[j] == 'U' || text[j] == 'u')) ++j;
            // After the optional L and U suffixes the number must end; a letter, digit or
            // underscore directly behind it is an error.
            if (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_'))
                Fail(file, line, "bad number '" + text.substr(i, j + 1 - i) + "'");
            t.kind = TokenKind::Number;
            t.value = v;
            t.text = text.substr(i, j - i);
            i = j;
        } else if (c == '"') {
            t.kind = TokenKind::String;
            // ReadString moves i past the closing quote, so no step is needed here.
            t.text = ReadString(text, i, file, line);
        } else if (std::string("|&^~!=<>+-*/%(),{}").find(static_cast<char>(c)) != std::string::npos) {
            t.kind = TokenKind::Punct;
            t.text = std::string(1, static_cast<char>(c));
            // Two-character operators of #if expressions.
            if (i + 1 < text.size()) {
                // The longer operator wins, so #if sees << as one token rather than two < tokens.
                std::string two = text.substr(i, 2);
                if (two == "||" || two == "&&" || two == "==" || two == "!=" || two == "<=" || two == ">=" ||
                    two == "<<" || two == ">>")
                    t.text = two;
            }
            i += t.text.size();
        } else {
            Fail(file, line, std::string("unexpected character '") + static_cast<char>(c) + "'");
        }
        out.push_back(t);
    }
    return out;
}

// Holds the state shared by a script and its includes. After Run on the main file, tokens and
// files hold the output; an instance serves one script, since nothing is reset.
class Preprocessor {
public:
    explicit Preprocessor(std::vector<std::string> includeDirs) : includeDirs_(std::move(includeDirs)) {
        macros_["RC_INVOKED"] = {Token{TokenKind::Number, "1", 1, "", 0}};
        macros_["ZRC_INVOKED"] = {Token{TokenKind::Number, "1", 1, "", 0}};
    }

    void Run(const std::string& text, const std::string& path, int depth) {
        // The main script runs at depth 0. The limit also stops a file that includes itself
        // without a guard.
        if (depth > 32) Fail(path, 1, "includes nested too deeply");
        // Recorded on each run, so a file included twice is listed twice.
        files.push_back(path);
        // Local to this call, so an #if must be closed in the file that opened it.
        std::vector<Condition> conditions;
        // Carried from line to line, as a block comment may span several.
        bool inComment = false;
        int lineNo = 0;
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            ++lineNo;
            // Tokens of a joined line all report the line where it began.
            int startLine = lineNo;
            std::string line = raw;
            // Joined lines: a backslash at the end continues the line.
            while (!line.empty() && (line.back() == '\\' || line.back() == '\r')) {
                // Removes the carriage return of a CRLF file first; otherwise it would hide a
                // backslash standing before it.
                if (line.back() == '\r') {
                    line.pop_back();
                    continue;
                }
                line.pop_back();
                std::string next;
                // A backslash on the last line has nothing to join and is just dropped.
                if (!std::getline(in, next)) break;
                ++lineNo;
                line += next;
            }
            // Runs after joining, so a // comment ending in a backslash swallows the next line
            // too.
            line = StripComments(line, inComment, path, startLine);
            size_t first = line.find_first_not_of(" \t");
            bool active = Active(conditions);
            // Directives are handed over even in an inactive branch, because nested #if and #endif
            // must still be paired.
            if (first != std::string::npos && line[first] == '#') {
                Directive(line.substr(first + 1), path, startLine, conditions, depth);
                continue;
            }
            // Lines in a branch not taken are not tokenized, so they may hold characters that
            // Tokenize would reject.
            if (!active) continue;
            for (Token& t : Tokenize(line, path, startLine)) Expand(t, tokens, 0);
        }
        if (!conditions.empty()) Fail(path, lineNo, "#if without #endif");
    }

    std::vector<Token> tokens;
    std::vector<std::string> files;

private:
    // One open #if. parentActive records whether the surrounding text was active, so that #elif
    // and #else cannot switch on a branch inside a skipped one.
    struct Condition {
        bool parentActive;
        bool taken;   // some branch was taken
        bool active;  // the current branch is active
        bool sawElse = false;
    };

    // The innermost entry is enough, since a branch is made active only if its parent is.
    static bool Active(const std::vector<Condition>& c) { return c.empty() || c.back().active; }

    static std::string StripComments(const std::string& line, bool& inComment, const std::string& file, int lineNo) {
        std::string out;
        for (size_t i = 0; i < line.size(); ++i) {
            if (inComment) {
                // The extra step skips the star; the loop's own step skips the slash.
                if (line.compare(i, 2, "*/") == 0) inComment = false, ++i;
                continue;
            }
            if (line[i] == '"') {
                size_t j = i;
                ReadString(line, j, file, lineNo);
                // Copied with its quotes and escapes, because Tokenize decodes the string later.
                out += line.substr(i, j - i);
                // One less than the position after the string, as the loop adds 1.
                i = j - 1;
                continue;
            }
            if (line.compare(i, 2, "//") == 0) break;
            if (line.compare(i, 2, "/*") == 0) {
                inComment = true;
                ++i;
                out += ' ';
                continue;
            }
            out += line[i];
        }
        return out;
    }

    // Macros that expand to several copies of others grow exponentially with
    // their nesting; both the nesting and what one name may grow to are
    // bounded, and going past either is an error rather than a hang.
    static constexpr int MAX_EXPANSION_DEPTH = 64;
    static constexpr size_t MAX_EXPANSION_TOKENS = 65536;
    // And all of them together: many lines of large expansions are as
    // unbounded as one.
    static constexpr size_t MAX_TOTAL_TOKENS = 500000;

    // Appends t to out, replacing a macro name by its body recursively. Bodies are expanded when
    // used, so a macro may name others that are defined later.
    void Expand(const Token& t, std::vector<Token>& out, int depth) {
        // Depth 0 means a token from the source; the size limit below is measured from here.
        if (depth == 0) expansionStart_ = out.size();
        if (t.kind == TokenKind::Identifier) {
            auto it = macros_.find(t.text);
            // A name met again inside its own expansion stays a plain identifier. With "#define A
            // A + 1", A yields A, + and 1 instead of recursing forever.
            if (it != macros_.end() && !expanding_.count(t.text)) {
                if (depth >= MAX_EXPANSION_DEPTH)
                    Fail(t.file, t.line,
                         "macro '" + t.text + "' nests more than " + std::to_string(MAX_EXPANSION_DEPTH) +
                             " macros deep");
                expanding_.insert(t.text);
                // Works on a copy, since the stored body must keep serving other uses while this
                // copy gets the place of use for error messages.
                for (Token body : it->second) {
                    body.file = t.file;
                    body.line = t.line;
                    Expand(body, out, depth + 1);
                }
                // Lets the next use of the name expand again.
                expanding_.erase(t.text);
                return;
            }
        }
        if (out.size() - expansionStart_ >= MAX_EXPANSION_TOKENS)
            Fail(t.file, t.line, "a macro expands to more than " + std::to_string(MAX_EXPANSION_TOKENS) + " tokens");
        // Counts tokens expanded for #if expressions as well, since Evaluate comes through here.
        if (++totalTokens_ > MAX_TOTAL_TOKENS)
            Fail(t.file, t.line, "the script expands to more than " + std::to_string(MAX_TOTAL_TOKENS) + " tokens");
        out.push_back(t);
    }

    // Handles the text after the #. Conditionals come first because they must be tracked
    // everywhere; the rest act only in active text.
    void Directive(const std::string& text, const std::string& file, int line, std::vector<Condition>& conditions,
                   int depth) {
        size_t i = text.find_first_not_of(" \t");
        // A # alone on a line is allowed and does nothing.
        if (i == std::string::npos) return;
        size_t j = i;
        while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
        std::string name = text.substr(i, j - i);
        std::string rest = text.substr(j);
        bool active = Active(conditions);
        if (name == "ifdef" || name == "ifndef") {
            auto toks = Tokenize(rest, file, line);
            if (toks.size() != 1 || toks[0].kind != TokenKind::Identifier)
                Fail(file, line, "#" + name + " needs a name");
            bool defined = macros_.count(toks[0].text) > 0;
            // False inside a skipped branch whatever the macro says, so nested text stays skipped.
            bool on = active && (name == "ifdef" ? defined : !defined);
            conditions.push_back(Condition{active, on, on});
        } else if (name == "if") {
            // The && keeps a skipped #if from being evaluated, so its expression cannot raise an
            // error.
            bool on = active && Evaluate(rest, file, line) != 0;
            conditions.push_back(Condition{active, on, on});
        } else if (name == "elif") {
            if (conditions.empty() || conditions.back().sawElse) Fail(file, line, "#elif without #if");
            Condition& c = conditions.back();
            // Evaluated only if no earlier branch was taken. In "#if 1" followed by "#elif 1" the
            // second is off because taken is already true.
            bool on = c.parentActive && !c.taken && Evaluate(rest, file, line) != 0;
            c.active = on;
            c.taken = c.taken || on;
        } else if (name == "else") {
            if (conditions.empty() || conditions.back().sawElse) Fail(file, line, "#else without #if");
            Condition& c = conditions.back();
            c.active = c.parentActive && !c.taken;
            // Together with sawElse this closes the chain: a second #else or a later #elif is an
            // error.
            c.taken = true;
            c.sawElse = true;
        } else if (name == "endif") {
            if (conditions.empty()) Fail(file, line, "#endif without #if");
            conditions.pop_back();
        } else if (!active) {
            // Also lets unknown directives pass without an error in skipped text.
            return;
        } else if (name == "define") {
            size_t k = rest.find_first_not_of(" \t");
            // If no name follows, k is npos; the scan below then does not start, and the test
            // after it reports the error.
            size_t e = k;
            while (e < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[e])) || rest[e] == '_')) ++e;
            if (k == std::string::npos || e == k) Fail(file, line, "#define needs a name");
            std::string macro = rest.substr(k, e - k);
            // Only a parenthesis touching the name marks parameters; "#define A (1)" is a plain
            // macro with the body (1).
            if (e < rest.size() && rest[e] == '(') Fail(file, line, "macros with parameters are not supported");
            // Stored unexpanded. An earlier definition is replaced, and an empty body makes the
            // name expand to nothing.
            macros_[macro] = Tokenize(rest.substr(e), file, line);
        } else if (name == "undef") {
            auto toks = Tokenize(rest, file, line);
            // Undefining an unknown name has no effect.
            if (!toks.empty()) macros_.erase(toks[0].text);
        } else if (name == "include") {
            Include(rest, file, line, depth);
        } else if (name == "pragma") {
            return;
        } else if (name == "error") {
            Fail(file, line, "#error" + rest);
        } else {
            Fail(file, line, "unknown directive #" + name);
        }
    }

    void Include(const std::string& rest, const std::string& file, int line, int depth) {
        size_t k = rest.find_first_not_of(" \t");
        if (k == std::string::npos) Fail(file, line, "#include needs a file name");
        if (rest[k] == '<') return;  // system headers: style names are built in
        if (rest[k] != '"') Fail(file, line, "#include needs a file name in quotes");
        // The name is taken raw up to the next quote, so backslashes in it are not treated as
        // escapes.
        size_t e = rest.find('"', k + 1);
        if (e == std::string::npos) Fail(file, line, "#include file name not closed");
        std::string name = rest.substr(k + 1, e - k - 1);
        std::vector<std::string> candidates;
        if (!name.empty() && name[0] == '/') {
            candidates.push_back(name);
        } else {
            // The directory of the including file is tried before the include directories, which
            // follow in the given order.
            candidates.push_back(DirectoryOf(file) + "/" + name);
            for (const std::string& dir : includeDirs_) candidates.push_back(dir + "/" + name);
        }
        for (const std::string& candidate : candidates) {
            std::string text, why;
            if (ReadWholeFile(candidate, text, &why)) {
                // The included tokens are appended right here, between those before and after the
                // directive, and its macros stay defined afterwards.
                Run(text, candidate, depth + 1);
                return;
            }
            // Something under the name that is no file is not passed over.
            if (::access(candidate.c_str(), F_OK) == 0)
                Fail(file, line, "cannot read include file \"" + name + "\": " + why);
        }
        Fail(file, line, "cannot open include file \"" + name + "\"");
    }

    // #if expressions: integers, defined(X), unknown names count 0.
    int64_t Evaluate(const std::string& text, const std::string& file, int line) {
        // defined is resolved on the raw tokens, before expansion; otherwise the name it asks
        // about would be replaced by its value.
        std::vector<Token> raw = Tokenize(text, file, line), toks;
        for (size_t k = 0; k < raw.size(); ++k) {
            if (raw[k].kind == TokenKind::Identifier && raw[k].text == "defined") {
                bool paren = k + 1 < raw.size() && raw[k + 1].text == "(";
                // Index of the tested name: with k at 0, defined X has it at 1 and defined(X) at
                // 2.
                size_t n = k + (paren ? 2 : 1);
                if (n >= raw.size() || raw[n].kind != TokenKind::Identifier) Fail(file, line, "defined needs a name");
                Token v{TokenKind::Number, "", macros_.count(raw[n].text) ? 1 : 0, file, line};
                toks.push_back(v);
                k = n + (paren ? 1 : 0);
                continue;
            }
            Expand(raw[k], toks, 0);
        }
        size_t pos = 0;
        // Declared before unary because the two call each other: unary needs binary for
        // parentheses, and binary needs unary for its operands.
        std::function<int64_t(int)> binary;
        int nesting = 0;
        std::function<int64_t()> unary = [&]() -> int64_t {
            if (pos >= toks.size()) Fail(file, line, "incomplete #if expression");
            const Token& t = toks[pos++];
            if (t.kind == TokenKind::Number) return t.value;
            if (t.kind == TokenKind::Identifier) return 0;
            // Counts parentheses and unary operators, the two forms that let the input deepen the
            // recursion.
            if (++nesting > MAX_EXPRESSION_DEPTH) Fail(file, line, "#if expression nested too deeply");
            struct Leave {
                int& n;
                ~Leave() { --n; }
            } leave{nesting};
            if (t.text == "(") {
                int64_t v = binary(0);
                if (pos >= toks.size() || toks[pos].text != ")") Fail(file, line, "missing ) in #if expression");
                ++pos;
                return v;
            }
            if (t.text == "!") return !unary();
            if (t.text == "~") return ~unary();
            if (t.text == "-") {
                int64_t v;
                if (std::string e = Negate(unary(), v); !e.empty()) Fail(file, line, e + " in #if");
                return v;
            }
            if (t.text == "+") return unary();
            Fail(file, line, "bad #if expression");
        };
        // Ordered from loosest to tightest; the index is the level passed to binary.
        static const std::vector<std::vector<std::string>> levels = {
            {"||"},       {"&&"},     {"|"},          {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
            {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
        // Reads operands one level tighter, then folds operators of its own level from the left.
        // In 1 + 2 * 3 the + level gets 2 * 3 = 6 as its right operand and yields 7.
        binary = [&](int level) -> int64_t {
            if (level == static_cast<int>(levels.size())) return unary();
            int64_t v = binary(level + 1);
            for (;;) {
                if (pos >= toks.size() || toks[pos].kind != TokenKind::Punct) return v;
                const std::string& op = toks[pos].text;
                bool match = false;
                for (const std::string& o : levels[level]) match = match || o == op;
                // An operator of another level, or a closing parenthesis, is left for a caller to
                // deal with.
                if (!match) return v;
                ++pos;
                // Read before the operator is applied, also for || and &&, because its tokens must
                // be consumed whatever the left side is.
                int64_t r = binary(level + 1);
                if (op == "||")
                    v = v || r;
                else if (op == "&&")
                    v = v && r;
                else if (op == "==")
                    v = v == r;
                else if (op == "!=")
                    v = v != r;
                else if (op == "<")
                    v = v < r;
                else if (op == ">")
                    v = v > r;
                else if (op == "<=")
                    v = v <= r;
                else if (op == ">=")
                    v = v >= r;
                else if (std::string e = ApplyOperator(op, v, r, v); !e.empty())
                    Fail(file, line, e + " in #if");
            }
        };
        int64_t v = binary(0);
        // Catches leftovers such as the second number in "#if 1 2".
        if (pos != toks.size()) Fail(file, line, "bad #if expression");
        return v;
    }

    std::vector<std::string> includeDirs_;
    // Maps each macro name to its unexpanded body.
    std::map<std::string, std::vector<Token>> macros_;
    // Names being expanded at this moment, from the outermost macro to the innermost.
    std::set<std::string> expanding_;
    size_t expansionStart_ = 0;
    size_t totalTokens_ = 0;
};

}  // namespace

PreprocessResult PreprocessText(const std::string& text, const std::string& path,
                                const std::vector<std::string>& includeDirs) {
    PreprocessResult result;
    Preprocessor p(includeDirs);
    int lastLine = 1;
    try {
        p.Run(text, path, 0);
    } catch (const Failure& f) {
        result.ok = false;
        result.error = f.diagnostic;
        // Tokens and files stay empty on failure; nothing collected so far is handed out.
        return result;
    }
    // Must be read before the move below empties the vector. Without any tokens the line stays 1.
    if (!p.tokens.empty()) lastLine = p.tokens.back().line;
    result.tokens = std::move(p.tokens);
    // Added even for an empty script, so the parser can count on at least one token.
    result.tokens.push_back(Token{TokenKind::End, "end of file", 0, path, lastLine});
    result.files = std::move(p.files);
    return result;
}

PreprocessResult Preprocess(const std::string& path, const std::vector<std::string>& includeDirs) {
    std::string text;
    std::string why;
    if (!ReadWholeFile(path, text, &why)) {
        PreprocessResult result;
        result.ok = false;
        result.error = Diagnostic{path, 0, "cannot read the resource script: " + why};
        return result;
    }
    return PreprocessText(text, path, includeDirs);
}

}  // namespace zrc
