#include "zhost/viewport/text_font.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace zhost {

namespace {

// One rendered character: its coverage bitmap, where it sits against the
// pen and how far it moves the pen. Rendering a glyph (hinting runs a small
// program per glyph) costs far more than drawing it, and the views draw the
// same few characters over and over: each is rendered once.
struct Glyph {
    struct Dot {
        int col, row;
        uint8_t coverage;  // 1 to 255
    };
    bool present = false;
    int left = 0, top = 0, advance = 0;
    std::vector<Dot> dots;  // the covered pixels only
};

struct Font {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    Glyph glyphs[256];
    bool loaded[256] = {};
};

const char* ViewFontPath() {
    const char* path = std::getenv("ZT_FONT");
    return path && *path ? path : ZT_VIEW_FONT;
}

Font* TheFont() {
    static Font* font = [] {
        auto* f = new Font;
        if (FT_Init_FreeType(&f->library) != 0) return f;
        if (FT_New_Face(f->library, ViewFontPath(), 0, &f->face) != 0) {
            f->face = nullptr;
            return f;
        }
        FT_Set_Pixel_Sizes(f->face, 0, VIEW_TEXT_PIXELS);
        return f;
    }();
    return font;
}

// Viewports are drawn on the user-interface thread only.
const Glyph& GlyphOf(Font& font, unsigned char ch) {
    Glyph& g = font.glyphs[ch];
    if (font.loaded[ch]) return g;
    font.loaded[ch] = true;
    if (FT_Load_Char(font.face, ch, FT_LOAD_RENDER) != 0) return g;
    FT_GlyphSlot slot = font.face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.present = true;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = int(slot->advance.x >> 6);
    for (int row = 0; row < int(bm.rows); ++row)
        for (int col = 0; col < int(bm.width); ++col)
            if (uint8_t a = bm.buffer[row * bm.pitch + col]) g.dots.push_back({col, row, a});
    return g;
}

// Calls draw(glyph, pen x) for each character; answers the advance.
template <class Fn>
int LayOut(const std::string& text, Fn draw) {
    Font* font = TheFont();
    if (!font->face) return 0;
    int pen = 0;
    for (unsigned char ch : text) {
        const Glyph& g = GlyphOf(*font, ch);
        if (!g.present) continue;
        draw(g, pen);
        pen += g.advance;
    }
    return pen;
}

}  // namespace

bool TextFontAvailable() { return TheFont()->face != nullptr; }

std::string ViewFontProblem() {
    if (TextFontAvailable()) return "";
    return std::string("the font ") + ViewFontPath() +
           " cannot be loaded, so pictures would have no text (install fonts-dejavu-core, or set ZT_FONT to a "
           "TrueType file)";
}

void DrawText(RgbImage& image, float x, float y, const std::string& text, Rgb c) {
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e7f || std::fabs(y) > 1e7f) return;
    int ox = int(std::floor(x)), oy = int(std::floor(y));
    LayOut(text, [&](const Glyph& g, int pen) {
        int x = ox + pen + g.left, y = oy - g.top;
        for (const Glyph::Dot& d : g.dots) image.Blend(x + d.col, y + d.row, c, d.coverage);
    });
}

int TextWidth(const std::string& text) {
    return LayOut(text, [](const Glyph&, int) {});
}

}  // namespace zhost
