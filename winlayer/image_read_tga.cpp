// TGA files of the common layouts, read straight from the file's bytes row
// by row: true colour at 15, 16, 24 and 32 bits, grey at 8 bits and 8-bit
// colour maps of 15, 16 or 24-bit entries, each raw or run-length packed;
// the ID field and a colour map skipped; rows from the bottom or the top,
// from the left or the right. Everything else is left to GraphicsMagick's
// coder, and the pixels here are the ones it gives: 32 bits carry alpha
// whatever the descriptor says, 15 and 16 bits their top bit when the
// descriptor counts alpha bits.
#include <algorithm>
#include <cstring>

#include "winlayer/detail/image_readers.h"
#include "winlayer/detail/row_sink.h"

namespace winlayer::detail {

namespace {

uint32_t Le16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }

constexpr int HEADER = 18;

enum class Kind { Mapped, True, Grey };

struct Layout {
    int width = 0, height = 0;
    Kind kind = Kind::True;
    bool packed = false;  // run-length
    int bytes = 0;        // a pixel (an index for a colour map)
    bool alpha = false;   // 15 and 16 bits: the top bit is alpha
    bool topDown = false, rightToLeft = false;
    size_t mapAt = 0;
    uint32_t mapCount = 0;
    int mapBits = 0;
    size_t pixelsAt = 0;
};

// False for layouts left to the fallback.
bool ReadLayout(const unsigned char* b, size_t size, Layout& layout) {
    if (size < HEADER) return false;
    const uint32_t idLength = b[0], mapType = b[1], type = b[2];
    const uint32_t mapFirst = Le16(b + 3), mapCount = Le16(b + 5), mapBits = b[7];
    const uint32_t bits = b[16], descriptor = b[17];
    layout.width = int(Le16(b + 12));
    layout.height = int(Le16(b + 14));
    if (layout.width == 0 || layout.height == 0 || mapType > 1 || (descriptor & 0xC0) != 0) return false;
    layout.packed = type >= 9;
    switch (type) {
        case 1:
        case 9:
            if (mapType != 1 || bits != 8 || mapFirst != 0 || mapCount == 0) return false;
            // The fallback reads no 32-bit entries, nor alpha in 16-bit ones.
            if (mapBits != 24 && !((mapBits == 15 || mapBits == 16) && (descriptor & 15) == 0)) return false;
            layout.kind = Kind::Mapped;
            break;
        case 2:
        case 10:
            if (bits != 15 && bits != 16 && bits != 24 && bits != 32) return false;
            layout.kind = Kind::True;
            break;
        case 3:
        case 11:
            if (bits != 8) return false;
            layout.kind = Kind::Grey;
            break;
        default:
            return false;
    }
    layout.bytes = int(bits + 7) / 8;
    layout.alpha = (bits == 15 || bits == 16) && (descriptor & 15) != 0;
    layout.topDown = (descriptor & 0x20) != 0;
    layout.rightToLeft = (descriptor & 0x10) != 0;
    layout.mapAt = HEADER + size_t(idLength);
    layout.mapCount = mapCount;
    layout.mapBits = int(mapBits);
    // A colour map is skipped in a file of another kind too.
    layout.pixelsAt = layout.mapAt + (mapType == 1 ? size_t(mapCount) * ((mapBits + 7) / 8) : 0);
    return true;
}

// 5 bits to 8 as the fallback scales them.
uint32_t Scale5(uint32_t v) { return (v << 3) | (v >> 2); }

uint32_t From16(uint32_t v, bool alpha) {
    const uint32_t a = !alpha || (v & 0x8000) ? 255u : 0u;
    return a << 24 | Scale5((v >> 10) & 31) << 16 | Scale5((v >> 5) & 31) << 8 | Scale5(v & 31);
}

// Unpacks run-length packets into rows; a packet may run on into the
// next row, and one that runs past the last row ends the picture.
class Unpacker {
public:
    Unpacker(const unsigned char* at, const unsigned char* end, int bytes) : at(at), end(end), bytes(bytes) {}
    // False when the file ends first.
    bool Fill(unsigned char* row, int pixels) {
        while (pixels > 0) {
            if (left == 0) {
                if (at >= end) return false;
                const unsigned char head = *at++;
                left = (head & 0x7F) + 1;
                repeat = (head & 0x80) != 0;
                if (repeat) {
                    if (size_t(end - at) < size_t(bytes)) return false;
                    std::memcpy(value, at, size_t(bytes));
                    at += bytes;
                }
            }
            const int n = std::min(left, pixels);
            if (repeat) {
                for (int k = 0; k < n; ++k, row += bytes) std::memcpy(row, value, size_t(bytes));
            } else {
                const size_t length = size_t(n) * size_t(bytes);
                if (size_t(end - at) < length) return false;
                std::memcpy(row, at, length);
                at += length;
                row += length;
            }
            left -= n;
            pixels -= n;
        }
        return true;
    }

private:
    const unsigned char* at;
    const unsigned char* end;
    int bytes;
    int left = 0;
    bool repeat = false;
    unsigned char value[4] = {};
};

void Mirror(unsigned char* row, int width, int bytes) {
    for (int l = 0, r = width - 1; l < r; ++l, --r)
        for (int k = 0; k < bytes; ++k) std::swap(row[size_t(l) * bytes + k], row[size_t(r) * bytes + k]);
}

}  // namespace

std::optional<std::string> ReadTga(const unsigned char* b, size_t size, const DecodeOptions& options,
                                   DecodedImage& out) {
    // No signature to tell a TGA by: a file of its name too short for the
    // header is a damaged one.
    if (size < HEADER) return std::string("bad TGA: the file ends inside its header");
    Layout layout;
    if (!ReadLayout(b, size, layout)) return std::nullopt;
    const int width = layout.width, height = layout.height, bytes = layout.bytes;
    if (layout.pixelsAt > size) return std::string("bad TGA: the file ends inside its header");
    const uint64_t data = size - layout.pixelsAt;
    // A raw file holds its pixels whole; a packet of a pixel's bytes and
    // one more holds at most 128.
    const uint64_t holds =
        layout.packed ? (data + uint64_t(bytes)) / uint64_t(bytes + 1) * 128 : data / uint64_t(bytes);
    std::string message = CheckClaimedSize(uint64_t(width), uint64_t(height));
    if (!message.empty()) return message;
    if (uint64_t(width) * uint64_t(height) > holds) return std::string("bad TGA: the file ends inside its pixels");

    uint32_t map[256] = {};
    if (layout.kind == Kind::Mapped) {
        const int entry = (layout.mapBits + 7) / 8;
        for (uint32_t i = 0; i < std::min<uint32_t>(layout.mapCount, 256); ++i) {
            const unsigned char* e = b + layout.mapAt + size_t(i) * size_t(entry);
            map[i] =
                entry == 3 ? 0xFF000000u | uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0] : From16(Le16(e), false);
        }
    }

    RowSink sink(width, height, options);
    std::vector<unsigned char> row;
    if (layout.packed || layout.rightToLeft) row.resize(size_t(width) * size_t(bytes));
    Unpacker unpacker(b + layout.pixelsAt, b + size, bytes);
    const size_t rowBytes = size_t(width) * size_t(bytes);
    for (int i = 0; i < height; ++i) {
        const int y = layout.topDown ? i : height - 1 - i;
        const unsigned char* from = b + layout.pixelsAt + size_t(i) * rowBytes;
        if (layout.packed) {
            // A run past the end is cut off there, as the fallback does;
            // a file that ends early is damaged.
            if (!unpacker.Fill(row.data(), width)) return std::string("bad TGA: the file ends inside its pixels");
            from = row.data();
        } else if (layout.rightToLeft) {
            std::memcpy(row.data(), from, rowBytes);
            from = row.data();
        }
        if (layout.rightToLeft) Mirror(row.data(), width, bytes);
        if (layout.kind == Kind::True && bytes >= 3) {
            sink.AddPacked(y, from, bytes == 3 ? PackedPixels::Bgr : PackedPixels::Bgra);
            continue;
        }
        uint32_t* to = sink.Row(y);
        if (layout.kind == Kind::Grey) {
            for (int x = 0; x < width; ++x) to[x] = 0xFF000000u | uint32_t(from[x]) * 0x010101u;
        } else if (layout.kind == Kind::Mapped) {
            for (int x = 0; x < width; ++x) {
                if (from[x] >= layout.mapCount)
                    return "bad TGA: a pixel names colour " + std::to_string(from[x]) + " of a map of " +
                           std::to_string(layout.mapCount);
                to[x] = map[from[x]];
            }
        } else {
            for (int x = 0; x < width; ++x) to[x] = From16(Le16(from + 2 * x), layout.alpha);
        }
        sink.RowDone(y);
    }
    sink.Finish(out);
    return std::string();
}

}  // namespace winlayer::detail
