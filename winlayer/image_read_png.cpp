// PNG files through libpng's simplified API, which keeps its error jumps
// inside the library.
#include <png.h>

#include "winlayer/detail/image_readers.h"

namespace winlayer::detail {

namespace {

// deflate cannot shrink data by more than about 1032 to 1; a little more
// than that, for the smallest rows (one bit a pixel).
uint64_t PixelsAFileCanHold(size_t size, uint64_t width) {
    const uint64_t rowBytes = 1 + (width + 7) / 8;
    const uint64_t rows = (uint64_t(size) * 1100 + 1024) / rowBytes + 1;
    return rows * width;
}

struct ImageGuard {
    png_image* image;
    ~ImageGuard() { png_image_free(image); }
};

}  // namespace

bool ReadPngSize(const unsigned char* bytes, size_t size, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{&image};
    if (!png_image_begin_read_from_memory(&image, bytes, size)) return false;
    width = int(image.width);
    height = int(image.height);
    return true;
}

std::string ReadPng(const unsigned char* bytes, size_t size, const DecodeOptions& options, DecodedImage& out) {
    (void)options;  // reduced afterwards
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{&image};
    if (!png_image_begin_read_from_memory(&image, bytes, size)) return std::string("bad PNG: ") + image.message;
    std::string message = CheckClaimedSize(image.width, image.height, PixelsAFileCanHold(size, image.width));
    if (!message.empty()) return message;
    image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
    std::vector<uint32_t> pixels(size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return std::string("bad PNG: ") + image.message;
    out.width = int(image.width);
    out.height = int(image.height);
    out.pixels = std::move(pixels);
    return "";
}

}  // namespace winlayer::detail
