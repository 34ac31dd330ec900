// An initialisation file in memory: sections in square brackets, key=value
// lines. Section and key names are compared without regard to (ASCII) case;
// blanks around names and values are not part of them; lines starting with
// ';' are comments; other lines are kept as they are. Any bytes parse:
// lines without '=' or outside every section are kept but never read.
//
// Lookups go through every section of the name in file order and take the
// first key that matches. Edits keep all other lines byte for byte.
#pragma once

#include <string>
#include <vector>

namespace winlayer {

class IniDocument {
public:
    static IniDocument Parse(const std::string& bytes);

    bool Get(const std::string& section, const std::string& key, std::string& value) const;
    // Replaces the first such key or adds it at the end of the first such
    // section, or adds the section at the end of the file.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    void DeleteKey(const std::string& section, const std::string& key);
    // Removes every line of the section but keeps its header.
    void EmptySection(const std::string& section);
    std::vector<std::string> SectionNames() const;  // each name once, as first written
    std::vector<std::string> KeyNames(const std::string& section) const;
    std::string Serialize() const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        Kind kind;
        std::string raw;  // without the line ending
        std::string name;
        std::string value;
    };
    static Line ParseLine(const std::string& raw);
    // Index of the line's section header, -1 before any section.
    std::vector<int> SectionOfLines() const;

    std::vector<Line> lines_;
    std::string newline_ = "\r\n";
    bool finalNewline_ = true;
};

}  // namespace winlayer
