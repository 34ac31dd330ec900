// The parts of a TGA file the browser reads and writes: the 18-byte header
// at the start, and the TGA 2.0 tail (developer fields, developer
// directory, extension area, footer). All numbers are little-endian and
// every offset counts from the start of the file; an offset of 0 means the
// structure is absent.
//
//   header (18 bytes)
//     0 id length (1)   1 colour map type (1)   2 image type (1)
//     3 colour map first index (2)   5 colour map length (2)
//     7 colour map entry bits (1)   8 x origin (2)   10 y origin (2)
//    12 width (2)   14 height (2)   16 pixel bits (1)   17 descriptor (1)
//   then the id text, the colour map and the pixels.
//
//   footer (the last 26 bytes)
//     0 extension-area offset (4)   4 developer-directory offset (4)
//     8 "TRUEVISION-XFILE" (16)    24 '.'   25 0
//
//   developer directory: entry count (2, signed), then per entry
//     0 tag (2)   2 field offset (4)   6 field size (4)
//
//   extension area (495 bytes as the format writes it):
//     0 its size in bytes (2, counting itself)   2 author name (41)
//    43 author comment (324)   367 date and time (12)   379 job name (41)
//   420 job time (6)   426 software name (41)   467 software version (3)
//   470 key colour (4)   474 pixel aspect ratio (4)   478 gamma (4)
//   482 colour-correction table offset (4)   486 postage-stamp offset (4)
//   490 scan-line table offset (4)   494 attributes type (1)
//   An area shorter than 495 bytes is taken to hold no table offsets.
//
// The material-coordinates record is the developer field of tag 21212: the
// 13 values of a coordinate generator, 4 bytes each, in the generator's
// order (values 1, 11 and 13 signed integers, the others IEEE floats).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tga_format {

inline constexpr size_t HEADER_SIZE = 18;
inline constexpr size_t FOOTER_SIZE = 26;
inline constexpr size_t SIGNATURE_AT = 8;
inline constexpr char SIGNATURE[16] = {'T', 'R', 'U', 'E', 'V', 'I', 'S', 'I', 'O', 'N', '-', 'X', 'F', 'I', 'L', 'E'};
inline constexpr size_t SIGNATURE_SIZE = sizeof SIGNATURE;

inline constexpr size_t COUNT_SIZE = 2;
inline constexpr size_t ENTRY_SIZE = 10;

inline constexpr size_t EXTENSION_SIZE_FIELD = 2;
// Offsets inside the extension area of the three tables it may point at.
inline constexpr size_t EXTENSION_TABLE_OFFSETS[3] = {482, 486, 490};
inline constexpr size_t EXTENSION_WITH_TABLES = 495;

inline constexpr uint16_t COORDINATES_TAG = 21212;
inline constexpr size_t COORDINATE_VALUES = 13;
inline constexpr size_t RECORD_SIZE = COORDINATE_VALUES * 4;

inline uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void PutU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

}  // namespace tga_format
