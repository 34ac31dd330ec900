/*
 * Draws one test pattern and encodes it in seven file formats, then can overwrite the size a
 * finished file declares. Every encoder takes its colours from PatternPixel, either directly or
 * through PatternRgb's packed rows, so decoded results can be checked against the same function.
 * PNG and BMP go through winlayer's encoders, JPEG, GIF and TIFF through their libraries, and TGA
 * and Sun raster are laid out by hand with the byte-order helpers. ClaimSize patches bytes in
 * place with those helpers and leaves the pixel data as it was. AllMakers ties each format to its
 * encoder for tests that loop over them.
 */
#include "image_fixtures.h"

#include <gif_lib.h>
#include <tiffio.h>
#include <unistd.h>
#include <zlib.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>

namespace fixtures {

namespace {

// Packed R, G, B rows from the top down with no padding; the pattern's top byte is dropped.
std::vector<uint8_t> PatternRgb(int width, int height) {
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = PatternPixel(x, y);
            uint8_t* d = &rgb[(size_t(y) * width + x) * 3];
            d[0] = uint8_t(p >> 16);
            d[1] = uint8_t(p >> 8);
            d[2] = uint8_t(p);
        }
    return rgb;
}

// Stores only the low 16 bits, low byte first: 437 (0x01B5) becomes B5 01. The caller must make
// sure that at + 1 is inside the buffer.
void Le16(Bytes& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void Le32(Bytes& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = uint8_t(v >> (8 * k));
}
void Be32(Bytes& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = uint8_t(v >> (24 - 8 * k));
}

}  // namespace

uint32_t PatternPixel(int x, int y) {
    // Few distinct colours, so the GIF palette holds them all.
    static const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF808080u};
    // Blocks of 4x4 pixels share a colour, and each block row shifts the sequence by two. Pixel
    // (9, 5) gives 2 + 2 * 1 = 4, which is black.
    return colours[size_t(x / 4 + 2 * (y / 4)) % 6];
}

Bytes MakePng(int width, int height) {
    Bytes file;
    std::vector<uint8_t> rgb = PatternRgb(width, height);
    // The encoder returns an error text, so an empty result means success.
    if (!winlayer::EncodePng(rgb.data(), width, height, file).empty()) throw std::runtime_error("png");
    return file;
}

Bytes MakeBmp(int width, int height) {
    Bytes file;
    std::vector<uint8_t> rgb = PatternRgb(width, height);
    if (!winlayer::EncodeBmp24(rgb.data(), width, height, file).empty()) throw std::runtime_error("bmp");
    return file;
}

Bytes MakeJpeg(int width, int height) {
    std::vector<uint8_t> rgb = PatternRgb(width, height);
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The standard error handler ends the process on a fatal error, so no failure returns to this
    // function.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer and zero size, libjpeg allocates the output itself and the caller has to
    // free it.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = unsigned(width);
    info.image_height = unsigned(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it must be set before this call.
    jpeg_set_defaults(&info);
    // Forcing baseline tables keeps the frame header marker at FF C0, the one ClaimSize looks for.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &rgb[size_t(info.next_scanline) * width * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Flushes the last bytes and sets out and size to their final values, so the copy must come
    // after it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes file(out, out + size);
    std::free(out);
    return file;
}

namespace {
// giflib's output callback: UserData is the Bytes pointer given to EGifOpen. Returning count tells
// giflib that everything was written.
int GifWrite(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}
}  // namespace

Bytes MakeGif(int width, int height) {
    Bytes file;
    int error = 0;
    GifFileType* gif = EGifOpen(&file, GifWrite, &error);
    GifColorType colours[8] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {128, 128, 128}};
    // A GIF colour map needs a power of two entries, so the six colours are padded to eight with
    // zeros.
    ColorMapObject* map = GifMakeMapObject(8, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 3, 0, map);
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t p = PatternPixel(x, y);
            // Searches just the six real entries; the padding is black too and would otherwise win
            // over index 4.
            for (int i = 0; i < 6; ++i)
                if ((0xFF000000u | (uint32_t(colours[i].Red) << 16) | (uint32_t(colours[i].Green) << 8) |
                     colours[i].Blue) == p)
                    line[size_t(x)] = GifPixelType(i);
        }
        EGifPutLine(gif, line.data(), width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return file;
}

Bytes MakeTiff(int width, int height) {
    // libtiff writes to a file; the fixture is its bytes.
    const std::string path = TempPath("fixture.tif");
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    // One strip holds the whole picture.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(height));
    std::vector<uint8_t> rgb = PatternRgb(width, height);
    for (int y = 0; y < height; ++y) TIFFWriteScanline(tif, &rgb[size_t(y) * width * 3], uint32_t(y), 0);
    // Closing writes out the directory and any buffered data, so the file can be read back only
    // after this.
    TIFFClose(tif);
    FILE* f = std::fopen(path.c_str(), "rb");
    Bytes file;
    // An int, so that a 0xFF byte stays distinct from EOF.
    int c;
    while ((c = std::fgetc(f)) != EOF) file.push_back(uint8_t(c));
    std::fclose(f);
    std::remove(path.c_str());
    return file;
}

Bytes MakeTga(int width, int height) {
    // Uncompressed true colour, rows top down (descriptor bit 5).
    Bytes file(18 + size_t(width) * height * 3, 0);
    file[2] = 2;
    Le16(file, 12, uint32_t(width));
    Le16(file, 14, uint32_t(height));
    file[16] = 24;
    file[17] = 0x20;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = PatternPixel(x, y);
            uint8_t* d = &file[18 + (size_t(y) * width + x) * 3];
            d[0] = uint8_t(p);
            d[1] = uint8_t(p >> 8);
            d[2] = uint8_t(p >> 16);
        }
    return file;
}

Bytes MakeSunRaster(int width, int height) {
    // 24 bits, standard type (B, G, R), rows padded to 16 bits.
    const size_t row = (size_t(width) * 3 + 1) & ~size_t(1);
    // The header is eight 32-bit words; the last two stay zero because there is no colour map. A
    // width of 5 gives rows of 15 bytes padded to 16, while a width of 4 needs no padding at 12.
    Bytes file(32 + row * height, 0);
    Be32(file, 0, 0x59A66A95u);
    Be32(file, 4, uint32_t(width));
    Be32(file, 8, uint32_t(height));
    Be32(file, 12, 24);
    Be32(file, 16, uint32_t(row * height));
    Be32(file, 20, 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = PatternPixel(x, y);
            uint8_t* d = &file[32 + row * y + size_t(x) * 3];
            d[0] = uint8_t(p);
            d[1] = uint8_t(p >> 8);
            d[2] = uint8_t(p >> 16);
        }
    return file;
}

void ClaimSize(winlayer::ImageFormat format, Bytes& file, uint32_t width, uint32_t height) {
    using winlayer::ImageFormat;
    switch (format) {
        case ImageFormat::Png: {
            Be32(file, 16, width);
            Be32(file, 20, height);
            // The checksum covers the chunk type and its 13 data bytes, offsets 12 to 28, so it
            // must be computed after both sizes are written.
            Be32(file, 29, uint32_t(crc32(0, &file[12], 17)));
            break;
        }
        case ImageFormat::Bmp:
            Le32(file, 18, width);
            Le32(file, 22, height);
            break;
        case ImageFormat::Jpeg:
            // The frame header: FF C0, length, precision, height, width.
            for (size_t i = 2; i + 8 < file.size(); ++i)
                if (file[i] == 0xFF && file[i + 1] == 0xC0) {
                    // The fields hold 16 bits, so a claim of 70000 is stored as 4464.
                    file[i + 5] = uint8_t(height >> 8), file[i + 6] = uint8_t(height);
                    file[i + 7] = uint8_t(width >> 8), file[i + 8] = uint8_t(width);
                    break;
                }
            break;
        case ImageFormat::Gif:
            Le16(file, 6, width);
            Le16(file, 8, height);
            break;
        case ImageFormat::Tga:
            Le16(file, 12, width);
            Le16(file, 14, height);
            break;
        case ImageFormat::SunRaster:
            Be32(file, 4, width);
            Be32(file, 8, height);
            break;
        case ImageFormat::Tiff: {
            // Little-endian: walk the first directory for tags 256 and 257.
            uint32_t at = file[4] | (file[5] << 8) | (file[6] << 16) | (uint32_t(file[7]) << 24);
            uint32_t count = file[at] | (file[at + 1] << 8);
            for (uint32_t i = 0; i < count; ++i) {
                // Entries are 12 bytes long and follow a two-byte count: with the directory at 8,
                // the second entry starts at 22. Tag, type, count and value lie at 0, 2, 4 and 8
                // within it.
                size_t e = at + 2 + 12 * i;
                uint32_t tag = file[e] | (file[e + 1] << 8);
                uint32_t type = file[e + 2] | (file[e + 3] << 8);
                uint32_t value = tag == 256 ? width : tag == 257 ? height : 0;
                if (tag != 256 && tag != 257) continue;
                // Type 3 is a 16-bit value in the first half of the four-byte field, so the other
                // half is cleared.
                if (type == 3) {
                    Le16(file, e + 8, value);
                    Le16(file, e + 10, 0);
                } else {
                    Le32(file, e + 8, value);
                }
            }
            break;
        }
        // Any other format leaves the file unchanged.
        default:
            break;
    }
}

const std::vector<Maker>& AllMakers() {
    using winlayer::ImageFormat;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Maker> makers = {
        {"PNG", ImageFormat::Png, ".png", MakePng, false},
        {"BMP", ImageFormat::Bmp, ".bmp", MakeBmp, false},
        {"JPEG", ImageFormat::Jpeg, ".jpg", MakeJpeg, true},
        {"GIF", ImageFormat::Gif, ".gif", MakeGif, false},
        {"TIFF", ImageFormat::Tiff, ".tif", MakeTiff, false},
        {"TGA", ImageFormat::Tga, ".tga", MakeTga, false},
        {"RAS", ImageFormat::SunRaster, ".ras", MakeSunRaster, false},
    };
    return makers;
}

// The process id keeps test programs running in parallel apart; within one process the same name
// gives the same path.
std::string TempPath(const std::string& name) { return "/tmp/zt-bitmaps-" + std::to_string(getpid()) + "-" + name; }

void WriteFile(const std::string& path, const Bytes& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    // An empty vector may have a null data pointer, so the write is skipped; the file is still
    // created or emptied.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace fixtures
