// PNG files through libpng: whole pictures through its simplified API,
// which keeps its error jumps inside the library; reduced ones row by row,
// where only plain C data lives across the jump.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "winlayer/detail/image_readers.h"
#include "winlayer/image_reduce.h"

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

struct MemoryReader {
    const unsigned char* bytes;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep into, size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->at) png_error(png, "the file ends early");
    std::memcpy(into, reader->bytes + reader->at, length);
    reader->at += length;
}

void StoreError(png_structp png, png_const_charp text) {
    auto* message = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(message, 200, "%s", text);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

enum class RowRead { DONE, FAILED, NOT_PLAIN };

// Feeds the rows into the reducer when the file is plain enough that the
// simplified API would give the same pixels: 8 bits or fewer a sample, not
// interlaced, no gamma other than sRGB's. row holds width words.
RowRead ReadRows(const unsigned char* bytes, size_t size, RowReducer* reducer, uint32_t* row, png_uint_32 width,
                 png_uint_32 height, char* message) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, message, StoreError, IgnoreWarning);
    if (!png) return RowRead::FAILED;
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{bytes, size, 0};
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return RowRead::FAILED;
    }
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_read_info(png, info);
    int gammaFixed = 0;
    const bool srgbGamma = !png_get_gAMA_fixed(png, info, &gammaFixed) || png_get_valid(png, info, PNG_INFO_sRGB) ||
                           (gammaFixed >= 45000 && gammaFixed <= 46000);
    if (png_get_image_width(png, info) != width || png_get_image_height(png, info) != height ||
        png_get_bit_depth(png, info) > 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || !srgbGamma) {
        png_destroy_read_struct(&png, &info, nullptr);
        return RowRead::NOT_PLAIN;
    }
    // Palettes, fewer than 8 bits and a transparent colour become 8-bit
    // grey, grey and alpha, colour, or colour and alpha samples, which the
    // reducer takes as they are.
    png_set_expand(png);
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    if (png_get_bit_depth(png, info) != 8 || channels < 1 || channels > 4 ||
        png_get_rowbytes(png, info) != size_t(width) * size_t(channels))
        png_error(png, "unexpected row layout");
    auto* bytesRow = reinterpret_cast<png_bytep>(row);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, bytesRow, nullptr);
        reducer->AddRow(int(y), bytesRow, channels);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return RowRead::DONE;
}

}  // namespace

std::string ReadPng(const unsigned char* bytes, size_t size, const DecodeOptions& options, DecodedImage& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{&image};
    if (!png_image_begin_read_from_memory(&image, bytes, size)) return std::string("bad PNG: ") + image.message;
    std::string message = CheckClaimedSize(image.width, image.height, PixelsAFileCanHold(size, image.width));
    if (!message.empty()) return message;
    RowReducer reducer(int(image.width), int(image.height), options.wantWidth, options.wantHeight);
    if (reducer.Reduces()) {
        std::vector<uint32_t> row(image.width);
        char text[200] = "damaged data";
        const RowRead read = ReadRows(bytes, size, &reducer, row.data(), image.width, image.height, text);
        if (read == RowRead::FAILED) return std::string("bad PNG: ") + text;
        if (read == RowRead::DONE) {
            reducer.Finish(out);
            return "";
        }
    }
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
