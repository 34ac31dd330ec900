// A picture in memory to draw windows into and save as PNG: rectangles,
// lines, bevels and text in a real font (FreeType with DejaVu Sans; the
// environment variable ZT_FONT may name another TrueType file).
//
// Coordinates are pixels relative to the current origin; everything is
// clipped to the current clip rectangle. Colours are COLORREF (RGB()).
#pragma once

#include "winlayer/win_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace winlayer {

enum class TextAlign { Left, Center, Right };

// "" when the text font (DejaVu Sans, or the file ZT_FONT names) loads,
// else a message naming the file tried: pictures drawn without it would
// have no text.
std::string TextFontProblem();

class Canvas {
public:
    Canvas(int width, int height, COLORREF background);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Moves the origin by (dx, dy) and narrows the clip to r (in the new
    // coordinates); Pop undoes the last Push.
    void Push(int dx, int dy, const RECT& r);
    void Pop();

    void FillRect(const RECT& r, COLORREF colour);
    void FrameRect(const RECT& r, COLORREF colour);
    void Line(int x0, int y0, int x1, int y1, COLORREF colour);
    void SetPixel(int x, int y, COLORREF colour);
    // Light top-left and dark bottom-right edges (raised), or the opposite.
    void Bevel(const RECT& r, bool raised);
    // Pixels 0xAARRGGBB, rows top down, blended by their alpha.
    void DrawPixels(int x, int y, const uint32_t* pixels, int width, int height);

    // Text of the given pixel height in r: one line, or wrapped at blanks to
    // the width of r when wrap is set; vertically at the top or centred.
    void Text(const RECT& r, const std::string& text, COLORREF colour, TextAlign align, bool centreVertically,
              bool wrap, int pixelSize);
    int TextWidth(const std::string& text, int pixelSize);

    // Answers an empty message, or what went wrong.
    std::string SavePng(const std::string& path) const;
    COLORREF PixelAt(int x, int y) const;  // absolute coordinates
    // Every pixel as red, green and blue bytes, rows top down.
    const std::vector<uint8_t>& Pixels() const { return rgb_; }

private:
    struct Frame {
        int ox, oy;
        RECT clip;  // absolute
    };
    void Blend(int ax, int ay, COLORREF colour, int alpha);  // absolute
    std::vector<std::string> WrapLines(const std::string& text, int width, int pixelSize, bool wrap);

    int width_, height_;
    std::vector<uint8_t> rgb_;
    std::vector<Frame> frames_;
};

}  // namespace winlayer
