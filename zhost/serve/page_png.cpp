/*
 * Encodes packed RGB rows into a PNG held in a string. libpng passes its output piece by piece to
 * Append, which adds it to the caller's string, and reports errors by a jump back to the setjmp,
 * where the structures are freed and the string is emptied.
 */
#include "zhost/serve/page_png.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <vector>

namespace zhost {

namespace {

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// Memory needs no flushing, but a null pointer would make libpng fall back to its stdio flush,
// with a string in place of a FILE.
void Flush(png_structp) {}

}  // namespace

bool EncodePagePng(const uint8_t* rgb, int width, int height, std::string& out) {
    out.clear();
    if (!rgb || width <= 0 || height <= 0) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Built before the setjmp, so a jump back does not skip its construction and its destructor
    // still runs on the failure path.
    std::vector<png_const_bytep> rows(static_cast<size_t>(height));
    // Widened before multiplying, as the product of large dimensions can exceed an int.
    for (int y = 0; y < height; ++y) rows[size_t(y)] = rgb + size_t(y) * size_t(width) * 3;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return false;
    }
    png_set_write_fn(png, &out, Append, Flush);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), png_uint_32(height));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace zhost
