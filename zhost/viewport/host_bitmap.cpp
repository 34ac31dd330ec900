/*
 * Holds a picture that may have been decoded at a reduced size, and decodes it again, larger, when
 * a use asks for more than it has. Loading keeps the path or a copy of the bytes for that second
 * decode only while the held pixels differ in size from the picture in the file; Pixels reads them
 * and drops them once the whole picture is in. ToDib and WriteToMemory get full-size pixels
 * through WholePixels, which goes through Pixels in turn. Output to disk takes three calls in
 * order: OpenOutput stores the path, Write encodes and saves under it, Close forgets it.
 */
#include "zhost/viewport/host_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "winlayer/image_codec.h"
#include "winlayer/paths.h"
#include "zhost/viewport/bitmap_resize.h"

namespace zhost {

namespace {

// Serves both the first decode and Copy's resize: a 32-pixel side asks for 32 * 4 = 128 decoded
// pixels.
constexpr int REDUCED_PIXELS_PER_PIXEL = 4;
// The browser's thumbnails and the icons of image lists.
constexpr int SMALL_PICTURE_SIDE = 32;

}  // namespace

// The covered size equals the whole size and there is no source, so Pixels answers true for such a
// bitmap without decoding.
HostBitmap::HostBitmap(int w, int h)
    : width(w),
      height(h),
      pixels(size_t(w) * size_t(h), 0xFF000000u),
      pixelWidth(w),
      pixelHeight(h),
      coveredWidth(w),
      coveredHeight(h) {}

// Takes the pixels out of the image by moving them, so the caller must not read them there
// afterwards. The size in the file and the size decoded are kept apart; their difference is what
// tells the loaders that a larger decode may be needed later. The caller owns the new bitmap.
HostBitmap* HostBitmap::FromDecoded(winlayer::DecodedImage& image) {
    auto* bitmap = new HostBitmap;
    bitmap->width = image.fileWidth;
    bitmap->height = image.fileHeight;
    bitmap->pixelWidth = image.width;
    bitmap->pixelHeight = image.height;
    bitmap->coveredWidth = image.coveredWidth;
    bitmap->coveredHeight = image.coveredHeight;
    bitmap->pixels = std::move(image.pixels);
    return bitmap;
}

HostBitmap* HostBitmap::FromFile(const std::string& path, const std::string& displayName, std::string& message) {
    winlayer::DecodedImage image;
    winlayer::DecodeOptions options;
    // Decoded only as large as a small picture (an icon, a thumbnail)
    // needs now, at more when a use needs it.
    options.wantWidth = options.wantHeight = SMALL_PICTURE_SIDE * REDUCED_PIXELS_PER_PIXEL;
    // An empty message means success, here and in the other codec calls below.
    message = winlayer::ReadImageFile(path, image, options);
    if (!message.empty()) {
        // The codec names the Linux path; the user knows the name given.
        if (message.compare(0, path.size(), path) == 0) message = displayName + message.substr(path.size());
        return nullptr;
    }
    HostBitmap* bitmap = FromDecoded(image);
    // An empty source later means that the pixels are already the whole picture, so the path is
    // stored only for a reduced decode.
    if (bitmap->pixelWidth != bitmap->width || bitmap->pixelHeight != bitmap->height) bitmap->source = path;
    return bitmap;
}

HostBitmap* HostBitmap::FromBytes(const uint8_t* bytes, size_t size, const std::string& name, std::string& message) {
    winlayer::DecodedImage image;
    winlayer::DecodeOptions options;
    options.wantWidth = options.wantHeight = SMALL_PICTURE_SIDE * REDUCED_PIXELS_PER_PIXEL;
    options.formatHint = winlayer::FormatFromFileName(name);
    message = bytes ? winlayer::DecodeImage(bytes, size, image, options) : "no bytes";
    if (!message.empty()) {
        message = name + ": " + message;
        return nullptr;
    }
    HostBitmap* bitmap = FromDecoded(image);
    if (bitmap->pixelWidth != bitmap->width || bitmap->pixelHeight != bitmap->height) {
        // The caller's buffer may be gone by the time a larger decode is wanted, hence a copy. The
        // format hint is kept with it, as the name is not.
        bitmap->sourceBytes.assign(bytes, bytes + size);
        bitmap->sourceFormat = options.formatHint;
    }
    return bitmap;
}

bool HostBitmap::Pixels(int atLeastWidth, int atLeastHeight) {
    // Wants are brought into 1..size: on a picture 800 wide, 0 becomes 1 and 5000 becomes 800, so
    // asking for too much cannot force a decode again and again.
    const int wantWidth = std::min(std::max(atLeastWidth, 1), width);
    const int wantHeight = std::min(std::max(atLeastHeight, 1), height);
    // Compares what the picture covers, not the pixel counts: a covered width of 100.125 does not
    // satisfy a want of 101, even if 101 pixels are held.
    if (coveredWidth >= wantWidth && coveredHeight >= wantHeight) return true;
    if (source.empty() && sourceBytes.empty()) return true;  // already the whole picture
    winlayer::DecodedImage image;
    winlayer::DecodeOptions options;
    options.wantWidth = wantWidth;
    options.wantHeight = wantHeight;
    if (!source.empty()) {
        lastError = winlayer::ReadImageFile(source, image, options);
    } else {
        options.formatHint = sourceFormat;
        lastError = winlayer::DecodeImage(sourceBytes.data(), sourceBytes.size(), image, options);
    }
    // The old pixels and the source stay untouched on failure, so the bitmap remains usable at its
    // present size and a later call tries again.
    if (!lastError.empty()) return false;
    pixelWidth = image.width;
    pixelHeight = image.height;
    coveredWidth = image.coveredWidth;
    coveredHeight = image.coveredHeight;
    pixels = std::move(image.pixels);
    // With the whole picture held, no later call can need the source. Swapping with an empty
    // vector gives the memory back, which clear() need not do. After a decode that is still
    // reduced the source stays.
    if (coveredWidth == width && coveredHeight == height) {
        source.clear();
        std::vector<uint8_t>().swap(sourceBytes);
    }
    return true;
}

// Header and rows are one calloc block, to be released with free. Answers null for an empty size,
// a failed decode or a failed allocation.
BITMAPINFOHEADER* HostBitmap::ToDib() {
    if (width <= 0 || height <= 0) return nullptr;
    std::vector<uint32_t> resized;
    const uint32_t* src = WholePixels(resized);
    if (!src) return nullptr;
    // DIB rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, rounded up to 16,
    // while 4 pixels take 12 and stay 12. The padding is zero thanks to calloc.
    const size_t rowBytes = (size_t(width) * 3 + 3) & ~size_t(3);
    const size_t bytes = sizeof(BITMAPINFOHEADER) + rowBytes * size_t(height);
    auto* header = static_cast<BITMAPINFOHEADER*>(std::calloc(1, bytes));
    if (!header) return nullptr;
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    // A negative height marks a top-down DIB, which matches the order of the pixels, so no row is
    // flipped.
    header->biHeight = -height;
    header->biPlanes = 1;
    header->biBitCount = 24;
    header->biCompression = BI_RGB;
    header->biSizeImage = DWORD(rowBytes * size_t(height));
    uint8_t* rows = reinterpret_cast<uint8_t*>(header + 1);
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = rows + rowBytes * size_t(y);
        const uint32_t* row = src + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            // A 24-bit DIB stores blue first, and blue is the lowest byte of 0xAARRGGBB. Alpha is
            // dropped.
            dst[3 * x] = uint8_t(row[x]);
            dst[3 * x + 1] = uint8_t(row[x] >> 8);
            dst[3 * x + 2] = uint8_t(row[x] >> 16);
        }
    }
    return header;
}

bool HostBitmap::OpenOutput(BitmapInfo* info) {
    if (!info || !info->Name()[0]) {
        lastError = "no file named for the output";
        return false;
    }
    // Nothing is created on disk yet; the file is first touched by Write.
    output = ToLinuxPath(info->Name());
    return true;
}

// The answer points either into this bitmap's own pixels or into resized, so the caller must keep
// that vector alive, and leave the bitmap unchanged, while using it.
const uint32_t* HostBitmap::WholePixels(std::vector<uint32_t>& resized) {
    if (!Pixels(width, height)) return nullptr;
    if (pixelWidth == width && pixelHeight == height) return pixels.data();
    // A lazily decoded file at a scale that rounds differently: resize to fit.
    resized = ResizeBox(pixels.data(), pixelWidth, pixelHeight, coveredWidth, coveredHeight, width, height);
    return resized.empty() ? nullptr : resized.data();
}

bool HostBitmap::WriteToMemory(BitmapInfo* info, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (!info || !info->Name()[0]) {
        lastError = "no file named for the output";
        return false;
    }
    std::vector<uint32_t> resized;
    const uint32_t* src = width > 0 && height > 0 ? WholePixels(resized) : nullptr;
    if (!src) {
        if (lastError.empty()) lastError = "the bitmap has no pixels";
        return false;
    }
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        // Red first here, the reverse of ToDib: 0xFF102030 becomes the bytes 10, 20, 30 in hex.
        rgb[3 * i] = uint8_t(src[i] >> 16);
        rgb[3 * i + 1] = uint8_t(src[i] >> 8);
        rgb[3 * i + 2] = uint8_t(src[i]);
    }
    // Only the format is taken from the name: BMP when it says so, PNG for whatever else.
    const bool bmp = winlayer::FormatFromFileName(info->Name()) == winlayer::ImageFormat::Bmp;
    lastError = bmp ? winlayer::EncodeBmp24(rgb.data(), width, height, bytes)
                    : winlayer::EncodePng(rgb.data(), width, height, bytes);
    return lastError.empty();
}

bool HostBitmap::Write(BitmapInfo* info, int frame) {
    (void)info;
    if (output.empty()) {
        lastError = "the output is not open";
        return false;
    }
    if (frame != BITMAP_SINGLE_FRAME && frame != 0) {
        lastError = "a bitmap file holds one frame";
        return false;
    }
    // The opened path, not the info passed in, decides both the format and the place of the file.
    BitmapInfo named;
    named.SetName(output.c_str());
    std::vector<uint8_t> bytes;
    if (!WriteToMemory(&named, bytes)) return false;
    lastError = winlayer::WriteFileBytes(output, bytes);
    return lastError.empty();
}

bool HostBitmap::Close(BitmapInfo* info) {
    (void)info;
    // Answers false when no output was open, so a second Close in a row fails.
    const bool wasOpen = !output.empty();
    output.clear();
    return wasOpen;
}

bool HostBitmap::Copy(Bitmap* from, int mode) {
    auto* src = dynamic_cast<HostBitmap*>(from);
    if (!src || src == this || (mode != STORAGE_COPY_RESIZE && mode != STORAGE_COPY_CROP)) return false;
    if (mode == STORAGE_COPY_RESIZE) {
        // A reduced decode's pixels are each the mean of a block; four or
        // more of them to a resized pixel keep the result within a level or
        // two of the exact area average, even on sharp edges.
        if (!src->Pixels(REDUCED_PIXELS_PER_PIXEL * width, REDUCED_PIXELS_PER_PIXEL * height)) return false;
        pixels = ResizeBox(src->pixels.data(), src->pixelWidth, src->pixelHeight, src->coveredWidth, src->coveredHeight,
                           width, height);
        pixelWidth = width;
        pixelHeight = height;
        coveredWidth = width;
        coveredHeight = height;
        // The pixels no longer come from the loaded file. A source left here would let a later
        // Pixels call decode the old picture over the copy.
        source.clear();
        std::vector<uint8_t>().swap(sourceBytes);
        return !pixels.empty();
    }
    // Cropping copies pixel for pixel, so both sides must first be decoded to the whole size.
    if (!src->Pixels(src->width, src->height) || !Pixels(width, height)) return false;
    // Only the shared top left corner is copied: a 100 x 50 source into a 64 x 64 bitmap fills 64
    // x 50 and leaves the lower 14 rows as they were.
    const int w = std::min(width, src->pixelWidth), h = std::min(height, src->pixelHeight);
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[size_t(y) * size_t(width)], &src->pixels[size_t(y) * size_t(src->pixelWidth)],
                    size_t(w) * sizeof(uint32_t));
    return true;
}

}  // namespace zhost
