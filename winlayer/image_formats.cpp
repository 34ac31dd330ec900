// The table of image formats; the readers live in image_read_<library>.cpp.
#include "winlayer/image_formats.h"

#include <png.h>

#include <cstring>

#include "winlayer/detail/image_readers.h"

namespace winlayer {

namespace {

// Ties each image format to its name, extensions, signature test, reader and writer in one
// constant table. The signature tests check the length before touching a byte, so they accept
// input of any size. The small functions here give readers and writers the common pointer types
// the rows hold. BMP and TGA try their own reader first and fall back to GraphicsMagick, while RLA
// and Sun raster go straight to it. Lookups by format walk the same table.
bool PngSignature(const unsigned char* b, size_t size) { return size >= 8 && png_sig_cmp(b, 0, 8) == 0; }
bool JpegSignature(const unsigned char* b, size_t size) {
    return size >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}
bool GifSignature(const unsigned char* b, size_t size) {
    return size >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0);
}
// The two byte orders of TIFF, "II" little-endian and "MM" big-endian, each followed by 42 in that
// order. The pattern holds a zero byte, so it is compared by length and not as a string.
bool TiffSignature(const unsigned char* b, size_t size) {
    return size >= 4 && (std::memcmp(b, "II*\0", 4) == 0 || std::memcmp(b, "MM\0*", 4) == 0);
}
bool BmpSignature(const unsigned char* b, size_t size) { return size >= 2 && b[0] == 'B' && b[1] == 'M'; }
bool SunRasterSignature(const unsigned char* b, size_t size) {
    return size >= 4 && b[0] == 0x59 && b[1] == 0xA6 && b[2] == 0x6A && b[3] == 0x95;
}

// The table's writers take no packing: files are written small.
std::string WritePng(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file) {
    // A function pointer carries no default arguments, so EncodePng with its fifth parameter
    // cannot stand in the table itself.
    return EncodePng(rgb, width, height, file);
}
std::string ReadPng(const unsigned char* b, size_t size, const DecodeOptions& options, DecodedImage& out) {
    return detail::ReadPng(b, size, options, out);
}
std::string ReadGif(const unsigned char* b, size_t size, const DecodeOptions& options, DecodedImage& out) {
    return detail::ReadGif(b, size, options, out);
}
std::string ReadTiff(const unsigned char* b, size_t size, const DecodeOptions& options, DecodedImage& out) {
    return detail::ReadTiff(b, size, options, out);
}
// The readers of our own first, GraphicsMagick for the layouts they leave.
std::string ReadBmp(const unsigned char* b, size_t size, const DecodeOptions& options, DecodedImage& out) {
    // An empty optional means the layout was left to the other reader. Any message is final,
    // including the empty one that reports success, so a file found bad here is not tried again.
    if (std::optional<std::string> message = detail::ReadBmp(b, size, options, out)) return *message;
    // Drops whatever the first reader may have set before it gave up.
    out = DecodedImage{};
    return detail::ReadWithMagick(b, size, ImageFormat::Bmp, options, out);
}
std::string ReadTga(const unsigned char* b, size_t size, const DecodeOptions& options, DecodedImage& out) {
    if (std::optional<std::string> message = detail::ReadTga(b, size, options, out)) return *message;
    out = DecodedImage{};
    return detail::ReadWithMagick(b, size, ImageFormat::Tga, options, out);
}
// Binds the format at compile time, as a table entry has no parameter through which to pass it.
template <ImageFormat F>
std::string ReadWithMagick(const unsigned char* b, size_t size, const DecodeOptions& options, DecodedImage& out) {
    return detail::ReadWithMagick(b, size, F, options, out);
}

}  // namespace

const std::vector<ImageFormatRow>& ImageFormats() {
    // Built once, on the first call, with initialisation that is thread-safe in C++. The rows are
    // const and never move, so references and pointers to them stay valid. Extension places not
    // filled in become null, which ends the list: TGA's four names leave one null in the array of
    // five.
    static const std::vector<ImageFormatRow> rows = {
        {ImageFormat::Png, "PNG", {"png"}, PngSignature, ReadPng, WritePng},
        {ImageFormat::Jpeg, "JPEG", {"jpg", "jpeg"}, JpegSignature, detail::ReadJpeg, nullptr},
        {ImageFormat::Gif, "GIF", {"gif"}, GifSignature, ReadGif, nullptr},
        {ImageFormat::Tiff, "TIFF", {"tif", "tiff"}, TiffSignature, ReadTiff, nullptr},
        {ImageFormat::Bmp, "BMP", {"bmp"}, BmpSignature, ReadBmp, EncodeBmp24},
        {ImageFormat::Tga, "TGA", {"tga", "vda", "icb", "vst"}, nullptr, ReadTga, nullptr},
        {ImageFormat::Rla, "RLA", {"rla"}, nullptr, ReadWithMagick<ImageFormat::Rla>, nullptr},
        {ImageFormat::SunRaster, "RAS", {"ras"}, SunRasterSignature, ReadWithMagick<ImageFormat::SunRaster>, nullptr},
        {ImageFormat::Avi, "AVI", {"avi"}, nullptr, nullptr, nullptr},
        {ImageFormat::Yuv, "YUV", {"yuv"}, nullptr, nullptr, nullptr},
    };
    return rows;
}

// A row found here may still have a null reader or writer, as AVI has both, so check the pointer
// before calling through it.
const ImageFormatRow* FindImageFormat(ImageFormat format) {
    for (const ImageFormatRow& row : ImageFormats())
        if (row.format == format) return &row;
    return nullptr;
}

}  // namespace winlayer
