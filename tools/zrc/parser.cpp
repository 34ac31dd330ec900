// The resource-script parser.
#include "parser.h"

#include "arithmetic.h"
#include "file_text.h"
#include "symbols.h"
#include "winlayer/styles.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace zrc {
namespace {

// Turns the flat token list of a preprocessed script into a ResourceScript by recursive descent.
// Parser::Run calls Statement until the End token; Statement picks a handler by keyword or
// resource type, and the handler appends what it reads to the shared script. One cursor moves
// forward through the tokens, and numbers pass down a ladder of methods from the loosest operator
// to the tightest. The first error throws a Failure, which ParseScript catches and turns into a
// failed ParseResult. CompileFile puts the preprocessor in front of it.
struct Failure {
    Diagnostic diagnostic;
};

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// above 127 may be.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class Parser {
public:
    // Both arguments are kept by reference and must outlive the parser. The token vector must hold
    // at least the End token, because Peek computes size() - 1.
    Parser(const std::vector<Token>& tokens, ResourceScript& script) : t_(tokens), script_(script) {}

    // Ends because a Statement either consumes at least one token or throws.
    void Run() {
        while (Peek().kind != TokenKind::End) Statement();
    }

private:
    // The index is clamped to the last token, so looking past the end yields End again. The vector
    // is not changed while parsing, so callers may hold the returned reference across later calls
    // to Next.
    const Token& Peek(size_t ahead = 0) const { return t_[std::min(pos_ + ahead, t_.size() - 1)]; }
    // Stays on the last token instead of stepping past it; loops that skip tokens must therefore
    // test for End themselves.
    const Token& Next() {
        const Token& t = Peek();
        if (pos_ < t_.size() - 1) ++pos_;
        return t;
    }

    // Blames the current token. Where the offending token has already been consumed, callers keep
    // a reference to it and use FailAt.
    [[noreturn]] void Fail(const std::string& message) const { FailAt(Peek(), message); }
    [[noreturn]] static void FailAt(const Token& t, const std::string& message) {
        throw Failure{Diagnostic{t.file, t.line, message}};
    }

    static std::string Describe(const Token& t) {
        switch (t.kind) {
            case TokenKind::End:
                return "end of file";
            case TokenKind::String:
                return "\"" + t.text + "\"";
            default:
                return "'" + t.text + "'";
        }
    }

    // Only the token is folded to upper case, so word must be passed in capitals. A quoted "BEGIN"
    // does not match, since its kind is String.
    bool IsWord(const Token& t, const char* word) const {
        return t.kind == TokenKind::Identifier && Upper(t.text) == word;
    }
    bool IsPunct(const Token& t, const char* p) const { return t.kind == TokenKind::Punct && t.text == p; }

    void Expect(const char* punct) {
        if (!IsPunct(Peek(), punct)) Fail(std::string("expected '") + punct + "' but found " + Describe(Peek()));
        Next();
    }
    // Consumes the token only on a match, so a false result leaves the cursor where it was and
    // another alternative can be tried.
    bool Accept(const char* punct) {
        if (!IsPunct(Peek(), punct)) return false;
        Next();
        return true;
    }
    // A comma between arguments; resource scripts allow it to be left out
    // in a few places, but not here.
    void Comma() { Expect(","); }

    // Words and braces are interchangeable, and a block opened with BEGIN may be closed with }.
    bool AtBegin() const { return IsWord(Peek(), "BEGIN") || IsPunct(Peek(), "{"); }
    bool AtEnd() const { return IsWord(Peek(), "END") || IsPunct(Peek(), "}"); }
    void Begin() {
        if (!AtBegin()) Fail("expected BEGIN but found " + Describe(Peek()));
        Next();
    }
    void End() {
        if (!AtEnd()) Fail("expected END but found " + Describe(Peek()));
        Next();
    }

    // Needs at least one string token, though its text may be empty.
    std::string String() {
        if (Peek().kind != TokenKind::String) Fail("expected a string but found " + Describe(Peek()));
        std::string s = Next().text;
        while (Peek().kind == TokenKind::String) s += Next().text;  // adjacent strings join
        return s;
    }

    // Expressions: | lowest, then &, then + -, then * /, then unary - ~.
    int64_t Primary() {
        const Token& t = Peek();
        // Parentheses and unary operators re-enter Primary, so this counter bounds the call stack
        // for input such as a long run of "(" or "-".
        if (++nesting_ > MAX_EXPRESSION_DEPTH) Fail("expression nested too deeply");
        // Lowers the count on each way out of the method, including the returns inside the
        // branches below.
        struct Leave {
            int& n;
            ~Leave() { --n; }
        } leave{nesting_};
        if (t.kind == TokenKind::Number) return Next().value;
        // Macros were replaced before parsing, so a name still present here must be a built-in
        // symbol.
        if (t.kind == TokenKind::Identifier) {
            int64_t v;
            if (!LookUpBuiltinSymbol(t.text, v)) Fail("unknown symbol '" + t.text + "'");
            Next();
            return v;
        }
        if (Accept("(")) {
            int64_t v = Expression();
            Expect(")");
            return v;
        }
        // The operand is a Primary, not an Expression, so the sign binds tighter than any binary
        // operator: -2 + 5 is (-2) + 5 = 3.
        if (Accept("-")) {
            int64_t v;
            // Negate returns an error text, empty on success, and writes the result to v.
            if (std::string e = Negate(Primary(), v); !e.empty()) FailAt(t, e);
            return v;
        }
        // Works on 64 bits: ~0x80 gives -129, which StyleBits later narrows to 32 bits.
        if (Accept("~")) return ~Primary();
        if (Accept("+")) return Primary();
        Fail("expected a number but found " + Describe(t));
    }
    // Applies op to v and what follows, failing where the result has no
    // 64-bit value.
    void Combine(const char* op, int64_t& v, int64_t r, const Token& at) {
        // v is both the left operand and the place for the result. An empty string from
        // ApplyOperator means success.
        if (std::string e = ApplyOperator(op, v, r, v); !e.empty()) FailAt(at, e);
    }
    // The loop folds from the left, so 100 / 10 / 2 is 10 / 2 = 5, not 100 / 5.
    int64_t Term() {
        int64_t v = Primary();
        for (;;) {
            // Taken before Accept moves on, so that an arithmetic error is reported at the
            // operator.
            const Token& at = Peek();
            if (Accept("*"))
                Combine("*", v, Primary(), at);
            else if (Accept("/"))
                Combine("/", v, Primary(), at);
            else
                return v;
        }
    }
    // Operands come from Term, so products are finished before they are added: 2 + 3 * 4 adds 12
    // to 2.
    int64_t Sum() {
        int64_t v = Term();
        for (;;) {
            const Token& at = Peek();
            if (Accept("+"))
                Combine("+", v, Term(), at);
            else if (Accept("-"))
                Combine("-", v, Term(), at);
            else
                return v;
        }
    }
    // Binds looser than + and -: 6 & 3 + 1 is 6 & 4 = 4.
    int64_t And() {
        int64_t v = Sum();
        while (Accept("&")) v &= Sum();
        return v;
    }
    // The top of the ladder, used wherever a plain number is wanted. Style parsing enters one step
    // lower, at And, to keep | for itself.
    int64_t Expression() {
        int64_t v = And();
        while (Accept("|")) v |= And();
        return v;
    }
    // A number that must fit a field of the table: an int, or a resource id.
    int Int() {
        // Remembered before the expression is read, so a range error points at its first token
        // rather than at whatever follows.
        const Token& at = Peek();
        int64_t v = Expression();
        // Checked while still 64 bits wide; after the cast an oversized value could no longer be
        // told from a valid one.
        if (v < INT32_MIN || v > INT32_MAX) FailAt(at, "number " + std::to_string(v) + " out of range");
        return static_cast<int>(v);
    }
    // what names the number in the error message. 65535 passes and 65536 fails.
    int ResourceId(const char* what) {
        const Token& at = Peek();
        int64_t v = Expression();
        if (v < 0 || v > 65535) FailAt(at, std::string(what) + " " + std::to_string(v) + " out of range 0..65535");
        return static_cast<int>(v);
    }
    // Control ids are 16 bits; -1 is the usual id of controls never addressed.
    int ControlId() {
        const Token& at = Peek();
        int64_t v = Expression();
        // -1 is let through as it stands and is not turned into 65535 here.
        if (v < -1 || v > 65535) FailAt(at, "control id " + std::to_string(v) + " out of range -1..65535");
        return static_cast<int>(v);
    }

    // Style bits are 32 wide; negative numbers (~x, -1) stand for their bits.
    uint32_t StyleBits() {
        const Token& at = Peek();
        // And rather than Expression: the | between styles must be left for Style, so that each
        // piece can carry its own NOT.
        int64_t v = And();
        // Accepts -2147483648 to 4294967295, the union of the signed and unsigned 32-bit ranges.
        if (v < INT32_MIN || v > int64_t(UINT32_MAX))
            FailAt(at, "style " + std::to_string(v) + " is wider than 32 bits");
        // The conversion wraps modulo 2^32, so -1 becomes 0xFFFFFFFF and -129 becomes 0xFFFFFF7F.
        return static_cast<uint32_t>(v);
    }

    // A style: bits or'ed onto the defaults; NOT x removes x.
    uint32_t Style(uint32_t defaults) {
        // Pieces are applied from left to right, so order counts. With defaults 5, "2 | NOT 4"
        // gives 5 | 2 = 7, then 7 & ~4 = 3.
        uint32_t v = defaults;
        do {
            if (IsWord(Peek(), "NOT")) {
                Next();
                // NOT covers just the piece up to the next |; in "NOT 1 | 2" the 2 is added, not
                // removed.
                v &= ~StyleBits();
            } else {
                v |= StyleBits();
            }
        } while (Accept("|"));
        return v;
    }

    // Options may come in any number and order, in any letter case, and leave no trace in the
    // model.
    void SkipMemoryOptions() {
        static const std::set<std::string> options = {"DISCARDABLE", "PRELOAD", "LOADONCALL", "MOVEABLE", "FIXED",
                                                      "PURE",        "IMPURE",  "SHARED",     "NONSHARED"};
        while (Peek().kind == TokenKind::Identifier && options.count(Upper(Peek().text))) Next();
    }

    // Skips a block without interpreting its contents, matching nested blocks by depth.
    void SkipBlock() {
        Begin();
        // Starts at 1 for the opening that Begin has just consumed.
        int depth = 1;
        while (depth > 0) {
            // Needed for the loop to end: Next does not move past End, so an unclosed block would
            // otherwise spin here.
            if (Peek().kind == TokenKind::End) Fail("block not closed with END");
            if (AtBegin())
                ++depth;
            else if (AtEnd())
                --depth;
            // Also consumes the END that brings depth to 0, leaving the cursor just after the
            // block.
            Next();
        }
    }

    // STRINGTABLE and LANGUAGE start with their keyword; other statements start with a numeric id
    // followed by the resource type.
    void Statement() {
        if (IsWord(Peek(), "STRINGTABLE")) {
            Next();
            StringTable();
            return;
        }
        if (IsWord(Peek(), "LANGUAGE")) {
            Next();
            // Both numbers are parsed to keep the syntax checked and the cursor right, then
            // dropped.
            Expression();
            Comma();
            Expression();
            return;
        }
        // Kept so that a duplicate can be reported at its id, after the cursor has moved on.
        const Token& idToken = Peek();
        int id = ResourceId("resource id");
        const Token& type = Peek();
        if (type.kind != TokenKind::Identifier) Fail("expected a resource type but found " + Describe(type));
        std::string kind = Upper(Next().text);
        if (kind == "DIALOG" || kind == "DIALOGEX")
            Dialog(id, idToken, kind == "DIALOGEX");
        else if (kind == "BITMAP")
            Image(id, idToken, ImageType::Bitmap);
        else if (kind == "CURSOR")
            Image(id, idToken, ImageType::Cursor);
        else if (kind == "ICON")
            Image(id, idToken, ImageType::Icon);
        else if (kind == "VERSIONINFO")
            Version(idToken);
        else if (kind == "TEXTINCLUDE" || kind == "DESIGNINFO") {
            // The options go first because SkipBlock expects BEGIN straight away.
            SkipMemoryOptions();
            SkipBlock();
        } else
            FailAt(type, "unknown resource type '" + type.text + "'");
    }

    void StringTable() {
        SkipMemoryOptions();
        // Header statements before BEGIN are read and dropped; anything else there is an error.
        while (!AtBegin()) {
            if (IsWord(Peek(), "LANGUAGE")) {
                Next();
                Expression();
                Comma();
                Expression();
            } else if (IsWord(Peek(), "CHARACTERISTICS") || IsWord(Peek(), "VERSION")) {
                Next();
                Expression();
            } else {
                Fail("expected BEGIN but found " + Describe(Peek()));
            }
        }
        Begin();
        while (!AtEnd()) {
            const Token& at = Peek();
            // AtEnd is false at the end of the input, so this gives a clear message before
            // Expression would complain of a missing number.
            if (at.kind == TokenKind::End) Fail("STRINGTABLE not closed with END");
            int64_t id = Expression();
            // The comma between id and text is optional, so both 5, "Open" and 5 "Open" are read.
            Accept(",");
            std::string text = String();
            // Must come before the duplicate search, which casts the id to unsigned.
            if (id < 0 || id > 65535) FailAt(at, "string id " + std::to_string(id) + " out of range");
            // Compares with strings from earlier STRINGTABLEs too, since they all collect in one
            // list.
            for (const StringEntry& s : script_.strings)
                if (s.id == static_cast<unsigned>(id)) FailAt(at, "string " + std::to_string(id) + " defined twice");
            script_.strings.push_back(StringEntry{static_cast<unsigned>(id), text});
        }
        End();
    }

    void Dialog(int id, const Token& at, bool extended) {
        // Checked before the body is parsed. DIALOG and DIALOGEX share one id space.
        for (const DialogEntry& d : script_.dialogs)
            if (d.id == id) FailAt(at, "dialog " + std::to_string(id) + " defined twice");
        // Value-initialised, so fields the script does not mention hold defined values.
        DialogEntry d{};
        d.id = id;
        SkipMemoryOptions();
        d.x = Int();
        Comma();
        d.y = Int();
        Comma();
        d.cx = Int();
        Comma();
        d.cy = Int();
        if (extended && Accept(",")) Expression();  // help id
        // The final style depends on which statements were present, not on their order, so it is
        // worked out after the loop from these flags.
        bool haveStyle = false, haveCaption = false, haveFont = false;
        uint32_t style = 0;
        while (!AtBegin()) {
            const Token& word = Peek();
            if (word.kind != TokenKind::Identifier)
                Fail("expected a dialog statement or BEGIN but found " + Describe(word));
            std::string w = Upper(Next().text);
            if (w == "STYLE") {
                // Starts from 0, so a STYLE replaces the default set entirely, and a later STYLE
                // replaces an earlier one.
                style = Style(0);
                haveStyle = true;
            } else if (w == "EXSTYLE") {
                d.exStyle = Style(0);
            } else if (w == "CAPTION") {
                d.caption = String();
                haveCaption = true;
            } else if (w == "FONT") {
                d.fontSize = Int();
                Comma();
                d.fontName = String();
                haveFont = true;
                while (Accept(",")) Expression();  // weight, italic, character set
            } else if (w == "CLASS" || w == "MENU") {
                // A class or menu may be given by name or by number; either is consumed and
                // dropped.
                if (Peek().kind == TokenKind::String)
                    String();
                else
                    Expression();
            } else if (w == "LANGUAGE") {
                Expression();
                Comma();
                Expression();
            } else if (w == "CHARACTERISTICS" || w == "VERSION") {
                Expression();
            } else {
                FailAt(word, "unknown dialog statement '" + word.text + "'");
            }
        }
        // Applies just where no STYLE was given. A dialog with a CAPTION and no STYLE ends up with
        // these three plus WS_CAPTION.
        if (!haveStyle) style = WS_POPUP | WS_BORDER | WS_SYSMENU;
        if (haveCaption) style |= WS_CAPTION;
        // DS_SETFONT tells Windows that the dialog template carries font data, so it must go with
        // a FONT statement.
        if (haveFont) style |= DS_SETFONT;
        d.style = style;
        Begin();
        while (!AtEnd()) {
            if (Peek().kind == TokenKind::End) Fail("dialog not closed with END");
            d.controls.push_back(Control(extended));
        }
        End();
        // Added only once its END has been read, so a dialog that fails halfway does not enter the
        // script.
        script_.dialogs.push_back(std::move(d));
    }

    // One row of the keyword table: the window class a control keyword stands for, its default
    // style bits, and whether a text comes before the id.
    struct ControlKind {
        const char* keyword;
        const char* className;
        uint32_t style;
        bool hasText;
    };

    // Reads one control line in either of two layouts. CONTROL names its class and puts the style
    // before the rectangle; the short keywords take class and default style from the table and
    // allow a style after the rectangle.
    ControlEntry Control(bool extended) {
        static const ControlKind kinds[] = {
            {"LTEXT", "Static", SS_LEFT | WS_GROUP, true},
            {"RTEXT", "Static", SS_RIGHT | WS_GROUP, true},
            {"CTEXT", "Static", SS_CENTER | WS_GROUP, true},
            {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP, true},
            {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
            {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP, true},
            {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP, true},
            {"RADIOBUTTON", "Button", BS_RADIOBUTTON, true},
            {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON, true},
            {"STATE3", "Button", BS_3STATE | WS_TABSTOP, true},
            {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP, true},
            {"GROUPBOX", "Button", BS_GROUPBOX, true},
            {"LISTBOX", "ListBox", LBS_NOTIFY | WS_BORDER, false},
            {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
            {"COMBOBOX", "ComboBox", CBS_SIMPLE | WS_TABSTOP, false},
        };
        const Token& word = Peek();
        if (word.kind != TokenKind::Identifier) Fail("expected a control statement but found " + Describe(word));
        std::string w = Upper(word.text);
        ControlEntry c{};
        // Bits that both layouts start from.
        const uint32_t base = WS_CHILD | WS_VISIBLE;
        if (w == "CONTROL") {
            Next();
            c.text = ControlText();
            Comma();
            c.id = ControlId();
            Comma();
            c.className = ClassName();
            Comma();
            // Passing base as the defaults lets the script remove its bits, as with NOT
            // WS_VISIBLE.
            c.style = Style(base);
            Comma();
            Rect(c);
            if (Accept(",")) c.exStyle = Style(0);
        } else {
            const ControlKind* kind = nullptr;
            for (const ControlKind& k : kinds)
                if (w == k.keyword) kind = &k;
            // Tested before Next, though the error would be placed the same either way because
            // word is a reference to the keyword.
            if (!kind) FailAt(word, "unknown control statement '" + word.text + "'");
            Next();
            c.className = kind->className;
            if (kind->hasText) {
                c.text = ControlText();
                Comma();
            }
            c.id = ControlId();
            Comma();
            Rect(c);
            // Set before the optional style is read, because Style takes it as its defaults. An
            // LTEXT with NOT WS_GROUP therefore keeps WS_CHILD, WS_VISIBLE and SS_LEFT.
            c.style = base | kind->style;
            if (Accept(",")) {
                c.style = Style(c.style);
                // Nested on purpose: an extended style can only follow a style.
                if (Accept(",")) c.exStyle = Style(0);
            }
        }
        // For the short keywords a help id is reached only after both style and extended style, as
        // the commas before it are taken by those.
        if (extended && Accept(",")) Expression();  // help id
        if (extended && AtBegin()) SkipBlock();     // control data
        return c;
    }

    // A number is kept as text behind a "#", so 101 becomes "#101".
    std::string ControlText() {
        if (Peek().kind == TokenKind::String) return String();
        return "#" + std::to_string(Expression());  // an icon or bitmap number
    }

    // A quoted class name is taken exactly as written; a bare keyword is matched in any letter
    // case and mapped to its class name.
    std::string ClassName() {
        if (Peek().kind == TokenKind::String) return String();
        static const std::pair<const char*, const char*> keywords[] = {
            {"BUTTON", "Button"},   {"STATIC", "Static"},     {"EDIT", "Edit"},
            {"LISTBOX", "ListBox"}, {"COMBOBOX", "ComboBox"}, {"SCROLLBAR", "ScrollBar"}};
        if (Peek().kind == TokenKind::Identifier)
            for (auto& [k, name] : keywords)
                if (Upper(Peek().text) == k) {
                    Next();
                    return name;
                }
        Fail("expected a class name but found " + Describe(Peek()));
    }

    void Rect(ControlEntry& c) {
        c.x = Int();
        Comma();
        c.y = Int();
        Comma();
        c.cx = Int();
        Comma();
        c.cy = Int();
    }

    void Image(int id, const Token& at, ImageType type) {
        // The type is part of the key, so a bitmap and an icon may share an id.
        for (const ImageEntry& e : script_.images)
            if (e.id == id && e.type == type) FailAt(at, "image resource " + std::to_string(id) + " defined twice");
        SkipMemoryOptions();
        // The path is resolved against the file this token came from, which may be an included
        // file in another directory.
        const Token& nameToken = Peek();
        std::string name = String();
        std::string path = name;
        // Windows separators become slashes, so res\app.ico is opened as res/app.ico.
        std::replace(path.begin(), path.end(), '\\', '/');
        if (path.empty() || path[0] != '/') path = DirectoryOf(nameToken.file) + "/" + path;
        std::string b, why;
        // The message quotes the name as the script gives it, not the resolved path.
        if (!ReadWholeFile(path, b, &why)) FailAt(nameToken, "cannot open image file \"" + name + "\": " + why);
        script_.images.push_back(ImageEntry{id, type, name, path, std::vector<unsigned char>(b.begin(), b.end())});
        // Joins the script files that ParseScript put there, so the list also covers the images.
        script_.dependencies.push_back(path);
    }

    // Needs exactly four numbers. out must have room for four, as the size in the parameter is not
    // enforced by the language.
    void VersionNumbers(uint16_t out[4]) {
        for (int i = 0; i < 4; ++i) {
            if (i > 0) Comma();
            const Token& at = Peek();
            int64_t v = Expression();
            if (v < 0 || v > 65535) FailAt(at, "version number " + std::to_string(v) + " out of range 0..65535");
            out[i] = static_cast<uint16_t>(v);
        }
    }

    void Version(const Token& at) {
        if (script_.hasVersion) FailAt(at, "VERSIONINFO defined twice");
        // Set before the body is read; if parsing then fails, the whole result is marked as failed
        // anyway.
        script_.hasVersion = true;
        while (!AtBegin()) {
            const Token& word = Peek();
            if (word.kind != TokenKind::Identifier)
                Fail("expected a version statement or BEGIN but found " + Describe(word));
            std::string w = Upper(Next().text);
            if (w == "FILEVERSION")
                VersionNumbers(script_.version.fileVersion);
            else if (w == "PRODUCTVERSION")
                VersionNumbers(script_.version.productVersion);
            else if (w == "FILEFLAGSMASK" || w == "FILEFLAGS" || w == "FILEOS" || w == "FILETYPE" || w == "FILESUBTYPE")
                Expression();
            else
                FailAt(word, "unknown version statement '" + word.text + "'");
        }
        Begin();
        // Shared by reference with the nested calls, so it is true until the first language block
        // under StringFileInfo is met.
        bool firstStringBlock = true;
        while (!AtEnd()) VersionBlock(0, firstStringBlock, false);
        End();
    }

    // Recurses once per nested BLOCK. Depth 0 holds blocks such as StringFileInfo, depth 1 the
    // language blocks and depth 2 their values; keepStrings says whether values on this path are
    // wanted.
    void VersionBlock(int depth, bool& firstStringBlock, bool keepStrings) {
        const Token& word = Peek();
        if (IsWord(word, "BLOCK")) {
            // Each level is a call: a bound keeps a hostile script from
            // exhausting the stack. Real scripts nest three deep.
            if (depth >= MAX_VERSION_BLOCK_DEPTH)
                Fail("VERSIONINFO blocks nested more than " + std::to_string(MAX_VERSION_BLOCK_DEPTH) + " deep");
            Next();
            std::string name = String();
            bool keep = keepStrings;
            if (depth == 0)
                keep = name == "StringFileInfo";
            else if (depth == 1 && keepStrings) {
                // Only the first language block is kept: it gets true and clears the flag, so a
                // second one gets false and its values are parsed but dropped.
                keep = firstStringBlock;
                firstStringBlock = false;
            }
            Begin();
            while (!AtEnd()) {
                if (Peek().kind == TokenKind::End) Fail("BLOCK not closed with END");
                VersionBlock(depth + 1, firstStringBlock, keep);
            }
            End();
        } else if (IsWord(word, "VALUE")) {
            Next();
            std::string key = String();
            // Strings after the key are joined and numbers are dropped. Trailing zero characters
            // go as well, so "1.0\0" is stored as "1.0".
            std::string value;
            while (Accept(",")) {
                if (Peek().kind == TokenKind::String)
                    value += String();
                else
                    Expression();
            }
            while (!value.empty() && value.back() == '\0') value.pop_back();
            // Values in deeper blocks inherit a true keepStrings, so the depth has to be tested
            // too.
            if (keepStrings && depth == 2) script_.version.strings.emplace_back(key, value);
        } else {
            Fail("expected BLOCK or VALUE but found " + Describe(word));
        }
    }

    const std::vector<Token>& t_;
    // Index of the current token, kept below the size of t_ by Next.
    size_t pos_ = 0;
    ResourceScript& script_;
    // Number of Primary calls now active, compared with MAX_EXPRESSION_DEPTH.
    int nesting_ = 0;
};

}  // namespace

// On failure the script in the result may be partly filled, so callers must look at ok first.
ParseResult ParseScript(const PreprocessResult& input, const std::string& sourceName) {
    ParseResult result;
    if (!input.ok) {
        result.ok = false;
        result.error = input.error;
        return result;
    }
    result.script.sourceName = sourceName;
    // Must be set before Run, which appends image paths to this list.
    result.script.dependencies = input.files;
    try {
        Parser(input.tokens, result.script).Run();
    } catch (const Failure& f) {
        result.ok = false;
        result.error = f.diagnostic;
    }
    return result;
}

ParseResult CompileFile(const std::string& path, const std::vector<std::string>& includeDirs) {
    // The part after the last slash: "a/b/app.rc" gives "app.rc", and a path without a slash is
    // used whole.
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    return ParseScript(Preprocess(path, includeDirs), name);
}

}  // namespace zrc
