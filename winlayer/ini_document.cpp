// Parsing and editing of initialisation files.
#include "winlayer/ini_document.h"

#include <strings.h>

namespace winlayer {
namespace {

// Only spaces and tabs count as blanks, so a carriage return or other control byte stays. Text of
// nothing but blanks has no first non-blank and gives an empty string.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The sizes are compared first because strncasecmp looks at a.size() characters only and would
// take "Key" for "KeyName".
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// The raw text is kept whatever the line turns out to be, since Serialize writes raw and never
// rebuilds a line from name and value. "  Size = 10 " gives the name "Size" and the value "10",
// with its blanks still in raw.
IniDocument::Line IniDocument::ParseLine(const std::string& raw) {
    Line line{Kind::Other, raw, "", ""};
    std::string t = Trim(raw);
    if (t.empty() || t[0] == ';') return line;
    if (t[0] == '[') {
        size_t close = t.find(']');
        line.kind = Kind::Section;
        // The name starts after the bracket, hence close - 1 characters: in "[Fonts]" close is 6
        // and five are taken. Without a "]" the rest of the line is the name.
        line.name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        return line;
    }
    // The first "=" splits the line, so a value may hold more of them: "a=b=c" is key "a" with
    // value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string::npos) return line;
    line.kind = Kind::Key;
    line.name = Trim(t.substr(0, eq));
    // A damaged file may hold a NUL byte (the calls hand values out as C
    // strings) or a lone carriage return (which no value may be written
    // with) inside a line: either ends the value, before blanks are trimmed,
    // so what a caller reads it can write back and read again the same.
    std::string value = t.substr(eq + 1);
    // The length 2 is needed: built from the literal alone, the set would end at its leading NUL
    // and be empty.
    line.value = Trim(value.substr(0, value.find_first_of(std::string("\0\r", 2))));
    return line;
}

IniDocument IniDocument::Parse(const std::string& bytes) {
    IniDocument doc;
    size_t crlf = bytes.find("\r\n"), lf = bytes.find('\n');
    // The first line ending decides for the whole document: with "a\r\nb" crlf is 1 and lf is 2,
    // so "\r\n" is used. Without any line feed the default stays.
    if (lf != std::string::npos) doc.newline_ = (crlf != std::string::npos && crlf + 1 == lf) ? "\r\n" : "\n";
    // Empty input counts as ended, so that the first lines Set adds get a final line ending.
    doc.finalNewline_ = bytes.empty() || bytes.back() == '\n';
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        std::string raw = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        doc.lines_.push_back(ParseLine(raw));
        // Text that ends in a line feed leaves by the loop condition instead, so no empty line is
        // added after it.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return doc;
}

// A header owns itself, which lets Set find a section without keys. The lines ";x", "[A]", "k=1",
// "[B]" give -1, 1, 1, 3. The indexes hold only until lines_ changes, so each caller works them
// out anew.
std::vector<int> IniDocument::SectionOfLines() const {
    std::vector<int> owner(lines_.size(), -1);
    int current = -1;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section) current = static_cast<int>(i);
        owner[i] = current;
    }
    return owner;
}

// When nothing matches, value is left untouched and the caller supplies its own default.
bool IniDocument::Get(const std::string& section, const std::string& key, std::string& value) const {
    std::vector<int> owner = SectionOfLines();
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Key || owner[i] < 0) continue;
        if (SameName(lines_[owner[i]].name, section) && SameName(lines_[i].name, key)) {
            value = lines_[i].value;
            return true;
        }
    }
    return false;
}

// One pass looks for the key in every section of the name and notes where it would go in the
// first. Inserting waits for the end of the loop, because a later section of the same name may
// already hold the key.
void IniDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    std::string s = Trim(section), k = Trim(key), v = Trim(value);
    std::vector<int> owner = SectionOfLines();
    int firstHeader = -1, insertAt = -1;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (owner[i] < 0 || !SameName(lines_[owner[i]].name, s)) continue;
        if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, k)) {
            // The key keeps the spelling the file gave it, while blanks around its "=" go.
            lines_[i] = Line{Kind::Key, lines_[i].name + "=" + v, lines_[i].name, v};
            return;
        }
        // Blank lines and comments do not move insertAt, so a new key lands above those that end
        // the section: for "[A]", "k=1", "", "[B]" it goes in at 2.
        if (firstHeader < 0) firstHeader = owner[i];
        // After the last key (or the header) of the first such section.
        if (owner[i] == firstHeader && (lines_[i].kind == Kind::Key || lines_[i].kind == Kind::Section))
            insertAt = static_cast<int>(i) + 1;
    }
    Line line{Kind::Key, k + "=" + v, k, v};
    if (insertAt >= 0) {
        lines_.insert(lines_.begin() + insertAt, line);
        return;
    }
    // A last line without its line ending ends here.
    finalNewline_ = true;
    lines_.push_back(Line{Kind::Section, "[" + s + "]", s, ""});
    lines_.push_back(line);
}

// The first match in file order goes, the one Get reads; a later duplicate then becomes the one
// Get finds. The loop must end after the erase, as owner no longer fits lines_.
void IniDocument::DeleteKey(const std::string& section, const std::string& key) {
    std::vector<int> owner = SectionOfLines();
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Key && owner[i] >= 0 && SameName(lines_[owner[i]].name, section) &&
            SameName(lines_[i].name, key)) {
            lines_.erase(lines_.begin() + i);
            return;
        }
    }
}

// Every section of the name is emptied, comments and blank lines included. The kept lines go to a
// second list so that owner's indexes stay right during the loop.
void IniDocument::EmptySection(const std::string& section) {
    std::vector<int> owner = SectionOfLines();
    std::vector<Line> kept;
    for (size_t i = 0; i < lines_.size(); ++i) {
        bool inside = owner[i] >= 0 && lines_[i].kind != Kind::Section && SameName(lines_[owner[i]].name, section);
        if (!inside) kept.push_back(lines_[i]);
    }
    lines_ = std::move(kept);
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> out;
    for (const Line& l : lines_) {
        if (l.kind != Kind::Section) continue;
        bool seen = false;
        for (const std::string& n : out) seen = seen || SameName(n, l.name);
        if (!seen) out.push_back(l.name);
    }
    return out;
}

// Sections of the same name are merged in file order, as Get searches them, so the spelling listed
// is that of the key Get would read.
std::vector<std::string> IniDocument::KeyNames(const std::string& section) const {
    std::vector<int> owner = SectionOfLines();
    std::vector<std::string> out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Key || owner[i] < 0 || !SameName(lines_[owner[i]].name, section)) continue;
        bool seen = false;
        for (const std::string& n : out) seen = seen || SameName(n, lines_[i].name);
        if (!seen) out.push_back(lines_[i].name);
    }
    return out;
}

// finalNewline_ decides about the last line alone, so a file that came without a final line ending
// is written back without one.
std::string IniDocument::Serialize() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i].raw;
        if (i + 1 < lines_.size() || finalNewline_) out += newline_;
    }
    return out;
}

}  // namespace winlayer
