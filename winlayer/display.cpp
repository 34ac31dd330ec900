// The display the device contexts stand for: its depth and, at 8 bits a
// pixel, its fixed palette of 256 colours.
#include "winlayer/gdi.h"

#include <array>
#include <atomic>

namespace {

std::atomic<int> displayBits{32};

// The 16 basic colours, a 6 x 6 x 6 cube in steps of 51 and 24 greys
// between black and white, so photographs keep their hue and greys keep
// their shades.
const std::array<COLORREF, 256>& Palette() {
    static const std::array<COLORREF, 256> palette = [] {
        std::array<COLORREF, 256> p{};
        const COLORREF basic[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                                    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                                    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                                    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
        int n = 0;
        for (COLORREF c : basic) p[n++] = c;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) p[n++] = RGB(r * 51, g * 51, b * 51);
        for (int k = 1; k <= 24; ++k) p[n++] = RGB(k * 10, k * 10, k * 10);
        return p;
    }();
    return palette;
}

}  // namespace

BOOL SetDisplayBitsPerPixel(int bits) {
    if (bits != 8 && bits != 32) return FALSE;
    displayBits = bits;
    return TRUE;
}

int DisplayBitsPerPixel() { return displayBits; }

COLORREF NearestPaletteColour(COLORREF colour) {
    int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    COLORREF best = 0;
    int bestDistance = 1 << 30;
    for (COLORREF p : Palette()) {
        int dr = r - GetRValue(p), dg = g - GetGValue(p), db = b - GetBValue(p);
        int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
            if (d == 0) break;
        }
    }
    return best;
}
