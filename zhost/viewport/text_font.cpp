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
        const int x = ox + pen + g.left, y = oy - g.top;
        if (x >= 0 && y >= 0 && x + int(g.width) <= image.Width() && y + int(g.rows) <= image.Height()) {
            // Wholly in the picture, as nearly every glyph is (a view draws
            // thousands of labels): a row pointer, no test per pixel.
            const size_t rowBytes = size_t(image.Width()) * 3;
            uint8_t* line = image.Bytes().data() + size_t(y) * rowBytes + size_t(x) * 3;
            for (unsigned row = 0; row < g.rows; ++row, line += rowBytes) {
                const unsigned char* cover = g.coverage + row * unsigned(g.pitch);
                for (unsigned col = 0; col < g.width; ++col)
                    if (cover[col] != 0) BlendPixel(line + col * 3, c, cover[col]);
            }
            return;
        }
        for (unsigned row = 0; row < g.rows; ++row) {
            for (unsigned col = 0; col < g.width; ++col) {
                uint8_t a = g.coverage[row * unsigned(g.pitch) + col];
                if (a != 0) image.Blend(x + int(col), y + int(row), c, a);
            }
        }
    });
}

int TextWidth(const std::string& text) {
    return TextFontAvailable() ? winlayer::MeasureText(text, VIEW_TEXT_PIXELS) : 0;
}

}  // namespace zhost
