// Text in a real font: FreeType with DejaVu Sans (the environment variable
// ZT_FONT may name another TrueType file), the one font code of the layer
// and the host above it. The face is loaded once, on first use; without a
// font file, text draws nothing and measures half the size a character.
// Rendering a glyph (hinting runs a small program for each) costs far more
// than drawing it, and pictures draw the same few characters over and
// over: each character is rendered once for each pixel size.
//
// Threads: any; the font is used under one lock, held while a layout's
// callback runs (which must not lay out text itself).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace winlayer {

// One rendered character, placed against the pen on the baseline: a dot at
// (col, row) covers the pixel (pen + left + col, baseline - top + row).
struct Glyph {
    struct Dot {
        int col, row;
        unsigned char coverage;  // 1 to 255
    };
    bool present = false;
    int left = 0, top = 0, advance = 0;
    int width = 0, rows = 0;  // the bitmap's size: every dot lies inside it
    std::vector<Dot> dots;    // the covered pixels only
};

// Lays out text at a pixel size: calls draw(glyph, pen) for each character
// (pen: its advance from the start); answers the width of the whole text.
int LayOutText(const std::string& text, int pixelSize, const std::function<void(const Glyph&, int)>& draw);
int MeasureText(const std::string& text, int pixelSize);
// Pixels from the top of a line to its baseline.
int TextAscent(int pixelSize);
bool TextFontLoaded();
// The font file used (or tried).
std::string TextFontPath();

}  // namespace winlayer
