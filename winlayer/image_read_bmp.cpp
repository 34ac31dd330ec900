// BMP files of the common layouts, read straight from the file's bytes row
// by row: the 12-byte core header and the 40, 108 and 124-byte info headers;
// 1, 4 and 8-bit palettes, 16 bits as 5-5-5 or 5-6-5, 24 bits, 32 bits
// with the usual masks; rows bottom up or top down. Everything else (run
// lengths, odd masks, other headers) is left to GraphicsMagick's coder, and
// the pixels here are the ones it gives: 32 bits without masks carry
// alpha, the 40-byte header's masks none, 5 bits scale as it scales them.
#include <algorithm>
#include <cstring>

#include "winlayer/detail/image_readers.h"
#include "winlayer/detail/row_sink.h"

namespace winlayer::detail {

namespace {

uint32_t Le16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Le32(const unsigned char* p) { return Le16(p) | Le16(p + 2) << 16; }

constexpr uint32_t BITS_PLAIN = 0;
constexpr uint32_t BITS_MASKED = 3;

enum class Pixels { Palette, Rgb555, Rgb565, Bgr, Bgrx, Bgra };

struct Layout {
    int width = 0, height = 0;
    bool topDown = false;
    int bits = 0;
    Pixels pixels = Pixels::Bgr;
    size_t paletteAt = 0;
    int paletteEntry = 4;  // bytes an entry: 3 after the core header
    uint32_t paletteCount = 0;
    size_t pixelsAt = 0;
};

// True with the layout filled in, or with a message for a file too short
// for its own header; false for layouts left to the fallback.
bool ReadLayout(const unsigned char* b, size_t size, Layout& layout, std::string& message) {
    if (size < 14 + 16) {
        message = "bad BMP: the file ends inside its header";
        return true;
    }
    const uint32_t headerSize = Le32(b + 14);
    uint32_t compression = BITS_PLAIN, used = 0, masks[4] = {0, 0, 0, 0};
    int32_t width = 0, height = 0;
    uint32_t planes = 0;
    if (headerSize == 12) {
        width = int32_t(Le16(b + 18));
        height = int32_t(Le16(b + 20));
        planes = Le16(b + 22);
        layout.bits = int(Le16(b + 24));
        layout.paletteAt = 26;
        layout.paletteEntry = 3;
        // Sides past 32767 read as negative in the fallback.
        if (width > 32767 || height > 32767) return false;
        if (layout.bits == 16 || layout.bits == 32) return false;
    } else if (headerSize == 40 || headerSize == 108 || headerSize == 124) {
        if (size < 14 + size_t(headerSize)) {
            message = "bad BMP: the file ends inside its header";
            return true;
        }
        width = int32_t(Le32(b + 18));
        height = int32_t(Le32(b + 22));
        planes = Le16(b + 26);
        layout.bits = int(Le16(b + 28));
        compression = Le32(b + 30);
        // The 40-byte header's masks follow it only when it says so: a
        // one-pixel picture without them is 58 bytes in all.
        if (headerSize == 40 && compression == BITS_MASKED && size < 14 + 40 + 12) {
            message = "bad BMP: the file ends inside its header";
            return true;
        }
        used = Le32(b + 46);
        layout.paletteAt = 14 + headerSize;
        if (headerSize > 40 || compression == BITS_MASKED)
            for (int k = 0; k < (headerSize > 40 ? 4 : 3); ++k) masks[k] = Le32(b + 54 + 4 * k);
        if (headerSize == 40 && compression == BITS_MASKED) layout.paletteAt += 12;
    } else {
        return false;
    }
    if (planes != 1 || width <= 0 || height == 0 || height == INT32_MIN) return false;
    layout.width = width;
    layout.topDown = height < 0;
    layout.height = height < 0 ? -height : height;
    const uint32_t alphaMask = masks[3];
    const bool usualRgb = masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF;
    // Unmasked pixels whose larger header still carries masks: the fallback
    // may apply them, so only the usual ones (or none) are read here.
    const bool noMasks = masks[0] == 0 && masks[1] == 0 && masks[2] == 0 && alphaMask == 0;
    const bool usual555 = masks[0] == 0x7C00 && masks[1] == 0x3E0 && masks[2] == 0x1F && alphaMask == 0;
    if (compression == BITS_PLAIN && headerSize > 40 && !noMasks) {
        if (layout.bits == 16 && !usual555) return false;
        if (layout.bits >= 24 && !(usualRgb && (alphaMask == 0 || alphaMask == 0xFF000000u))) return false;
    }
    switch (layout.bits) {
        case 1:
        case 4:
        case 8:
            if (compression != BITS_PLAIN || used > (1u << layout.bits)) return false;
            layout.pixels = Pixels::Palette;
            layout.paletteCount = used ? used : 1u << layout.bits;
            break;
        case 16:
            if (alphaMask != 0) return false;
            if (compression == BITS_PLAIN)
                layout.pixels = Pixels::Rgb555;
            else if (compression == BITS_MASKED && masks[0] == 0x7C00 && masks[1] == 0x3E0 && masks[2] == 0x1F)
                layout.pixels = Pixels::Rgb555;
            else if (compression == BITS_MASKED && masks[0] == 0xF800 && masks[1] == 0x7E0 && masks[2] == 0x1F)
                layout.pixels = Pixels::Rgb565;
            else
                return false;
            break;
        case 24:
            if (compression != BITS_PLAIN) return false;
            layout.pixels = Pixels::Bgr;
            break;
        case 32:
            if (compression == BITS_PLAIN)
                layout.pixels = Pixels::Bgra;
            else if (compression == BITS_MASKED && usualRgb && (alphaMask == 0 || alphaMask == 0xFF000000u))
                layout.pixels = alphaMask ? Pixels::Bgra : Pixels::Bgrx;
            else
                return false;
            break;
        default:
            return false;
    }
    // The pixels where the file header says, after the palette; a file
    // whose pixels overlap its headers is left to the fallback.
    layout.pixelsAt = Le32(b + 10);
    const size_t paletteEnd =
        layout.paletteAt + (layout.pixels == Pixels::Palette ? size_t(layout.paletteCount) * layout.paletteEntry : 0);
    if (layout.pixelsAt < paletteEnd) return false;
    if (paletteEnd > size) message = "bad BMP: the file ends inside its palette";
    return true;
}

// The fallback's scaling of a 5 or 6-bit sample to 8 bits.
uint32_t Scale5(uint32_t v) { return v ? v * 8 - 1 : 0; }
uint32_t Scale6(uint32_t v) { return v ? v * 4 - 1 : 0; }

}  // namespace

std::optional<std::string> ReadBmp(const unsigned char* b, size_t size, const DecodeOptions& options,
                                   DecodedImage& out) {
    Layout layout;
    std::string message;
    if (!ReadLayout(b, size, layout, message)) return std::nullopt;
    if (!message.empty()) return message;
    const int width = layout.width, height = layout.height;
    message = CheckClaimedSize(uint64_t(width), uint64_t(height));
    if (!message.empty()) return message;
    const uint64_t stride = (uint64_t(width) * uint64_t(layout.bits) + 31) / 32 * 4;
    // Every row whole, the last one's padding included, as the fallback
    // reads them.
    if (layout.pixelsAt > size || stride * uint64_t(height) > size - layout.pixelsAt)
        return std::string("bad BMP: the file ends inside its pixels");

    uint32_t palette[256] = {};
    if (layout.pixels == Pixels::Palette)
        for (uint32_t i = 0; i < layout.paletteCount; ++i) {
            const unsigned char* e = b + layout.paletteAt + size_t(i) * size_t(layout.paletteEntry);
            palette[i] = 0xFF000000u | uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0];
        }
    uint32_t scaled5[32], scaled6[64];
    for (uint32_t v = 0; v < 32; ++v) scaled5[v] = Scale5(v);
    for (uint32_t v = 0; v < 64; ++v) scaled6[v] = Scale6(v);

    RowSink sink(width, height, options);
    for (int i = 0; i < height; ++i) {
        const int y = layout.topDown ? i : height - 1 - i;
        const unsigned char* from = b + layout.pixelsAt + size_t(i) * size_t(stride);
        switch (layout.pixels) {
            case Pixels::Bgr:
                sink.AddPacked(y, from, PackedPixels::Bgr);
                continue;
            case Pixels::Bgrx:
                sink.AddPacked(y, from, PackedPixels::Bgrx);
                continue;
            case Pixels::Bgra:
                sink.AddPacked(y, from, PackedPixels::Bgra);
                continue;
            default:
                break;
        }
        uint32_t* to = sink.Row(y);
        if (layout.pixels == Pixels::Palette) {
            const int bits = layout.bits, perByte = 8 / bits;
            const uint32_t mask = (1u << bits) - 1;
            for (int x = 0; x < width; ++x) {
                const uint32_t index = (from[x / perByte] >> (8 - bits * (x % perByte + 1))) & mask;
                if (index >= layout.paletteCount)
                    return "bad BMP: a pixel names colour " + std::to_string(index) + " of a palette of " +
                           std::to_string(layout.paletteCount);
                to[x] = palette[index];
            }
        } else {
            const bool wide = layout.pixels == Pixels::Rgb565;
            for (int x = 0; x < width; ++x) {
                const uint32_t v = Le16(from + 2 * x);
                const uint32_t r = wide ? scaled5[v >> 11] : scaled5[(v >> 10) & 31];
                const uint32_t g = wide ? scaled6[(v >> 5) & 63] : scaled5[(v >> 5) & 31];
                to[x] = 0xFF000000u | r << 16 | g << 8 | scaled5[v & 31];
            }
        }
        sink.RowDone(y);
    }
    sink.Finish(out);
    return std::string();
}

}  // namespace winlayer::detail
