// What a resource script describes, as the resource compiler reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zrc {

// Where a problem lies; Format() gives "file:line: error: message".
struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;
    std::string Format() const;
};

struct StringEntry {
    unsigned id;
    std::string text;
};

struct ControlEntry {
    int id;
    std::string className;
    std::string text;
    uint32_t style;
    uint32_t exStyle;
    int x, y, cx, cy;
};

struct DialogEntry {
    int id;
    uint32_t style;
    uint32_t exStyle;
    int x, y, cx, cy;
    std::string caption;
    std::string fontName;
    int fontSize = 0;
    std::vector<ControlEntry> controls;
};

enum class ImageType { Bitmap = 1, Cursor = 2, Icon = 3 };

struct ImageEntry {
    int id;
    ImageType type;
    std::string fileName;  // as written
    std::string path;      // resolved
    std::vector<unsigned char> bytes;
};

struct VersionEntry {
    uint16_t fileVersion[4] = {0, 0, 0, 0};
    uint16_t productVersion[4] = {0, 0, 0, 0};
    std::vector<std::pair<std::string, std::string>> strings;
};

struct ResourceScript {
    std::string sourceName;
    std::vector<StringEntry> strings;
    std::vector<DialogEntry> dialogs;
    std::vector<ImageEntry> images;
    bool hasVersion = false;
    VersionEntry version;
    std::vector<std::string> dependencies;  // every file read: scripts, headers, images
};

}  // namespace zrc
