// Text in the viewports, drawn with FreeType from the DejaVu Sans font of
// the system's fonts. The face is loaded once, on first use; without the
// font file text is silently left out.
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

}  // namespace zhost
