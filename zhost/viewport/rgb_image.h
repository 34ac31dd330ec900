// RgbImage: an 8-bit RGB picture, rows top down, that the viewport's
// rasterizer draws into and that background images are decoded to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zhost {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Components 0..1 to a colour, clamped.
Rgb RgbFromFloats(float r, float g, float b);

// Mixes c over the three bytes at p with coverage in 256ths.
inline void BlendPixel(uint8_t* p, Rgb c, uint8_t coverage) {
    if (coverage == 255) {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        return;
    }
    unsigned a = coverage, keep = 255u - coverage;
    p[0] = uint8_t((p[0] * keep + c.r * a + 127u) / 255u);
    p[1] = uint8_t((p[1] * keep + c.g * a + 127u) / 255u);
    p[2] = uint8_t((p[2] * keep + c.b * a + 127u) / 255u);
}

class RgbImage {
public:
    RgbImage() = default;
    RgbImage(int w, int h, Rgb fill = {}) { Resize(w, h, fill); }

    void Resize(int w, int h, Rgb fill = {});
    void Fill(Rgb c);
    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    Rgb At(int x, int y) const;
    // Writes outside the picture are dropped. Inline: the rasterizer sets
    // every pixel of every line through it.
    void Set(int x, int y, Rgb c) {
        if (!Inside(x, y)) return;
        uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
    // Mixes c over the pixel with coverage 0..1.
    void Blend(int x, int y, Rgb c, float coverage);
    // The same with coverage in 256ths (0 to 255 of 255), in whole numbers:
    // text is drawn through it, a pixel at a time.
    void Blend(int x, int y, Rgb c, uint8_t coverage) {
        if (Inside(x, y)) BlendPixel(&pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3], c, coverage);
    }
    // Bilinear sample at a position in pixels (pixel centres at +0.5).
    Rgb Sample(float x, float y) const;

    const std::vector<uint8_t>& Bytes() const { return pixels; }
    std::vector<uint8_t>& Bytes() { return pixels; }

private:
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 3
};

}  // namespace zhost
