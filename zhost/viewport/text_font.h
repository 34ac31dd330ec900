// Text in the viewports, in the layer's font (winlayer/text_glyphs.h:
// DejaVu Sans or the file ZT_FONT names); without the font file text is
// left out, so the commands that write pictures ask ViewFontProblem first
// and refuse.
#pragma once

#include <string>

#include "zhost/viewport/rgb_image.h"

namespace zhost {

constexpr int VIEW_TEXT_PIXELS = 12;

// Draws text with its baseline starting at (x, y) in window pixels.
void DrawText(RgbImage& image, float x, float y, const std::string& text, Rgb c);
// Width in pixels of the text as DrawText lays it out.
int TextWidth(const std::string& text);
bool TextFontAvailable();
// "" when the font loaded, else a message naming the file tried.
std::string ViewFontProblem();

}  // namespace zhost
