// The formats without a dedicated library (RLA, Sun raster, and the BMP and
// TGA layouts our own readers leave), through GraphicsMagick. The coder is always the one the caller
// names (never one guessed from the data, so no other of its many coders or
// delegates runs), and the library's own limits hold it to ours.
#include <magick/api.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "winlayer/detail/image_readers.h"
#include "winlayer/image_reduce.h"

namespace winlayer::detail {

namespace {

void StartMagick() {
    static std::once_flag once;
    std::call_once(once, [] {
        InitializeMagick(nullptr);
        SetMagickResourceLimit(WidthResource, IMAGE_MAX_SIDE);
        SetMagickResourceLimit(HeightResource, IMAGE_MAX_SIDE);
        SetMagickResourceLimit(PixelsResource, magick_int64_t(IMAGE_MAX_PIXELS));
        // Pixels stay in memory (16-bit samples: 8 bytes each); no disk cache.
        SetMagickResourceLimit(MemoryResource, magick_int64_t(IMAGE_MAX_PIXELS) * 8 + (magick_int64_t(64) << 20));
        SetMagickResourceLimit(DiskResource, 0);
        SetMagickResourceLimit(ThreadsResource, 1);
    });
}

const char* CoderName(ImageFormat format) {
    switch (format) {
        case ImageFormat::Bmp:
            return "BMP";
        case ImageFormat::Tga:
            return "TGA";
        case ImageFormat::Rla:
            return "RLA";
        case ImageFormat::SunRaster:
            return "SUN";
        default:
            return nullptr;
    }
}

struct InfoFree {
    void operator()(ImageInfo* info) const { DestroyImageInfo(info); }
};
struct ImageFree {
    void operator()(Image* image) const { DestroyImageList(image); }
};
struct Exception {
    ExceptionInfo info;
    Exception() { GetExceptionInfo(&info); }
    ~Exception() { DestroyExceptionInfo(&info); }
    std::string Text(const char* fallback) const {
        std::string text = info.reason ? info.reason : fallback;
        if (info.description) text += std::string(" (") + info.description + ")";
        return text;
    }
};

}  // namespace

std::string ReadWithMagick(const unsigned char* bytes, size_t size, ImageFormat format, const DecodeOptions& options,
                           DecodedImage& out) {
    const char* coder = CoderName(format);
    if (!coder) return "not an image format this host reads";
    StartMagick();
    std::unique_ptr<ImageInfo, InfoFree> info(CloneImageInfo(nullptr));
    if (!info) return "out of memory";
    std::strncpy(info->magick, coder, MaxTextExtent - 1);
    std::snprintf(info->filename, MaxTextExtent, "%s:memory", coder);
    info->affirm = MagickTrue;
    const std::string what = std::string("bad ") + ImageFormatName(format) + ": ";
    Exception exception;
    // The header first, to check the claim before any pixels are made.
    std::unique_ptr<Image, ImageFree> header(PingBlob(info.get(), bytes, size, &exception.info));
    if (!header) return what + exception.Text("no readable header");
    // No coder here packs more than 16384 pixels into a byte (a BMP's
    // run-length skip: 4 bytes move 255 x 255 pixels).
    std::string message = CheckClaimedSize(header->columns, header->rows, uint64_t(size) * 16384 + 65536);
    if (!message.empty()) return message;
    header.reset();
    Exception readException;
    std::unique_ptr<Image, ImageFree> image(BlobToImage(info.get(), bytes, size, &readException.info));
    if (!image) return what + readException.Text("the picture data cannot be read");
    // A damaged or short file still gives a picture with an error noted.
    if (readException.info.severity >= ErrorException || image->exception.severity >= ErrorException)
        return what + (readException.info.severity >= ErrorException
                           ? readException.Text("damaged data")
                           : std::string(image->exception.reason ? image->exception.reason : "damaged data"));
    message = CheckClaimedSize(image->columns, image->rows);
    if (!message.empty()) return message;
    // Row by row from the library's own pixels into the reduction, so no
    // second copy of a large picture is made; the whole row when a use
    // needs every pixel.
    const int width = int(image->columns), height = int(image->rows);
    RowReducer reducer(width, height, options.wantWidth, options.wantHeight);
    std::vector<uint32_t> pixels;
    std::vector<uint32_t> row;
    if (reducer.Reduces())
        row.resize(size_t(width));
    else
        pixels.resize(size_t(width) * size_t(height));
    const bool opaque = !image->matte;
    for (int y = 0; y < height; ++y) {
        const PixelPacket* p = AcquireImagePixels(image.get(), 0, y, image->columns, 1, &readException.info);
        if (!p) return what + readException.Text("the pixels cannot be read");
        uint32_t* dst = reducer.Reduces() ? row.data() : pixels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const uint32_t a = opaque ? 255u : 255u - ScaleQuantumToChar(p[x].opacity);
            dst[x] = (a << 24) | (uint32_t(ScaleQuantumToChar(p[x].red)) << 16) |
                     (uint32_t(ScaleQuantumToChar(p[x].green)) << 8) | ScaleQuantumToChar(p[x].blue);
        }
        if (reducer.Reduces()) reducer.AddRow(y, row.data());
    }
    if (reducer.Reduces()) {
        reducer.Finish(out);
        return "";
    }
    out.width = int(image->columns);
    out.height = int(image->rows);
    out.pixels = std::move(pixels);
    return "";
}

}  // namespace winlayer::detail
