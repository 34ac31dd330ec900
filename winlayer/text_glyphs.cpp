/*
 * Turns bytes of text into positioned glyphs through one FreeType face shared by the whole
 * process. The public functions take the font lock, then have the face opened on first use; layout
 * fetches each glyph from a cache kept by pixel size and moves a pen along by the advances.
 * Measuring is the same layout without a drawing callback, so the two cannot disagree.
 */
#include "winlayer/text_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace winlayer {

namespace {

using GlyphSet = std::array<Glyph, 256>;

struct Font {
    std::mutex mutex;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Set before the first attempt to open the font, so a missing file is not looked for again at
    // each call.
    bool tried = false;
    std::string path;
    // Rendered glyphs by pixel size; each set's loaded marks beside it.
    std::map<int, std::pair<std::unique_ptr<GlyphSet>, std::array<bool, 256>>> sizes;
};

Font& TheFont() {
    // Never deleted, so text can still be drawn while static objects are destroyed at exit.
    static auto* font = new Font;
    return *font;
}

// Under the font lock: the face, loaded on first use; null without a font.
FT_Face FaceLocked(Font& f) {
    if (!f.tried) {
        f.tried = true;
        const char* path = std::getenv("ZT_FONT");
        // An empty ZT_FONT counts as unset.
        f.path = path && *path ? path : ZT_DEFAULT_FONT;
        if (FT_Init_FreeType(&f.library) == 0 && FT_New_Face(f.library, f.path.c_str(), 0, &f.face) != 0)
            f.face = nullptr;
    }
    return f.face;
}

// Needs the lock and a loaded face. The reference stays good after later calls, since sets are
// never removed or moved.
const Glyph& GlyphLocked(Font& f, int pixelSize, unsigned char ch) {
    auto& entry = f.sizes[pixelSize];
    if (!entry.first) {
        entry.first = std::make_unique<GlyphSet>();
        entry.second.fill(false);
    }
    Glyph& g = (*entry.first)[ch];
    if (entry.second[ch]) return g;
    // Marked before loading, so a character that fails is not tried again and stays not present.
    entry.second[ch] = true;
    FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Char(f.face, ch, FT_LOAD_RENDER) != 0) return g;
    FT_GlyphSlot slot = f.face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.present = true;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // FreeType gives advances in 1/64 pixel: 640 becomes 10.
    g.advance = static_cast<int>(slot->advance.x >> 6);
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    // Rows are pitch bytes apart, which may be more than the width; uncovered pixels are left out.
    for (int row = 0; row < static_cast<int>(bm.rows); ++row)
        for (int col = 0; col < static_cast<int>(bm.width); ++col)
            if (unsigned char a = bm.buffer[row * bm.pitch + col]) g.dots.push_back({col, row, a});
    return g;
}

}  // namespace

int LayOutText(const std::string& text, int pixelSize, const std::function<void(const Glyph&, int)>& draw) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    Font& font = TheFont();
    std::lock_guard lock(font.mutex);
    // Ten bytes at size 16 measure 80 without a font.
    if (!FaceLocked(font)) return static_cast<int>(text.size()) * pixelSize / 2;
    int pen = 0;
    // Each byte is one character code from 0 to 255; unsigned keeps codes above 127 from becoming
    // negative indexes.
    for (unsigned char ch : text) {
        const Glyph& g = GlyphLocked(font, pixelSize, ch);
        if (!g.present) continue;
        if (draw) draw(g, pen);
        pen += g.advance;
    }
    return pen;
}

int MeasureText(const std::string& text, int pixelSize) { return LayOutText(text, pixelSize, nullptr); }

int TextAscent(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    Font& font = TheFont();
    std::lock_guard lock(font.mutex);
    FT_Face face = FaceLocked(font);
    if (!face) return pixelSize;
    // The face is shared and keeps the size last set, so its metrics must be read after setting
    // this one.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    return static_cast<int>(face->size->metrics.ascender >> 6);
}

bool TextFontLoaded() {
    Font& font = TheFont();
    std::lock_guard lock(font.mutex);
    return FaceLocked(font) != nullptr;
}

std::string TextFontPath() {
    Font& font = TheFont();
    std::lock_guard lock(font.mutex);
    // Called for its side effect: the path is filled in on the first attempt to load.
    FaceLocked(font);
    return font.path;
}

}  // namespace winlayer
