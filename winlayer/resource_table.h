// Layout of a module's compiled resources.
//
// The resource compiler (tools/zrc) turns a resource script into static
// instances of these records and one accessor with C linkage,
// ZT_RESOURCE_TABLE_SYMBOL, that the host looks up in a loaded plug-in.
// Everything is plain data: strings are NUL-terminated, counts give the
// lengths of the arrays, positions and sizes are in dialog units.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int RESOURCE_TABLE_FORMAT = 1;
#define ZT_RESOURCE_TABLE_SYMBOL "ZtResourceTable"

struct StringResource {
    unsigned id;
    const char* text;
};

struct DialogControlTemplate {
    int id;                 // -1 for controls without an id (IDC_STATIC)
    const char* className;  // "Button", "Static", "ListBox", "Edit" or a registered class
    const char* text;
    uint32_t style;  // includes WS_CHILD and, unless removed, WS_VISIBLE
    uint32_t exStyle;
    int x, y, cx, cy;
};

struct DialogTemplate {
    int id;
    uint32_t style;
    uint32_t exStyle;
    int x, y, cx, cy;
    const char* caption;
    const char* fontName;  // "" when the script gives no FONT
    int fontSize;          // points; 0 when the script gives no FONT
    const DialogControlTemplate* controls;
    int controlCount;
};

enum class ImageKind : int { Bitmap = 1, Cursor = 2, Icon = 3 };

// The bytes of an image file (PNG) named by the script.
struct ImageResource {
    int id;
    ImageKind kind;
    const char* fileName;  // as written in the script, for messages
    const unsigned char* bytes;
    size_t size;
};

struct VersionString {
    const char* key;
    const char* value;
};

struct VersionResource {
    uint16_t fileVersion[4];
    uint16_t productVersion[4];
    const VersionString* strings;  // of the first StringFileInfo block
    int stringCount;
};

struct ResourceTable {
    int format;  // RESOURCE_TABLE_FORMAT
    const char* sourceName;
    const StringResource* strings;
    int stringCount;
    const DialogTemplate* dialogs;
    int dialogCount;
    const ImageResource* images;
    int imageCount;
    const VersionResource* version;  // null without VERSIONINFO
};

using ResourceTableAccessor = const ResourceTable* (*)();
