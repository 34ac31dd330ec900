// The table of drawing objects and device contexts behind gdi.h: one lock,
// one map by handle. No callback ever runs under the lock.
#pragma once

#include "winlayer/gdi.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace winlayer {

struct BitmapObject {
    int width = 0;
    int height = 0;
    int bitsPixel = 32;  // 1, 8 (palette display), 24 or 32
    bool section = false;
    bool topDown = false;          // sections only
    std::vector<uint8_t> bits;     // a section's storage: rows padded to 4 bytes
    std::vector<uint32_t> pixels;  // other bitmaps' storage: 0xAARRGGBB top down
    std::vector<uint32_t> view;    // BitmapPixels() of a section, refreshed per call
    HDC selectedInto = nullptr;
    bool stock = false;

    int Stride() const { return ((width * bitsPixel + 31) / 32) * 4; }
    uint32_t Get(int x, int y) const;  // 0xFFRRGGBB
    // Stores a colour as the bitmap holds it: black or white at 1 bit, the
    // nearest palette colour at 8 bits.
    void Put(int x, int y, uint32_t argb);
};

struct DcObject {
    bool memory = false;
    HWND window = nullptr;  // display contexts
    HGDIOBJ bitmap = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ pen = nullptr;
};

struct BrushObject {
    COLORREF colour = 0;
};

struct PenObject {
    int style = 0;
    int width = 0;
    COLORREF colour = 0;
};

struct GdiObject {
    DWORD kind = 0;  // OBJ_BITMAP, OBJ_DC, OBJ_MEMDC, OBJ_BRUSH, OBJ_PEN
    BitmapObject bitmap;
    DcObject dc;
    BrushObject brush;
    PenObject pen;
};

struct GdiTable {
    std::mutex mutex;
    std::map<uintptr_t, GdiObject> objects;
    uintptr_t next = 0x30000;
    HGDIOBJ stockBitmap = nullptr;  // the 1 x 1 monochrome bitmap of new memory contexts
    HGDIOBJ stockBrush = nullptr;
    HGDIOBJ stockPen = nullptr;
};

// Made on first use, never destroyed.
GdiTable& Gdi();
// Under the lock: the object of a handle, or null.
GdiObject* FindGdiLocked(GdiTable& g, HGDIOBJ handle);
// Under the lock: a new object of a kind, and its handle.
HGDIOBJ AddGdiLocked(GdiTable& g, DWORD kind, GdiObject** out);
// Under the lock: the bitmap selected into a memory context, or null.
BitmapObject* TargetLocked(GdiTable& g, HDC dc);

inline uint32_t ArgbFromColorref(COLORREF c) {
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF ColorrefFromArgb(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

}  // namespace winlayer
