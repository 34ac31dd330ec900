// The TGA structures the browser relies on (tga_format.h), read from a file
// and checked against its length before anything is believed: the image
// header, and the TGA 2.0 footer with the developer directory and the
// extension area it points at. The reader of the material-coordinates
// record and the export both go through here.
#pragma once

#include <cstdint>
#include <vector>

#include "dropkit/byte_source.h"

struct TgaDirectoryEntry {
    uint16_t tag;
    uint32_t offset;
    uint32_t size;
};

enum class TgaTailKind {
    NO_FOOTER,   // shorter than a footer, or no TGA 2.0 signature
    FOOTER,      // a footer whose structures all fit the file
    DAMAGED,     // a footer whose directory or extension area does not fit
    UNREADABLE,  // the file could not be read
};

struct TgaTail {
    TgaTailKind kind = TgaTailKind::NO_FOOTER;
    uint64_t fileSize = 0;
    uint64_t footerAt = 0;           // where the footer starts (with a footer)
    uint32_t extensionAt = 0;        // 0: no extension area
    uint32_t directoryAt = 0;        // 0: no developer directory
    std::vector<uint8_t> extension;  // the whole extension area
    std::vector<TgaDirectoryEntry> entries;
    int coordinatesEntry = -1;  // index of the first entry of tag 21212
    const char* fault = "";     // what did not fit, for DAMAGED

    // The first entry of tag 21212, or null when there is none.
    const TgaDirectoryEntry* CoordinatesField() const {
        return coordinatesEntry >= 0 ? &entries[size_t(coordinatesEntry)] : nullptr;
    }
    // Offset i (0 colour correction, 1 postage stamp, 2 scan lines) that the
    // extension area holds; 0 when absent or the area is too short for it.
    uint32_t ExtensionTable(int i) const;
};

// Reads and checks the footer and what it points at:
//   - offsets of the directory and the extension area lie after the image
//     header and before the footer, with what they hold wholly before it;
//   - the entry count is not negative and its entries fit before the footer;
//   - the extension area's size counts at least its own size field;
//   - the tables the extension area points at start before the footer;
//   - every developer field lies before the footer; the first field of tag
//     21212 holds a whole record and overlaps neither the header, the
//     directory nor the extension area.
TgaTail ReadTgaTail(ByteSource& file);

// Whether the file starts with a TGA image header that the file can hold:
// image type 1, 2, 3 (colour-mapped, true-colour, grey) or 9, 10, 11 (the
// same run-length encoded), a colour map where the type needs one, a
// nonzero width and height, a pixel size the type allows, and room in the
// file for the id, the colour map and every pixel (for encoded images,
// every run of them). end receives where the pixels end.
bool TgaImageExtent(ByteSource& file, uint64_t& end);
bool IsTgaImage(ByteSource& file);
