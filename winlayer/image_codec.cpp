// Image files: telling formats apart, the size limits, the encoders and the
// one function that writes image files.
#include "winlayer/image_codec.h"

#include "winlayer/file_replace.h"
#include "winlayer/regular_file.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "winlayer/detail/image_readers.h"
#include "winlayer/image_formats.h"
#include "winlayer/image_reduce.h"
#include "winlayer/jpeg_orientation.h"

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
    for (const ImageFormatRow& row : ImageFormats())
        if (row.signature && row.signature(b, size)) return row.format;
    return ImageFormat::Unknown;
}

ImageFormat FormatFromFileName(const std::string& name) {
    size_t dot = name.find_last_of('.');
    size_t slash = name.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return ImageFormat::Unknown;
    const std::string ext = Lower(name.substr(dot + 1));
    for (const ImageFormatRow& row : ImageFormats()) {
        if (!row.read) continue;
        for (const char* const* e = row.extensions; *e; ++e)
            if (ext == *e) return row.format;
    }
    return ImageFormat::Unknown;
}

const char* ImageFormatName(ImageFormat format) {
    const ImageFormatRow* row = FindImageFormat(format);
    return row ? row->name : "unknown";
}

std::string DecodeImage(const unsigned char* bytes, size_t size, DecodedImage& out, const DecodeOptions& options) {
    out = DecodedImage{};
    if (!bytes || size == 0) return "the file is empty";
    ImageFormat format = SniffImageFormat(bytes, size);
    if (format == ImageFormat::Unknown) format = options.formatHint;
    const ImageFormatRow* row = FindImageFormat(format);
    std::string message =
        row && row->read ? row->read(bytes, size, options, out) : "not an image format this host reads";
    if (message.empty() && format == ImageFormat::Jpeg) out.orientation = ReadJpegOrientation(bytes, size);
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

// A file's bytes: grown without clearing or copying what it held, since
// every use reads a whole file over it.
struct FileBytes {
    std::unique_ptr<uint8_t[]> data;
    size_t capacity = 0;
    size_t length = 0;
    void Hold(size_t size) {
        if (size <= capacity) return;
        data.reset();
        data.reset(new uint8_t[size]);
        capacity = size;
    }
};

// Files are read into one buffer a thread keeps for the next file (a
// thumbnail run reads thousands); a file larger than this is read into a
// buffer of its own, and the kept one stays for the files after it.
constexpr size_t KEPT_FILE_BUFFER = size_t(8) << 20;

// The whole file, or a message; refuses what is not a regular file (a
// folder, a device) and files too large to be an image of the limits. The
// bytes go into `kept`, or into `large` when the file needs more than
// KEPT_FILE_BUFFER bytes; `used` then points at the one that holds them.
std::string ReadWholeFile(const std::string& path, FileBytes& kept, FileBytes& large, FileBytes*& used) {
    used = &kept;
    winlayer::RegularFile file = winlayer::OpenRegularFile(path, O_RDONLY);
    if (file.refusal == winlayer::OpenRefusal::OPEN_FAILED)
        return std::string("cannot be opened: ") + std::strerror(file.error);
    if (!file) return "is not a file (a folder, a pipe or a device)";
    std::unique_ptr<FILE, int (*)(FILE*)> f(::fdopen(file.fd, "rb"), std::fclose);
    if (!f) {
        ::close(file.fd);
        return "cannot be opened";
    }
    struct stat info {};
    if (fstat(fileno(f.get()), &info) != 0) return "cannot be read";
    const off_t fileLength = info.st_size;
    // Room for the largest image of the limits, uncompressed, and its headers.
    if (uint64_t(fileLength) > IMAGE_MAX_PIXELS * 4 + (1 << 20)) return "is too large to be an image";
    std::rewind(f.get());
    // Straight into the buffer, past the stream's own.
    std::setvbuf(f.get(), nullptr, _IONBF, 0);
    if (size_t(fileLength) > kept.capacity && size_t(fileLength) > KEPT_FILE_BUFFER) used = &large;
    FileBytes& bytes = *used;
    bytes.length = 0;
    // The kept buffer grows in steps, so a run of ever larger files does not
    // map a fresh one for each.
    const size_t step = used == &kept ? std::min(KEPT_FILE_BUFFER, kept.capacity * 2) : 0;
    bytes.Hold(std::max<size_t>({size_t(fileLength), step, 1}));
    if (fileLength > 0 && std::fread(bytes.data.get(), 1, size_t(fileLength), f.get()) != size_t(fileLength))
        return "cannot be read";
    bytes.length = size_t(fileLength);
    return "";
}

}  // namespace

std::string ReadImageFile(const std::string& path, DecodedImage& out, const DecodeOptions& options) {
    out = DecodedImage{};
    thread_local FileBytes kept;
    FileBytes large;
    FileBytes* bytes = nullptr;
    std::string message = ReadWholeFile(path, kept, large, bytes);
    if (message.empty()) {
        DecodeOptions withHint = options;
        if (withHint.formatHint == ImageFormat::Unknown) withHint.formatHint = FormatFromFileName(path);
        message = DecodeImage(bytes->data.get(), bytes->length, out, withHint);
    }
    return message.empty() ? "" : path + ": " + message;
}

namespace {

void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

// libpng's full interface: the simplified one sets no packing level and
// packs twice to learn the length.
std::string EncodePngFast(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return "PNG encoding failed: out of memory";
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "PNG encoding failed: out of memory";
    }
    std::vector<png_const_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) rows[size_t(y)] = rgb + size_t(y) * size_t(width) * 3;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        file.clear();
        return "PNG encoding failed";
    }
    png_set_write_fn(png, &file, AppendPngBytes, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);  // zlib's fastest
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), png_uint_32(height));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return "";
}

}  // namespace

std::string EncodePng(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file, PngPacking packing) {
    file.clear();
    std::string message = CheckEncodable(rgb, width, height);
    if (!message.empty()) return message;
    if (packing == PngPacking::Fast) return EncodePngFast(rgb, width, height, file);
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
    // The name's format when the host writes it, else PNG.
    const ImageFormatRow* row = FindImageFormat(FormatFromFileName(path));
    std::string message =
        row && row->write ? row->write(rgb, width, height, bytes) : EncodePng(rgb, width, height, bytes);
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
