// Image files: the one place that reads and writes them, for the layer's
// resources and for the host above it.
//
// Readers: PNG (libpng's simplified API), JPEG (libjpeg-turbo, with DCT
// scaling for small wanted sizes), GIF (giflib, first frame), TIFF
// (libtiff), BMP and the TGA family (TGA, VDA, ICB, VST) in their common
// layouts by readers of our own that walk the file's bytes row by row
// (image_read_bmp.cpp, image_read_tga.cpp), and through GraphicsMagick's
// coders the rest of BMP and TGA (run-length BMP, odd masks and headers),
// RLA and Sun raster (RAS). Writers: PNG and 24-bit BMP, encoded in memory
// and written through WriteFileBytes.
//
// Every reader checks the size a file claims against IMAGE_MAX_SIDE,
// IMAGE_MAX_PIXELS and, where the format allows, against what a file of its
// length can hold, before allocating. Failures are messages, never
// exceptions. All functions are safe to call from several threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace winlayer {

constexpr int IMAGE_MAX_SIDE = 16384;
constexpr uint64_t IMAGE_MAX_PIXELS = uint64_t(1) << 28;

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top down
    // The size the file holds: larger than width x height when a JPEG
    // decoded at a smaller scale.
    int fileWidth = 0;
    int fileHeight = 0;
    // How the pixels are to be turned to stand upright: a JPEG's EXIF
    // orientation (jpeg_orientation.h), 1 for every other file. The pixels
    // are as stored; whoever shows the picture turns them.
    int orientation = 1;
    // How many of the decoded pixels the file's picture spans: width and
    // height, except after a reduced JPEG decode, whose last column and row
    // also hold the padding of a partial block (a 437-pixel side at 1/8
    // spans 54.625 of its 55 pixels).
    double coveredWidth = 0;
    double coveredHeight = 0;
};

// One row each in image_formats.h; Avi and Yuv are pictures the browser lists
// but no reader reads.
enum class ImageFormat { Unknown, Png, Jpeg, Gif, Tiff, Bmp, Tga, Rla, SunRaster, Avi, Yuv };

// The format a file's first bytes announce; Unknown for formats without a
// signature (TGA, RLA) or bytes of no known format.
ImageFormat SniffImageFormat(const unsigned char* bytes, size_t size);
// The format a file name's extension stands for (case-insensitive) among
// those the codec reads: .png, .jpg/.jpeg, .gif, .tif/.tiff, .bmp,
// .tga/.vda/.icb/.vst, .rla, .ras.
ImageFormat FormatFromFileName(const std::string& name);
const char* ImageFormatName(ImageFormat format);

struct DecodeOptions {
    // When both are positive, a JPEG decodes at the smallest of its DCT
    // scales (1/8 to 8/8) at which the picture spans at least this size on
    // both sides (the whole size for a size at or above the file's); other
    // formats are reduced by the largest whole factors that keep this size,
    // each pixel the mean of its block (image_reduce.h).
    int wantWidth = 0;
    int wantHeight = 0;
    // Used when the bytes carry no signature (TGA, RLA).
    ImageFormat formatHint = ImageFormat::Unknown;
};

// Answers an empty message on success, else what was wrong with the data
// (out is then empty).
std::string DecodeImage(const unsigned char* bytes, size_t size, DecodedImage& out, const DecodeOptions& options = {});
// Reads and decodes a file, the extension as the hint; a failure names the
// file: "<path>: <what>".
std::string ReadImageFile(const std::string& path, DecodedImage& out, const DecodeOptions& options = {});

// Encoders of packed 8-bit RGB rows (width * 3 bytes each, top down).
// PNG packs small by default; Fast packs in one pass at zlib's fastest level
// with one filter for every row, for a picture made again at each click.
enum class PngPacking { Small, Fast };
std::string EncodePng(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file,
                      PngPacking packing = PngPacking::Small);
std::string EncodeBmp24(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file);
// The pixels as packed RGB, alpha dropped.
std::vector<uint8_t> PackRgb(const DecodedImage& image);

// Writes an RGB picture as PNG or, for a name ending in .bmp, 24-bit BMP.
std::string WriteImageFile(const std::string& path, const uint8_t* rgb, int width, int height);
// Every image file the layer or the host writes goes through here.
std::string WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace winlayer
