#include "winlayer/text_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace winlayer {

namespace {

struct Font {
    std::mutex mutex;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool tried = false;
};

Font& TheFont() {
    static auto* font = new Font;
    return *font;
}

// Under the font lock: the face at the size, loaded on first use; null
// without a font.
FT_Face FaceLocked(Font& f, int pixelSize) {
    if (!f.tried) {
        f.tried = true;
        const char* path = std::getenv("ZT_FONT");
        if (!path || !*path) path = ZT_DEFAULT_FONT;
        if (FT_Init_FreeType(&f.library) == 0 && FT_New_Face(f.library, path, 0, &f.face) != 0) f.face = nullptr;
    }
    if (f.face) FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(std::max(1, pixelSize)));
    return f.face;
}

}  // namespace

int LayOutText(const std::string& text, int pixelSize, const std::function<void(const Glyph&, int)>& draw) {
    Font& font = TheFont();
    std::lock_guard lock(font.mutex);
    FT_Face face = FaceLocked(font, pixelSize);
    if (!face) return static_cast<int>(text.size()) * std::max(1, pixelSize) / 2;
    int pen = 0;
    for (unsigned char c : text) {
        if (FT_Load_Char(face, c, draw ? FT_LOAD_RENDER : FT_LOAD_DEFAULT) != 0) continue;
        FT_GlyphSlot g = face->glyph;
        if (draw) {
            Glyph glyph;
            glyph.left = g->bitmap_left;
            glyph.top = g->bitmap_top;
            glyph.width = g->bitmap.width;
            glyph.rows = g->bitmap.rows;
            glyph.pitch = g->bitmap.pitch;
            glyph.coverage = g->bitmap.buffer;
            draw(glyph, pen);
        }
        pen += static_cast<int>(g->advance.x >> 6);
    }
    return pen;
}

int MeasureText(const std::string& text, int pixelSize) { return LayOutText(text, pixelSize, nullptr); }

int TextAscent(int pixelSize) {
    Font& font = TheFont();
    std::lock_guard lock(font.mutex);
    FT_Face face = FaceLocked(font, pixelSize);
    return face ? static_cast<int>(face->size->metrics.ascender >> 6) : pixelSize;
}

bool TextFontLoaded() {
    Font& font = TheFont();
    std::lock_guard lock(font.mutex);
    return FaceLocked(font, 12) != nullptr;
}

}  // namespace winlayer
