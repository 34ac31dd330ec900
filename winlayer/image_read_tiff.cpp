// TIFF files through libtiff, from memory, with this read's own error
// handler (no process-wide handler is touched): the first directory, as
// RGBA through TIFFReadRGBAImageOriented.
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "winlayer/detail/image_readers.h"

namespace winlayer::detail {

namespace {

struct Source {
    const unsigned char* bytes;
    size_t size;
    uint64_t at;
    char error[256];
};

tmsize_t ReadProc(thandle_t handle, void* into, tmsize_t count) {
    auto* src = static_cast<Source*>(handle);
    if (count <= 0 || src->at >= src->size) return 0;
    const size_t n = std::min(size_t(count), size_t(src->size - src->at));
    std::memcpy(into, src->bytes + src->at, n);
    src->at += n;
    return tmsize_t(n);
}

tmsize_t WriteProc(thandle_t, void*, tmsize_t) { return 0; }

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
    auto* src = static_cast<Source*>(handle);
    uint64_t base = whence == SEEK_CUR ? src->at : whence == SEEK_END ? src->size : 0;
    src->at = base + offset;
    return src->at;
}

int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return static_cast<Source*>(handle)->size; }

int OnError(TIFF*, void* user, const char* module, const char* format, va_list args) {
    auto* src = static_cast<Source*>(user);
    if (src->error[0] == 0) {
        int n = std::snprintf(src->error, sizeof src->error, "%s: ", module ? module : "TIFF");
        if (n > 0 && size_t(n) < sizeof src->error) std::vsnprintf(src->error + n, sizeof src->error - n, format, args);
    }
    return 1;  // handled: nothing reaches the process-wide handler
}

int OnWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};

// Sum of the strip or tile byte counts the directory claims.
uint64_t StoredBytes(TIFF* tif) {
    const bool tiled = TIFFIsTiled(tif);
    const uint32_t count = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        int err = 0;
        total += TIFFGetStrileByteCountWithErr(tif, i, &err);
        if (err) return 0;
    }
    return total;
}

}  // namespace

std::string ReadTiff(const unsigned char* bytes, size_t size, DecodedImage& out) {
    Source src{bytes, size, 0, {}};
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
    if (!options) return "out of memory";
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &src);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, &src);
    // libtiff's own buffers (strips, tiles) stay far below our pixel limit.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t(256) << 20);
    std::unique_ptr<TIFF, TiffCloser> tif(TIFFClientOpenExt("memory", "rm", &src, ReadProc, WriteProc, SeekProc,
                                                            CloseProc, SizeProc, nullptr, nullptr, options.get()));
    auto failure = [&](const char* what) { return std::string("bad TIFF: ") + (src.error[0] ? src.error : what); };
    if (!tif) return failure("no readable header");
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height))
        return failure("no image size");
    // However the data is compressed, no codec packs more than 32768 pixels
    // into a stored byte.
    const uint64_t stored = StoredBytes(tif.get());
    std::string message = CheckClaimedSize(width, height, std::max<uint64_t>(stored, 1) * 32768);
    if (!message.empty()) return message;
    std::vector<uint32_t> raster(size_t(width) * height);
    if (!TIFFReadRGBAImageOriented(tif.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 1))
        return failure("the picture data cannot be read");
    if (src.error[0]) return failure("");
    // libtiff packs A, B, G, R from the high byte down; ours is A, R, G, B.
    for (uint32_t& p : raster) p = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    out.width = int(width);
    out.height = int(height);
    out.pixels = std::move(raster);
    return "";
}

}  // namespace winlayer::detail
