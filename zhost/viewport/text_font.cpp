#include "zhost/viewport/text_font.h"

#include <cmath>

#include "winlayer/canvas.h"
#include "winlayer/text_glyphs.h"

namespace zhost {

bool TextFontAvailable() { return winlayer::TextFontLoaded(); }

std::string ViewFontProblem() { return winlayer::TextFontProblem(); }

void DrawText(RgbImage& image, float x, float y, const std::string& text, Rgb c) {
    if (!TextFontAvailable()) return;
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e7f || std::fabs(y) > 1e7f) return;
    const int ox = int(std::floor(x)), oy = int(std::floor(y));
    winlayer::LayOutText(text, VIEW_TEXT_PIXELS, [&](const winlayer::Glyph& g, int pen) {
        for (unsigned row = 0; row < g.rows; ++row) {
            for (unsigned col = 0; col < g.width; ++col) {
                uint8_t a = g.coverage[row * unsigned(g.pitch) + col];
                if (a != 0) image.Blend(ox + pen + g.left + int(col), oy - g.top + int(row), c, a);
            }
        }
    });
}

int TextWidth(const std::string& text) {
    return TextFontAvailable() ? winlayer::MeasureText(text, VIEW_TEXT_PIXELS) : 0;
}

}  // namespace zhost
