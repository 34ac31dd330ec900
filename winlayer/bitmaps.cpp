// Bitmaps: compatible with a context, monochrome, device-independent
// sections, and made from decoded pixels (module bitmaps).
#include "winlayer/detail/gdi_objects.h"
#include "winlayer/resources.h"

#include <cstring>

using namespace winlayer;

namespace {

// Larger bitmaps are refused rather than allocated.
constexpr int kMaxSide = 16384;
// The side limit alone would admit 16384 by 16384, which is 2^28 pixels; this second limit stops
// at 2^26, or 256 MB at four bytes a pixel.
constexpr int64_t kMaxPixels = int64_t(1) << 26;

// Zero and negative sides fail here, so the functions below may cast a checked width and height to
// size_t. The product is taken in 64 bits and only after both sides have passed.
bool SaneSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && int64_t(width) * height <= kMaxPixels;
}

// The caller holds g.mutex and has checked the size with SaneSize. Each pixel takes one 0xAARRGGBB
// word whatever the depth, so bitsPixel is only a label here, even for a monochrome bitmap.
HBITMAP AddBitmapLocked(GdiTable& g, int width, int height, int bitsPixel, uint32_t fill) {
    GdiObject* o;
    HGDIOBJ h = AddGdiLocked(g, OBJ_BITMAP, &o);
    o->bitmap.width = width;
    o->bitmap.height = height;
    o->bitmap.bitsPixel = bitsPixel;
    o->bitmap.pixels.assign(static_cast<size_t>(width) * height, fill);
    return static_cast<HBITMAP>(h);
}

// Null for an unknown handle and for an object of another kind. The result points into the table's
// object, so use it only while g.mutex is held.
const BitmapObject* FindBitmapLocked(GdiTable& g, HBITMAP bitmap) {
    GdiObject* o = FindGdiLocked(g, bitmap);
    return o && o->kind == OBJ_BITMAP ? &o->bitmap : nullptr;
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (!SaneSize(width, height)) return nullptr;
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* d = FindGdiLocked(g, dc);
    if (!d || (d->kind != OBJ_DC && d->kind != OBJ_MEMDC)) return nullptr;
    int bits = DisplayBitsPerPixel();
    // A memory context passes on the depth of its selected bitmap when that is monochrome; any
    // other context gives the display's depth.
    if (d->kind == OBJ_MEMDC)
        if (const BitmapObject* selected = FindBitmapLocked(g, static_cast<HBITMAP>(d->dc.bitmap)))
            if (selected->bitsPixel == 1) bits = 1;
    return AddBitmapLocked(g, width, height, bits, 0xFF000000u);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (!SaneSize(width, height) || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) return nullptr;
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    HBITMAP h = AddBitmapLocked(g, width, height, static_cast<int>(bitsPerPixel), 0xFF000000u);
    // Without source bits the bitmap stays opaque black from the fill above.
    if (!bits) return h;
    BitmapObject& b = FindGdiLocked(g, h)->bitmap;
    const auto* src = static_cast<const uint8_t*>(bits);
    // Source rows are padded to 16 bits: 10 pixels at 1 bit take (10 + 15) / 16 * 2 = 2 bytes, and
    // 17 pixels take 4.
    int stride = ((width * static_cast<int>(bitsPerPixel) + 15) / 16) * 2;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = src + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            uint32_t p;
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 with mask 0x20, and a set
            // bit becomes white. At 32 bits the bytes run blue, green, red; the fourth is ignored
            // and the pixel made opaque.
            if (bitsPerPixel == 1)
                p = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFFFu : 0xFF000000u;
            else
                p = 0xFF000000u | (uint32_t(row[x * 4 + 2]) << 16) | (uint32_t(row[x * 4 + 1]) << 8) | row[x * 4];
            b.pixels[static_cast<size_t>(y) * width + x] = p;
        }
    }
    return h;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
    // Cleared before any check, so a refused request leaves the caller with null.
    if (bits) *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS || section) return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biCompression != BI_RGB ||
        (h.biBitCount != 24 && h.biBitCount != 32) || h.biHeight == INT32_MIN || !SaneSize(h.biWidth, height))
        return nullptr;
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o;
    HGDIOBJ handle = AddGdiLocked(g, OBJ_BITMAP, &o);
    BitmapObject& b = o->bitmap;
    b.width = h.biWidth;
    b.height = height;
    b.bitsPixel = h.biBitCount;
    b.section = true;
    // A negative biHeight means the first row in memory is the top one. The sign is kept only
    // here, as height is stored positive.
    b.topDown = h.biHeight < 0;
    // A section keeps its raw rows in bits and leaves pixels empty, so readers must test section
    // before they touch pixels.
    b.bits.assign(static_cast<size_t>(b.Stride()) * height, 0);
    // The caller draws straight into this buffer, so bits must not be resized while the section
    // exists.
    if (bits) *bits = b.bits.data();
    return static_cast<HBITMAP>(handle);
}

HBITMAP CreateBitmapFromPixels(int width, int height, const uint32_t* pixels) {
    if (!SaneSize(width, height) || !pixels) return nullptr;
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    // The fill does not matter, as the copy below overwrites every pixel, alpha included.
    HBITMAP h = AddBitmapLocked(g, width, height, 32, 0);
    std::memcpy(FindGdiLocked(g, h)->bitmap.pixels.data(), pixels, static_cast<size_t>(width) * height * 4);
    return h;
}

bool CopyBitmapPixels(HBITMAP bitmap, std::vector<uint32_t>& pixels, int* width, int* height) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    const BitmapObject* b = FindBitmapLocked(g, bitmap);
    if (!b) return false;
    pixels.resize(static_cast<size_t>(b->width) * b->height);
    // What Get answers, a row at a time: an image list copies a bitmap for
    // every file of a large tree.
    if (!b->section) {
        // Stored alpha is replaced by opaque here, while BitmapPixels hands out the stored words
        // unchanged.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = b->pixels[i] | 0xFF000000u;
    } else if (b->bitsPixel == 24 || b->bitsPixel == 32) {
        const size_t step = static_cast<size_t>(b->bitsPixel / 8);
        for (int y = 0; y < b->height; ++y) {
            // A bottom-up section keeps its last row first: with height 3, y = 0 reads row 2.
            const uint8_t* p = b->bits.data() + static_cast<size_t>(b->topDown ? y : b->height - 1 - y) * b->Stride();
            uint32_t* out = pixels.data() + static_cast<size_t>(y) * b->width;
            for (int x = 0; x < b->width; ++x, p += step)
                out[x] = 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        }
    } else {
        for (int y = 0; y < b->height; ++y)
            for (int x = 0; x < b->width; ++x) pixels[static_cast<size_t>(y) * b->width + x] = b->Get(x, y);
    }
    if (width) *width = b->width;
    if (height) *height = b->height;
    return true;
}

BOOL GetBitmapDimension(HBITMAP bitmap, int* width, int* height) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    const BitmapObject* b = FindBitmapLocked(g, bitmap);
    if (!b) return FALSE;
    if (width) *width = b->width;
    if (height) *height = b->height;
    return TRUE;
}

// The pointer leads into the bitmap's own storage and is used after the lock is released, so it is
// good only while the bitmap exists.
const uint32_t* BitmapPixels(HBITMAP bitmap) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* o = FindGdiLocked(g, bitmap);
    if (!o || o->kind != OBJ_BITMAP) return nullptr;
    BitmapObject& b = o->bitmap;
    if (!b.section) return b.pixels.data();
    // Section bytes can change through the caller's pointer without notice, so the view is rebuilt
    // on each call. That also rewrites what an earlier call returned.
    b.view.resize(static_cast<size_t>(b.width) * b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) b.view[static_cast<size_t>(y) * b.width + x] = b.Get(x, y);
    return b.view.data();
}
