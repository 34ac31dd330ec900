// The drawing canvas: software rectangles and lines, text through the
// layer's font (text_glyphs.cpp), PNG output through the image codec.
#include "winlayer/canvas.h"

#include "winlayer/image_codec.h"
#include "winlayer/text_glyphs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace winlayer {
namespace {

// Rectangles that do not meet give an empty one, not a negative one: spans 0 to 10 and 20 to 30
// yield 20 to 20.
RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

}  // namespace

// Text leaves out its glyphs silently when there is no font, so callers learn of it here; "" means
// the font is loaded.
std::string TextFontProblem() {
    if (TextFontLoaded()) return "";
    return "the font " + TextFontPath() +
           " cannot be loaded, so pictures would have no text (install fonts-dejavu-core, or set ZT_FONT to a "
           "TrueType file)";
}

Canvas::Canvas(int width, int height, COLORREF background)
    : width_(std::max(1, width)), height_(std::max(1, height)), rgb_(static_cast<size_t>(width_) * height_ * 3) {
    // The bottom frame covers the whole canvas and is never popped, so frames_.back() is valid in
    // every drawing call.
    frames_.push_back(Frame{0, 0, RECT{0, 0, width_, height_}});
    for (size_t i = 0; i < rgb_.size(); i += 3) {
        rgb_[i] = GetRValue(background);
        rgb_[i + 1] = GetGValue(background);
        rgb_[i + 2] = GetBValue(background);
    }
}

// The offset adds to the current origin, and r is measured from the new one. From origin (10, 10),
// Push(5, 5, {0, 0, 20, 20}) moves to (15, 15) and clips to 15 to 35 both ways, less whatever the
// outer clip cuts off.
void Canvas::Push(int dx, int dy, const RECT& r) {
    const Frame& f = frames_.back();
    Frame n{f.ox + dx, f.oy + dy, RECT{}};
    n.clip = Intersect(f.clip, RECT{n.ox + r.left, n.oy + r.top, n.ox + r.right, n.oy + r.bottom});
    frames_.push_back(n);
}

void Canvas::Pop() {
    if (frames_.size() > 1) frames_.pop_back();
}

// Takes canvas coordinates, so callers add the frame's origin first. The clip test is the bounds
// check as well, because each clip lies within the canvas. Alpha 255 replaces the pixel; 200 over
// 100 at alpha 128 gives 38300 / 255 = 150.
void Canvas::Blend(int ax, int ay, COLORREF colour, int alpha) {
    const RECT& c = frames_.back().clip;
    if (ax < c.left || ay < c.top || ax >= c.right || ay >= c.bottom || alpha <= 0) return;
    uint8_t* p = &rgb_[(static_cast<size_t>(ay) * width_ + ax) * 3];
    const int src[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((src[k] * alpha + p[k] * (255 - alpha)) / 255);
}

void Canvas::SetPixel(int x, int y, COLORREF colour) {
    Blend(x + frames_.back().ox, y + frames_.back().oy, colour, 255);
}

void Canvas::FillRect(const RECT& r, COLORREF colour) {
    const Frame& f = frames_.back();
    // Clipping before the loops keeps an oversized rectangle from costing more than its visible
    // part.
    RECT a = Intersect(f.clip, RECT{r.left + f.ox, r.top + f.oy, r.right + f.ox, r.bottom + f.oy});
    for (int y = a.top; y < a.bottom; ++y)
        for (int x = a.left; x < a.right; ++x) Blend(x, y, colour, 255);
}

void Canvas::FrameRect(const RECT& r, COLORREF colour) {
    // Without this test an empty rectangle would still leave marks: with left and right both 5,
    // the right edge would fill column 4.
    if (r.right <= r.left || r.bottom <= r.top) return;
    FillRect(RECT{r.left, r.top, r.right, r.top + 1}, colour);
    FillRect(RECT{r.left, r.bottom - 1, r.right, r.bottom}, colour);
    FillRect(RECT{r.left, r.top, r.left + 1, r.bottom}, colour);
    FillRect(RECT{r.right - 1, r.top, r.right, r.bottom}, colour);
}

// Bresenham's line for all directions, both ends included; dy is held negative so that one error
// term serves both axes. From (0, 0) to (4, 2) it sets (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
void Canvas::Line(int x0, int y0, int x1, int y1, COLORREF colour) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        SetPixel(x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        // Both tests must see the error from before this step, so it is saved before either
        // changes err.
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::Bevel(const RECT& r, bool raised) {
    COLORREF light = RGB(255, 255, 255), dark = RGB(160, 160, 160);
    if (!raised) std::swap(light, dark);
    FillRect(RECT{r.left, r.top, r.right, r.top + 1}, light);
    FillRect(RECT{r.left, r.top, r.left + 1, r.bottom}, light);
    // Drawn after the first pair, so the top right and bottom left corners take this colour.
    FillRect(RECT{r.left, r.bottom - 1, r.right, r.bottom}, dark);
    FillRect(RECT{r.right - 1, r.top, r.right, r.bottom}, dark);
}

void Canvas::DrawPixels(int x, int y, const uint32_t* pixels, int width, int height) {
    if (!pixels) return;
    const Frame& f = frames_.back();
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            // Words are 0xAARRGGBB with colours not multiplied by alpha, since Blend does that.
            // Alpha 0 leaves the canvas as it was.
            uint32_t p = pixels[static_cast<size_t>(j) * width + i];
            Blend(f.ox + x + i, f.oy + y + j, RGB((p >> 16) & 255, (p >> 8) & 255, p & 255), static_cast<int>(p >> 24));
        }
}

int Canvas::TextWidth(const std::string& text, int pixelSize) { return MeasureText(text, pixelSize); }

std::vector<std::string> Canvas::WrapLines(const std::string& text, int width, int pixelSize, bool wrap) {
    std::vector<std::string> lines;
    std::string paragraph;
    auto flush = [&](const std::string& p) {
        if (!wrap) {
            lines.push_back(p);
            return;
        }
        std::string line;
        size_t i = 0;
        // The bound includes p.size() so that an empty paragraph still yields one empty line and
        // keeps its height.
        while (i <= p.size()) {
            size_t j = p.find(' ', i);
            if (j == std::string::npos) j = p.size();
            std::string word = p.substr(i, j - i);
            std::string candidate = line.empty() ? word : line + " " + word;
            // An empty line accepts any word, so a word wider than the box stays whole on a line
            // of its own. If five characters fit, "aa bb cc" becomes "aa bb" and "cc".
            if (!line.empty() && TextWidth(candidate, pixelSize) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            i = j + 1;
        }
        lines.push_back(line);
    };
    for (char c : text) {
        // Dropped so that "\r\n" makes one break.
        if (c == '\r') continue;
        if (c == '\n') {
            flush(paragraph);
            paragraph.clear();
        } else {
            paragraph += c;
        }
    }
    // The last paragraph has no newline to end it; text that ends in "\n" therefore gains an empty
    // last line.
    flush(paragraph);
    return lines;
}

void Canvas::Text(const RECT& r, const std::string& raw, COLORREF colour, TextAlign align, bool centreVertically,
                  bool wrap, int pixelSize) {
    // An ampersand marks the next letter as the keyboard shortcut; "&&" is one.
    std::string text;
    for (size_t i = 0; i < raw.size(); ++i) {
        // "&Save && E&xit" becomes "Save & Exit". An ampersand at the very end has no letter to
        // mark and is kept.
        if (raw[i] == '&' && i + 1 < raw.size() && raw[i + 1] != '&') continue;
        if (raw[i] == '&' && i + 1 < raw.size()) ++i;
        text += raw[i];
    }
    // A box with room for one line keeps the text on one line, a pixel or
    // two smaller when that makes it fit, as the narrower dialog fonts do.
    if ((r.bottom - r.top) < 2 * (pixelSize * 5 / 4 + 1) && text.find('\n') == std::string::npos) {
        // Overrides the caller's wrap. At size 13 a line is 13 * 5 / 4 + 1 = 17 pixels, so this
        // covers boxes less than 34 high. Text still too wide after two steps is cut off by the
        // clip.
        wrap = false;
        for (int shrink = 0; shrink < 2 && TextWidth(text, pixelSize) > r.right - r.left; ++shrink) --pixelSize;
    }
    std::vector<std::string> lines = WrapLines(text, r.right - r.left, pixelSize, wrap);
    // Worked out after any shrinking, so spacing and centring follow the final size.
    int lineHeight = pixelSize * 5 / 4 + 1;
    int total = lineHeight * static_cast<int>(lines.size());
    int y = centreVertically ? r.top + (r.bottom - r.top - total) / 2 : r.top;
    // Clips the glyphs to the box and leaves the origin where it was, so the positions computed
    // from r still hold.
    Push(0, 0, r);
    for (const std::string& line : lines) {
        int w = TextWidth(line, pixelSize);
        int x = align == TextAlign::Left    ? r.left
                : align == TextAlign::Right ? r.right - w
                                            : r.left + (r.right - r.left - w) / 2;
        // Leaves the loop rather than the function, so that the Pop below still matches the Push.
        if (!TextFontLoaded()) break;
        const int baseline = y + TextAscent(pixelSize);
        const Frame& f = frames_.back();
        LayOutText(line, pixelSize, [&](const Glyph& g, int pen) {
            // A glyph's top counts upwards from the baseline, hence the minus. Blend wants canvas
            // coordinates, so the frame's origin is added; each dot's coverage acts as alpha and
            // smooths the edges.
            const int gx = f.ox + x + pen + g.left, gy = f.oy + baseline - g.top;
            for (const Glyph::Dot& d : g.dots) Blend(gx + d.col, gy + d.row, colour, d.coverage);
        });
        y += lineHeight;
    }
    Pop();
}

// Reads canvas coordinates whatever frame is pushed. Outside the canvas it answers 0, the same
// value as black.
COLORREF Canvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    return RGB(p[0], p[1], p[2]);
}

std::string Canvas::SavePng(const std::string& path) const {
    std::vector<uint8_t> file;
    std::string message = EncodePng(rgb_.data(), width_, height_, file);
    // An empty message means the encoding worked; a failure is returned with the path in front and
    // nothing is written.
    if (!message.empty()) return path + ": " + message;
    return WriteFileBytes(path, file);
}

}  // namespace winlayer
