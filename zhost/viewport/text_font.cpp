/*
 * Draws and measures text with winlayer's glyphs, both at VIEW_TEXT_PIXELS so that measured widths
 * fit what is drawn. Each glyph arrives as a list of dots whose coverage is blended into the
 * picture. Without a font, nothing is drawn and the width is 0.
 */
#include "zhost/viewport/text_font.h"

#include <cmath>

#include "winlayer/canvas.h"
#include "winlayer/text_glyphs.h"

namespace zhost {

bool TextFontAvailable() { return winlayer::TextFontLoaded(); }

std::string ViewFontProblem() { return winlayer::TextFontProblem(); }

void DrawText(RgbImage& image, float x, float y, const std::string& text, Rgb c) {
    // Converting a float that is not finite or too large to int is undefined, so such positions
    // are refused first.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e7f || std::fabs(y) > 1e7f) return;
    if (!TextFontAvailable()) return;
    const int ox = int(std::floor(x)), oy = int(std::floor(y));
    winlayer::LayOutText(text, VIEW_TEXT_PIXELS, [&](const winlayer::Glyph& g, int pen) {
        // Rows run downwards while top counts up from the baseline: baseline 16 and top 9 start
        // the glyph at row 7.
        const int gx = ox + pen + g.left, gy = oy - g.top;
        if (gx >= 0 && gy >= 0 && gx + g.width <= image.Width() && gy + g.rows <= image.Height()) {
            // Wholly inside, as nearly every label is: no test per dot.
            const size_t rowBytes = size_t(image.Width()) * 3;
            uint8_t* origin = image.Bytes().data() + size_t(gy) * rowBytes + size_t(gx) * 3;
            for (const winlayer::Glyph::Dot& d : g.dots)
                BlendPixel(origin + size_t(d.row) * rowBytes + size_t(d.col) * 3, c, d.coverage);
            return;
        }
        for (const winlayer::Glyph::Dot& d : g.dots) image.Blend(gx + d.col, gy + d.row, c, d.coverage);
    });
}

int TextWidth(const std::string& text) {
    return TextFontAvailable() ? winlayer::MeasureText(text, VIEW_TEXT_PIXELS) : 0;
}

}  // namespace zhost
