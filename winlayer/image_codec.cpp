// Image files: telling formats apart, the size limits, the encoders and the
// one function that writes image files.
#include "winlayer/image_codec.h"

#include "winlayer/file_replace.h"

#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "winlayer/detail/image_readers.h"
#include "winlayer/image_reduce.h"

namespace winlayer {

namespace detail {

std::string CheckClaimedSize(uint64_t width, uint64_t height, uint64_t maxPixels) {
    if (width == 0 || height == 0)
        return "the image has no pixels (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    std::string claim = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width > uint64_t(IMAGE_MAX_SIDE) || height > uint64_t(IMAGE_MAX_SIDE) || width * height > IMAGE_MAX_PIXELS)
        return "the header claims " + claim + ", more than the limit of " + std::to_string(IMAGE_MAX_SIDE) +
               " per side and " + std::to_string(IMAGE_MAX_PIXELS) + " in all";
    if (maxPixels != 0 && width * height > maxPixels)
        return "the header claims " + claim + ", more than the file holds";
    return "";
}

}  // namespace detail

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = uint8_t(v >> (8 * k));
}

std::string CheckEncodable(const uint8_t* rgb, int width, int height) {
    if (!rgb || width <= 0 || height <= 0) return "nothing to write: the picture is empty";
    return detail::CheckClaimedSize(uint64_t(width), uint64_t(height));
}

}  // namespace

ImageFormat SniffImageFormat(const unsigned char* b, size_t size) {
    if (!b) return ImageFormat::Unknown;
    if (size >= 8 && png_sig_cmp(b, 0, 8) == 0) return ImageFormat::Png;
    if (size >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageFormat::Jpeg;
    if (size >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) return ImageFormat::Gif;
    if (size >= 4 && (std::memcmp(b, "II*\0", 4) == 0 || std::memcmp(b, "MM\0*", 4) == 0)) return ImageFormat::Tiff;
    if (size >= 2 && b[0] == 'B' && b[1] == 'M') return ImageFormat::Bmp;
    if (size >= 4 && b[0] == 0x59 && b[1] == 0xA6 && b[2] == 0x6A && b[3] == 0x95) return ImageFormat::SunRaster;
    return ImageFormat::Unknown;
}

ImageFormat FormatFromFileName(const std::string& name) {
    size_t dot = name.find_last_of('.');
    size_t slash = name.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return ImageFormat::Unknown;
    const std::string ext = Lower(name.substr(dot + 1));
    struct Entry {
        const char* ext;
        ImageFormat format;
    };
    static const Entry table[] = {
        {"png", ImageFormat::Png},       {"jpg", ImageFormat::Jpeg}, {"jpeg", ImageFormat::Jpeg},
        {"gif", ImageFormat::Gif},       {"tif", ImageFormat::Tiff}, {"tiff", ImageFormat::Tiff},
        {"bmp", ImageFormat::Bmp},       {"tga", ImageFormat::Tga},  {"vda", ImageFormat::Tga},
        {"icb", ImageFormat::Tga},       {"vst", ImageFormat::Tga},  {"rla", ImageFormat::Rla},
        {"ras", ImageFormat::SunRaster},
    };
    for (const Entry& e : table)
        if (ext == e.ext) return e.format;
    return ImageFormat::Unknown;
}

const char* ImageFormatName(ImageFormat format) {
    switch (format) {
        case ImageFormat::Png:
            return "PNG";
        case ImageFormat::Jpeg:
            return "JPEG";
        case ImageFormat::Gif:
            return "GIF";
        case ImageFormat::Tiff:
            return "TIFF";
        case ImageFormat::Bmp:
            return "BMP";
        case ImageFormat::Tga:
            return "TGA";
        case ImageFormat::Rla:
            return "RLA";
        case ImageFormat::SunRaster:
            return "RAS";
        case ImageFormat::Unknown:
            break;
    }
    return "unknown";
}

std::string DecodeImage(const unsigned char* bytes, size_t size, DecodedImage& out, const DecodeOptions& options) {
    out = DecodedImage{};
    if (!bytes || size == 0) return "the file is empty";
    ImageFormat format = SniffImageFormat(bytes, size);
    if (format == ImageFormat::Unknown) format = options.formatHint;
    std::string message;
    switch (format) {
        case ImageFormat::Png:
            message = detail::ReadPng(bytes, size, options, out);
            break;
        case ImageFormat::Jpeg:
            message = detail::ReadJpeg(bytes, size, options, out);
            break;
        case ImageFormat::Gif:
            message = detail::ReadGif(bytes, size, options, out);
            break;
        case ImageFormat::Tiff:
            message = detail::ReadTiff(bytes, size, out);
            break;
        case ImageFormat::Bmp:
        case ImageFormat::Tga:
        case ImageFormat::Rla:
        case ImageFormat::SunRaster:
            message = detail::ReadWithMagick(bytes, size, format, options, out);
            break;
        case ImageFormat::Unknown:
            message = "not an image format this host reads";
            break;
    }
    // Readers that hold the whole picture anyway are reduced afterwards.
    if (message.empty() && out.fileWidth == 0 && options.wantWidth > 0 && options.wantHeight > 0)
        ReduceDecoded(out, options.wantWidth, options.wantHeight);
    if (!message.empty()) {
        out = DecodedImage{};
    } else if (out.fileWidth == 0) {
        out.fileWidth = out.width;
        out.fileHeight = out.height;
    }
    if (message.empty() && out.coveredWidth == 0) {
        out.coveredWidth = out.width;
        out.coveredHeight = out.height;
    }
    return message;
}

namespace {

// The whole file, or a message; refuses what is not a regular file (a
// folder, a device) and files too large to be an image of the limits. The
// file's bytes are the first `length` of bytes, which may hold more.
std::string ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, size_t& length) {
    length = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) return std::string("cannot be opened: ") + std::strerror(errno);
    struct stat info {};
    if (fstat(fileno(f.get()), &info) != 0 || !S_ISREG(info.st_mode)) return "is not a file (a folder or a device)";
    const off_t fileLength = info.st_size;
    // Room for the largest image of the limits, uncompressed, and its headers.
    if (uint64_t(fileLength) > IMAGE_MAX_PIXELS * 4 + (1 << 20)) return "is too large to be an image";
    std::rewind(f.get());
    if (bytes.size() < size_t(fileLength)) bytes.resize(size_t(fileLength));
    if (fileLength > 0 && std::fread(bytes.data(), 1, size_t(fileLength), f.get()) != size_t(fileLength))
        return "cannot be read";
    length = size_t(fileLength);
    return "";
}

// Files are read into one buffer a thread keeps for the next file (a
// thumbnail run reads thousands), unless one is larger than this.
constexpr size_t KEPT_FILE_BUFFER = size_t(8) << 20;

}  // namespace

std::string ReadImageFile(const std::string& path, DecodedImage& out, const DecodeOptions& options) {
    out = DecodedImage{};
    thread_local std::vector<uint8_t> kept;
    std::vector<uint8_t> bytes = std::move(kept);
    size_t length = 0;
    std::string message = ReadWholeFile(path, bytes, length);
    if (message.empty()) {
        DecodeOptions withHint = options;
        if (withHint.formatHint == ImageFormat::Unknown) withHint.formatHint = FormatFromFileName(path);
        message = DecodeImage(bytes.data(), length, out, withHint);
    }
    if (bytes.size() <= KEPT_FILE_BUFFER) kept = std::move(bytes);
    return message.empty() ? "" : path + ": " + message;
}

std::string ReadImageSize(const std::string& path, int& width, int& height) {
    width = height = 0;
    std::vector<uint8_t> bytes;
    size_t length = 0;
    std::string message = ReadWholeFile(path, bytes, length);
    if (!message.empty()) return path + ": " + message;
    bytes.resize(length);
    ImageFormat format = SniffImageFormat(bytes.data(), bytes.size());
    if (format == ImageFormat::Jpeg && detail::ReadJpegSize(bytes.data(), bytes.size(), width, height)) return "";
    if (format == ImageFormat::Png && detail::ReadPngSize(bytes.data(), bytes.size(), width, height)) return "";
    DecodedImage image;
    DecodeOptions options;
    options.formatHint = FormatFromFileName(path);
    message = DecodeImage(bytes.data(), bytes.size(), image, options);
    if (!message.empty()) return path + ": " + message;
    width = image.width;
    height = image.height;
    return "";
}

std::string EncodePng(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file) {
    file.clear();
    std::string message = CheckEncodable(rgb, width, height);
    if (!message.empty()) return message;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t length = 0;
    if (!png_image_write_to_memory(&image, nullptr, &length, 0, rgb, 0, nullptr))
        return std::string("PNG encoding failed: ") + image.message;
    file.resize(length);
    if (!png_image_write_to_memory(&image, file.data(), &length, 0, rgb, 0, nullptr)) {
        file.clear();
        return std::string("PNG encoding failed: ") + image.message;
    }
    file.resize(length);
    return "";
}

std::string EncodeBmp24(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file) {
    file.clear();
    std::string message = CheckEncodable(rgb, width, height);
    if (!message.empty()) return message;
    const size_t rowBytes = (size_t(width) * 3 + 3) & ~size_t(3);
    const size_t dataAt = 14 + 40;
    const uint64_t total = dataAt + uint64_t(rowBytes) * uint64_t(height);
    if (total > 0xFFFFFFFFu) return "too large for a BMP file";
    file.assign(size_t(total), 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, uint32_t(total));
    Put32(file, 10, uint32_t(dataAt));
    Put32(file, 14, 40);
    Put32(file, 18, uint32_t(width));
    Put32(file, 22, uint32_t(height));  // positive: rows bottom up
    Put16(file, 26, 1);
    Put16(file, 28, 24);
    Put32(file, 34, uint32_t(rowBytes * size_t(height)));
    Put32(file, 38, 2835);  // 72 dots per inch
    Put32(file, 42, 2835);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = rgb + size_t(y) * size_t(width) * 3;
        uint8_t* dst = &file[dataAt + rowBytes * size_t(height - 1 - y)];
        for (int x = 0; x < width; ++x) {
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    return "";
}

std::vector<uint8_t> PackRgb(const DecodedImage& image) {
    std::vector<uint8_t> rgb(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t p = image.pixels[i];
        rgb[3 * i] = uint8_t(p >> 16);
        rgb[3 * i + 1] = uint8_t(p >> 8);
        rgb[3 * i + 2] = uint8_t(p);
    }
    return rgb;
}

std::string WriteImageFile(const std::string& path, const uint8_t* rgb, int width, int height) {
    std::vector<uint8_t> bytes;
    const bool bmp = FormatFromFileName(path) == ImageFormat::Bmp;
    std::string message = bmp ? EncodeBmp24(rgb, width, height, bytes) : EncodePng(rgb, width, height, bytes);
    if (!message.empty()) return path + ": " + message;
    return WriteFileBytes(path, bytes);
}

std::string WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Written crash-safely: a failed write keeps what was there and never
    // leaves an empty or partial picture.
    std::string why = ReplaceFileContent(path, bytes.data(), bytes.size());
    return why.empty() ? "" : path + ": cannot be written: " + why;
}

}  // namespace winlayer
