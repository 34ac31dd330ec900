#include "zhost/viewport/text_font.h"

#include <cmath>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace zhost {

namespace {

struct Font {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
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

// Calls draw(glyph bitmap, pen x) for each character; answers the advance.
template <class Fn>
int LayOut(const std::string& text, Fn draw) {
    Font* font = TheFont();
    if (!font->face) return 0;
    int pen = 0;
    for (unsigned char ch : text) {
        if (FT_Load_Char(font->face, ch, FT_LOAD_RENDER) != 0) continue;
        draw(font->face->glyph, pen);
        pen += int(font->face->glyph->advance.x >> 6);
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
    LayOut(text, [&](FT_GlyphSlot g, int pen) {
        const FT_Bitmap& bm = g->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row) {
            for (unsigned col = 0; col < bm.width; ++col) {
                unsigned char a = bm.buffer[row * unsigned(bm.pitch) + col];
                if (a == 0) continue;
                image.Blend(ox + pen + g->bitmap_left + int(col), oy - g->bitmap_top + int(row), c, float(a) / 255.0f);
            }
        }
    });
}

int TextWidth(const std::string& text) {
    return LayOut(text, [](FT_GlyphSlot, int) {});
}

}  // namespace zhost
