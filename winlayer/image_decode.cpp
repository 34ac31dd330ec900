// PNG (through libpng) and BMP decoding into 32-bit pixels.
#include "winlayer/detail/image_decode.h"

#include <png.h>

#include <cstring>

namespace winlayer {
namespace {

// Turns a complete in-memory PNG or BMP file into opaque or alpha-carrying 0xAARRGGBB pixels, rows
// top down. DecodeImage empties the result, tells the two formats apart by their first bytes and
// hands over to one decoder. PNG goes through libpng's two-step simplified API, while BMP is
// parsed by hand with Le32 and Le16. An empty string means success, and on any failure the caller
// is left with an empty picture.
std::string DecodePng(const unsigned char* bytes, size_t size, DecodedImage& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) return std::string("bad PNG: ") + image.message;
    image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        std::string message = std::string("bad PNG: ") + image.message;
        png_image_free(&image);
        out = DecodedImage{};
        return message;
    }
    return "";
}

// The top byte is widened to unsigned before its shift, since a value of 128 or more would not fit
// a signed int at bit 24.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// All header checks come before the first write to out, so a rejected file leaves it as
// DecodeImage emptied it.
std::string DecodeBmp(const unsigned char* bytes, size_t size, DecodedImage& out) {
    if (size < 54) return "BMP file too short";
    uint32_t dataOffset = Le32(bytes + 10);
    uint32_t headerSize = Le32(bytes + 14);
    int32_t width = static_cast<int32_t>(Le32(bytes + 18));
    int32_t height = static_cast<int32_t>(Le32(bytes + 22));
    int bits = Le16(bytes + 28);
    uint32_t compression = Le32(bytes + 30);
    uint32_t colours = Le32(bytes + 46);
    // Bounding the height below as well as above lets a negative one be negated further down
    // without overflow.
    if (width <= 0 || height == 0 || width > 16384 || height > 16384 || height < -16384) return "BMP size out of range";
    if (compression != 0 && !(compression == 3 && bits == 32)) return "compressed BMP not supported";
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return "BMP depth not supported";
    bool topDown = height < 0;
    if (topDown) height = -height;
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, rounded up to 4
    // words, 16 bytes.
    size_t rowBytes = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    // The offset is compared first so that the subtraction cannot wrap.
    if (dataOffset > size || rowBytes * height > size - dataOffset) return "BMP pixel data truncated";
    if (bits <= 8 && colours == 0) colours = 1u << bits;
    // In 64 bits: a header may claim sizes whose 32-bit sum wraps around.
    const uint64_t paletteAt = 14 + static_cast<uint64_t>(headerSize);
    if (bits <= 8 && paletteAt + static_cast<uint64_t>(colours) * 4 > size) return "BMP palette truncated";
    const unsigned char* palette = bits <= 8 ? bytes + paletteAt : nullptr;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        // A positive height means the bottom row is stored first: with 3 rows, y = 0 reads stored
        // row 2.
        const unsigned char* row = bytes + dataOffset + rowBytes * (topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            uint32_t argb;
            if (bits == 24 || bits == 32) {
                const unsigned char* p = row + x * (bits / 8);
                argb = 0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0];
            } else {
                // The leftmost pixel sits in the highest bits: at 4 bits, byte 0x2F gives index 2,
                // then 15.
                int index = bits == 8   ? row[x]
                            : bits == 4 ? (row[x / 2] >> ((1 - x % 2) * 4)) & 15
                                        : (row[x / 8] >> (7 - x % 8)) & 1;
                // Pixels may name entries past a short palette; entry 0 keeps the read inside the
                // range checked above.
                if (static_cast<uint32_t>(index) >= colours) index = 0;
                const unsigned char* p = palette + index * 4;
                argb = 0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0];
            }
            out.pixels[static_cast<size_t>(y) * width + x] = argb;
        }
    }
    return "";
}

}  // namespace

std::string DecodeImage(const unsigned char* bytes, size_t size, DecodedImage& out) {
    out = DecodedImage{};
    // Guarantees the bytes that the signature tests below read.
    if (!bytes || size < 8) return "image file too short";
    if (std::memcmp(bytes, "\x89PNG", 4) == 0) return DecodePng(bytes, size, out);
    if (bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes, size, out);
    return "unknown image format (PNG or BMP expected)";
}

}  // namespace winlayer
