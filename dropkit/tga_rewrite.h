// The new content of a TGA file that receives a material-coordinates
// record, planned from the old file without changing it. Four cases:
//
//   A  the directory has a field of tag 21212: its first 52 bytes become
//      the record; nothing else changes.
//   B  a directory without one: from the directory's offset on, the record,
//      the directory with one entry more, the extension area (when there is
//      one) and the footer.
//   C  a footer without a directory: the same from the extension area's
//      offset, or from the footer when there is no extension area.
//   D  no footer: the record, a directory of one entry and a footer are
//      appended.
//
// In B and C, data after the point the tail is rewritten from that a
// developer field or the extension area points at (its colour-correction
// table, postage stamp and scan-line table) is kept: it follows the record,
// in its old order, and the offsets that point at it are moved with it.
// When there is none, the layout is exactly the one above. A file whose
// structures do not fit it, or where the record would go over the pixels,
// is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "dropkit/byte_source.h"
#include "dropkit/tga_format.h"

enum class TgaRewriteOutcome {
    PLANNED,
    NOT_TGA,     // the file does not start with a TGA image
    DAMAGED,     // its TGA 2.0 structures do not fit the file
    UNREADABLE,  // it could not be read
    NO_ROOM,     // the directory is full, or the file would outgrow 32-bit offsets
};

// A piece of the new file: a range of the old one, or new bytes.
struct TgaPiece {
    bool fromOld = false;
    uint64_t at = 0;      // start in the old file (fromOld)
    uint64_t length = 0;  // bytes taken from the old file (fromOld)
    std::vector<uint8_t> bytes;
};

struct TgaRewrite {
    TgaRewriteOutcome outcome = TgaRewriteOutcome::UNREADABLE;
    char layoutCase = 0;  // 'A' to 'D' when planned
    const char* fault = "";
    std::vector<TgaPiece> pieces;  // the new file, in order

    uint64_t NewSize() const;
};

TgaRewrite PlanCoordinatesRewrite(ByteSource& file, const uint8_t (&record)[tga_format::RECORD_SIZE]);

// Hands the new file to sink in order: each new piece whole, each range of
// the old file in blocks of at most 64 KiB read from file. Answers false,
// and stops there, when the old file could not be read or sink answered
// false.
bool CopyPieces(const TgaRewrite& plan, ByteSource& file, const std::function<bool(const uint8_t*, size_t)>& sink);
// The new file in memory, through CopyPieces as the export writes it;
// false when the old one could not be read.
bool BuildRewrite(const TgaRewrite& plan, ByteSource& file, std::vector<uint8_t>& out);
