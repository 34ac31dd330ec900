// TIFF files through libtiff, from memory, with this read's own error
// handler (no process-wide handler is touched): the first directory. Plain
// strips of 8-bit grey, colour or colour and alpha are read row by row
// (and reduced as they come); every other layout as RGBA through
// TIFFReadRGBAImageOriented.
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "winlayer/detail/image_readers.h"
#include "winlayer/image_reduce.h"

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

// Samples a pixel of a layout read row by row: 1 (grey), 3 (colour) or 4
// (colour and alpha); 0 for any other layout. premultiply is set when the
// alpha is stored unassociated, which the RGBA reading multiplies in.
int PlainChannels(TIFF* tif, bool& premultiply) {
    premultiply = false;
    uint16_t bits = 0, samples = 0, photometric = 0, planar = 0, format = SAMPLEFORMAT_UINT,
             orientation = ORIENTATION_TOPLEFT;
    uint16_t extraCount = 0;
    uint16_t* extra = nullptr;
    if (TIFFIsTiled(tif) || !TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits) ||
        !TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples) ||
        !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric) ||
        !TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar) ||
        !TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format) ||
        !TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation) ||
        !TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra))
        return 0;
    if (bits != 8 || format != SAMPLEFORMAT_UINT || planar != PLANARCONFIG_CONTIG || orientation != ORIENTATION_TOPLEFT)
        return 0;
    if (photometric == PHOTOMETRIC_MINISBLACK && samples == 1 && extraCount == 0) return 1;
    if (photometric != PHOTOMETRIC_RGB) return 0;
    if (samples == 3 && extraCount == 0) return 3;
    if (samples != 4 || extraCount != 1) return 0;  // a fourth sample not marked extra is no alpha
    premultiply = extra && extra[0] == EXTRASAMPLE_UNASSALPHA;
    return 4;
}

// Reads the rows of a plain layout into the reducer or, when it does not
// reduce, into pixels; false on a read error.
bool ReadPlainRows(TIFF* tif, uint32_t width, uint32_t height, int channels, bool premultiply, RowReducer& reducer,
                   std::vector<uint32_t>& pixels) {
    const tmsize_t lineSize = TIFFScanlineSize(tif);
    if (lineSize != tmsize_t(width) * channels) return false;
    std::vector<uint8_t> line(static_cast<size_t>(lineSize));
    if (!reducer.Reduces()) pixels.assign(size_t(width) * height, 0);
    for (uint32_t y = 0; y < height; ++y) {
        if (TIFFReadScanline(tif, line.data(), y, 0) < 0) return false;
        uint8_t* p = line.data();
        if (premultiply)
            for (uint32_t x = 0; x < width; ++x, p += 4)
                for (int c = 0; c < 3; ++c) p[c] = uint8_t((p[c] * p[3] + 127) / 255);
        if (reducer.Reduces()) {
            reducer.AddRow(int(y), line.data(), channels);
            continue;
        }
        WidenPackedRow(line.data(), int(width),
                       channels == 1   ? PackedPixels::Grey
                       : channels == 3 ? PackedPixels::Rgb
                                       : PackedPixels::Rgba,
                       pixels.data() + size_t(y) * width);
    }
    return true;
}

}  // namespace

std::string ReadTiff(const unsigned char* bytes, size_t size, const DecodeOptions& decode, DecodedImage& out) {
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
    bool premultiply = false;
    if (const int channels = PlainChannels(tif.get(), premultiply)) {
        RowReducer reducer(int(width), int(height), decode.wantWidth, decode.wantHeight);
        std::vector<uint32_t> pixels;
        if (!ReadPlainRows(tif.get(), width, height, channels, premultiply, reducer, pixels) || src.error[0])
            return failure("the picture data cannot be read");
        if (reducer.Reduces()) {
            reducer.Finish(out);
            return "";
        }
        out.width = int(width);
        out.height = int(height);
        out.pixels = std::move(pixels);
        return "";
    }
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
