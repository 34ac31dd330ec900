// Text in a real font: FreeType with DejaVu Sans (the environment variable
// ZT_FONT may name another TrueType file), the one font code of the layer
// and the host above it. The face is loaded once, on first use; without a
// font file, text draws nothing and measures half the size a character.
//
// Threads: any; the face is used under one lock, held while a layout's
// callback runs (which must not lay out text itself).
#pragma once

#include <functional>
#include <string>

namespace winlayer {

// One character's coverage bitmap (0..255), placed relative to the pen on
// the baseline: its top-left pixel at (pen + left, baseline - top).
struct Glyph {
    int left = 0;
    int top = 0;
    unsigned width = 0;
    unsigned rows = 0;
    int pitch = 0;
    const unsigned char* coverage = nullptr;
};

// Lays out text at a pixel size: calls draw(glyph, pen) for each character
// (pen: its advance from the start); answers the width of the whole text.
int LayOutText(const std::string& text, int pixelSize, const std::function<void(const Glyph&, int)>& draw);
int MeasureText(const std::string& text, int pixelSize);
// Pixels from the top of a line to its baseline.
int TextAscent(int pixelSize);
bool TextFontLoaded();
// The font file used: ZT_FONT when set, else the default.
std::string TextFontPath();

}  // namespace winlayer
