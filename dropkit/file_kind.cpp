// ClassifyFile: the kind of a file by its extension.
#include "dropkit/file_kind.h"

#include <cstring>

#include "winlayer/image_formats.h"
#include "winlayer/win.h"

namespace {

constexpr const char* SCENE_EXTENSION = "ZTX";

// The browser goes by the short, three-letter extensions of the host's image
// formats (JPG, not JPEG; TIF, not TIFF), pictures it cannot read included.
bool IsImageExtension(const char* extension) {
    for (const winlayer::ImageFormatRow& row : winlayer::ImageFormats())
        for (const char* const* e = row.extensions; *e; ++e)
            if (std::strlen(*e) == 3 && CompareWithoutCase(extension, *e) == 0) return true;
    return false;
}

unsigned char FoldCase(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

}  // namespace

int CompareWithoutCase(const char* a, const char* b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (;; ++p, ++q) {
        unsigned char x = FoldCase(*p), y = FoldCase(*q);
        if (x != y) return x < y ? -1 : 1;
        if (!x) return 0;
    }
}

FileKind ClassifyFile(const char* name, const DWORD* attributes) {
    if (attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY)) return FILE_KIND_FOLDER;
    const char* stop = name;
    while (*stop && *stop != '.') ++stop;
    if (!*stop) return FILE_KIND_OTHER;
    const char* extension = stop + 1;
    if (CompareWithoutCase(extension, SCENE_EXTENSION) == 0) return FILE_KIND_SCENE;
    return IsImageExtension(extension) ? FILE_KIND_IMAGE : FILE_KIND_OTHER;
}
