#include "winlayer/text_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace winlayer {

namespace {

// One rendered character. Rendering a glyph (hinting runs a small program
// per glyph) costs far more than drawing it, and the same few characters are
// drawn over and over (a viewport with a thousand labelled points): each
// character is rendered once per pixel size and kept.
struct CachedGlyph {
    bool present = false;
    int left = 0, top = 0, advance = 0;
    unsigned width = 0, rows = 0;
    std::vector<unsigned char> coverage;  // width x rows, pitch = width
};

struct SizeCache {
    CachedGlyph glyphs[256];
    bool loaded[256] = {};
};

struct Font {
    std::mutex mutex;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool tried = false;
    int sizeSet = 0;
    std::map<int, SizeCache> sizes;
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
        if (FT_Init_FreeType(&f.library) == 0 && FT_New_Face(f.library, TextFontPath().c_str(), 0, &f.face) != 0)
            f.face = nullptr;
    }
    pixelSize = std::max(1, pixelSize);
    if (f.face && f.sizeSet != pixelSize) {
        FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
        f.sizeSet = pixelSize;
    }
    return f.face;
}

const CachedGlyph& GlyphLocked(Font& f, FT_Face face, int pixelSize, unsigned char c) {
    SizeCache& cache = f.sizes[pixelSize];
    CachedGlyph& g = cache.glyphs[c];
    if (cache.loaded[c]) return g;
    cache.loaded[c] = true;
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    g.present = true;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = static_cast<int>(slot->advance.x >> 6);
    g.width = slot->bitmap.width;
    g.rows = slot->bitmap.rows;
    g.coverage.resize(size_t(g.width) * g.rows);
    for (unsigned row = 0; row < g.rows; ++row)
        for (unsigned col = 0; col < g.width; ++col)
            g.coverage[size_t(row) * g.width + col] = slot->bitmap.buffer[row * slot->bitmap.pitch + int(col)];
    return g;
}

}  // namespace

int LayOutText(const std::string& text, int pixelSize, const std::function<void(const Glyph&, int)>& draw) {
    Font& font = TheFont();
    std::lock_guard lock(font.mutex);
    FT_Face face = FaceLocked(font, pixelSize);
    if (!face) return static_cast<int>(text.size()) * std::max(1, pixelSize) / 2;
    int pen = 0;
    for (unsigned char c : text) {
        const CachedGlyph& g = GlyphLocked(font, face, std::max(1, pixelSize), c);
        if (!g.present) continue;
        if (draw) {
            Glyph glyph;
            glyph.left = g.left;
            glyph.top = g.top;
            glyph.width = g.width;
            glyph.rows = g.rows;
            glyph.pitch = static_cast<int>(g.width);
            glyph.coverage = g.coverage.data();
            draw(glyph, pen);
        }
        pen += g.advance;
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

std::string TextFontPath() {
    const char* path = std::getenv("ZT_FONT");
    return path && *path ? path : ZT_DEFAULT_FONT;
}

bool TextFontLoaded() {
    Font& font = TheFont();
    std::lock_guard lock(font.mutex);
    return FaceLocked(font, 12) != nullptr;
}

}  // namespace winlayer
