// Drawing into the bitmap selected into a memory context: device-independent
// pixels (straight or stretched), copies between contexts, single pixels and
// filled rectangles. A display context of a window takes the drawing and
// keeps nothing.
#include "winlayer/detail/gdi_objects.h"

#include <algorithm>

using namespace winlayer;

namespace {

// A source of device-independent pixels: 24 or 32 bits, BI_RGB.
struct DibSource {
    const uint8_t* bits;
    int width, height, bytesPixel, stride;
    bool topDown;
    bool Valid() const { return bits && width > 0 && height > 0; }
    // Row y counted from the top of the picture.
    uint32_t At(int x, int y) const {
        int row = topDown ? y : height - 1 - y;
        const uint8_t* p = bits + static_cast<size_t>(row) * stride + static_cast<size_t>(x) * bytesPixel;
        return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
};

bool ReadSource(const void* bits, const BITMAPINFO* info, UINT usage, DibSource& out) {
    if (!bits || !info || usage != DIB_RGB_COLORS) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biCompression != BI_RGB || (h.biBitCount != 24 && h.biBitCount != 32) || h.biWidth <= 0 || h.biHeight == 0 ||
        h.biHeight == INT32_MIN || h.biWidth > 65536)
        return false;
    out.bits = static_cast<const uint8_t*>(bits);
    out.width = h.biWidth;
    out.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    out.bytesPixel = h.biBitCount / 8;
    out.stride = ((h.biWidth * h.biBitCount + 31) / 32) * 4;
    out.topDown = h.biHeight < 0;
    return true;
}

// Under the lock: what a context draws into. Answers false for no context;
// target is null for a window's context (drawing goes nowhere).
bool DrawTargetLocked(GdiTable& g, HDC dc, BitmapObject** target) {
    GdiObject* d = FindGdiLocked(g, dc);
    if (!d || (d->kind != OBJ_DC && d->kind != OBJ_MEMDC)) return false;
    *target = TargetLocked(g, dc);
    return true;
}

bool Inside(const BitmapObject& b, int x, int y) { return x >= 0 && y >= 0 && x < b.width && y < b.height; }

}  // namespace

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
                      UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
    DibSource src{};
    if (!ReadSource(bits, info, usage, src) || width > 65536 || height > 65536) return 0;
    // The bits hold scanLines scan lines from startScan on, scan 0 being the
    // bottom row of a bottom-up picture (the top row of a top-down one).
    int total = src.height;
    if (startScan >= static_cast<UINT>(total)) return 0;
    int lines = static_cast<int>(std::min<UINT>(scanLines, static_cast<UINT>(total) - startScan));
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    BitmapObject* target;
    if (!DrawTargetLocked(g, dc, &target)) return 0;
    if (!target) return lines;
    for (int dy = 0; dy < static_cast<int>(height); ++dy) {
        // ySrc is the bottom of the source rectangle for a bottom-up
        // picture, its top for a top-down one.
        int row = src.topDown ? ySrc + dy : total - ySrc - static_cast<int>(height) + dy;
        int scan = src.topDown ? row : total - 1 - row;
        if (row < 0 || row >= total || scan < static_cast<int>(startScan) ||
            scan >= static_cast<int>(startScan) + lines)
            continue;
        int localScan = scan - static_cast<int>(startScan);
        // Address the scan within the bits given, which hold only those lines.
        const uint8_t* line = src.bits + static_cast<size_t>(localScan) * src.stride;
        for (int dx = 0; dx < static_cast<int>(width); ++dx) {
            int sx = xSrc + dx;
            if (sx < 0 || sx >= src.width || !Inside(*target, xDest + dx, yDest + dy)) continue;
            const uint8_t* p = line + static_cast<size_t>(sx) * src.bytesPixel;
            target->Put(xDest + dx, yDest + dy, 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0]);
        }
    }
    return lines;
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    DibSource src{};
    if (rop != SRCCOPY || !ReadSource(bits, info, usage, src) || destWidth == 0 || destHeight == 0 || srcWidth <= 0 ||
        srcHeight <= 0 || std::abs(destWidth) > 65536 || std::abs(destHeight) > 65536)
        return 0;
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    BitmapObject* target;
    if (!DrawTargetLocked(g, dc, &target)) return 0;
    if (!target) return std::abs(destHeight);
    // Nearest source pixel for each destination pixel; the source
    // rectangle's ySrc is counted from the picture's bottom when bottom-up.
    int top = src.topDown ? ySrc : src.height - ySrc - srcHeight;
    int w = std::abs(destWidth), h = std::abs(destHeight);
    for (int dy = 0; dy < h; ++dy) {
        int sy = top + static_cast<int>((int64_t(dy) * srcHeight + srcHeight / 2) / h);
        if (destHeight < 0) sy = top + srcHeight - 1 - (sy - top);
        if (sy < 0 || sy >= src.height) continue;
        for (int dx = 0; dx < w; ++dx) {
            int sx = xSrc + static_cast<int>((int64_t(dx) * srcWidth + srcWidth / 2) / w);
            if (destWidth < 0) sx = xSrc + srcWidth - 1 - (sx - xSrc);
            int x = xDest + dx, y = yDest + dy;
            if (sx < 0 || sx >= src.width || !Inside(*target, x, y)) continue;
            target->Put(x, y, src.At(sx, sy));
        }
    }
    return h;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop) {
    if (rop != SRCCOPY || width < 0 || height < 0) return FALSE;
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    BitmapObject *to, *from;
    if (!DrawTargetLocked(g, dest, &to) || !DrawTargetLocked(g, source, &from)) return FALSE;
    if (!to || !from) return TRUE;
    // Copy through a buffer: the two contexts may hold one bitmap.
    std::vector<uint32_t> copy(static_cast<size_t>(width) * height, 0);
    std::vector<bool> have(copy.size(), false);
    for (int dy = 0; dy < height; ++dy)
        for (int dx = 0; dx < width; ++dx)
            if (Inside(*from, xSrc + dx, ySrc + dy)) {
                copy[static_cast<size_t>(dy) * width + dx] = from->Get(xSrc + dx, ySrc + dy);
                have[static_cast<size_t>(dy) * width + dx] = true;
            }
    for (int dy = 0; dy < height; ++dy)
        for (int dx = 0; dx < width; ++dx)
            if (have[static_cast<size_t>(dy) * width + dx] && Inside(*to, x + dx, y + dy))
                to->Put(x + dx, y + dy, copy[static_cast<size_t>(dy) * width + dx]);
    return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    BitmapObject* target;
    if (!DrawTargetLocked(g, dc, &target)) return CLR_INVALID;
    if (!target) return colour & 0xFFFFFF;
    if (!Inside(*target, x, y)) return CLR_INVALID;
    target->Put(x, y, ArgbFromColorref(colour));
    return ColorrefFromArgb(target->Get(x, y));
}

COLORREF GetPixel(HDC dc, int x, int y) {
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    BitmapObject* target;
    if (!DrawTargetLocked(g, dc, &target) || !target || !Inside(*target, x, y)) return CLR_INVALID;
    return ColorrefFromArgb(target->Get(x, y));
}

BOOL FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!rect) return FALSE;
    GdiTable& g = Gdi();
    std::lock_guard lock(g.mutex);
    GdiObject* b = FindGdiLocked(g, brush);
    BitmapObject* target;
    if (!b || b->kind != OBJ_BRUSH || !DrawTargetLocked(g, dc, &target)) return FALSE;
    if (!target) return TRUE;
    uint32_t colour = ArgbFromColorref(b->brush.colour);
    for (int y = std::max<int>(0, rect->top); y < std::min<int>(target->height, rect->bottom); ++y)
        for (int x = std::max<int>(0, rect->left); x < std::min<int>(target->width, rect->right); ++x)
            target->Put(x, y, colour);
    return TRUE;
}
