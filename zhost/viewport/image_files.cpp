#include "zhost/viewport/image_files.h"

#include "winlayer/file_replace.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace zhost {

namespace {

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

FilePtr OpenFile(const std::string& path, const char* mode) {
    return FilePtr(std::fopen(path.c_str(), mode), std::fclose);
}

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->text);
    std::longjmp(err->jump, 1);
}

// Kept apart from LoadJpeg so that nothing with a destructor lives across
// the setjmp.
bool DecodeJpeg(FILE* f, RgbImage& out, std::string& error) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    if (setjmp(err.jump)) {
        error = err.text;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;  // grey photographs come out as RGB too
    jpeg_start_decompress(&info);
    out.Resize(int(info.output_width), int(info.output_height));
    std::vector<uint8_t>& bytes = out.Bytes();
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &bytes[size_t(info.output_scanline) * info.output_width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool DecodePng(FILE* f, RgbImage& out, std::string& error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return error = "out of memory", false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = "damaged PNG data";
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    int w = int(png_get_image_width(png, info)), h = int(png_get_image_height(png, info));
    out.Resize(w, h);
    std::vector<png_bytep> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) rows[size_t(y)] = &out.Bytes()[size_t(y) * size_t(w) * 3];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool EncodePng(FILE* f, const RgbImage& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(image.Width()), png_uint_32(image.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.Height(); ++y) png_write_row(png, &image.Bytes()[size_t(y) * size_t(image.Width()) * 3]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Status LoadImageFile(const std::string& path, RgbImage& out) {
    FilePtr f = OpenFile(path, "rb");
    if (!f) return Status::FileError(path, "cannot be opened");
    unsigned char magic[8] = {};
    size_t got = std::fread(magic, 1, sizeof magic, f.get());
    std::rewind(f.get());
    std::string error;
    bool ok;
    if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
        ok = DecodeJpeg(f.get(), out, error);
    } else if (got == 8 && png_sig_cmp(magic, 0, 8) == 0) {
        ok = DecodePng(f.get(), out, error);
    } else {
        return Status::FileError(path, "is neither a JPEG nor a PNG image");
    }
    if (!ok) {
        out.Resize(0, 0);
        return Status::FileError(path, error);
    }
    return Status::Ok();
}

Status WritePngFile(const std::string& path, const RgbImage& image) {
    if (image.Empty()) return Status::FileError(path, "nothing to write: the picture is empty");
    // Encoded in memory first, then written crash-safely: a failed write
    // keeps what was there and never leaves an empty picture.
    char* encoded = nullptr;
    size_t size = 0;
    FILE* memory = ::open_memstream(&encoded, &size);
    if (!memory) return Status::FileError(path, "out of memory for the PNG");
    bool ok = EncodePng(memory, image);
    ok = std::fclose(memory) == 0 && ok;
    std::string why = ok ? winlayer::ReplaceFileContent(path, encoded, size) : "PNG encoding failed";
    std::free(encoded);
    if (!why.empty()) return Status::FileError(path, "cannot be written: " + why);
    return Status::Ok();
}

}  // namespace zhost
