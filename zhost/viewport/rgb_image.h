// RgbImage: an 8-bit RGB picture, rows top down, that the viewport's
// rasterizer draws into and that background images are decoded to.
#pragma once

#include <cstdint>
#include <vector>

namespace zhost {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Components 0..1 to a colour, clamped.
Rgb RgbFromFloats(float r, float g, float b);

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
    // Writes outside the picture are dropped.
    void Set(int x, int y, Rgb c);
    // Mixes c over the pixel with coverage 0..1.
    void Blend(int x, int y, Rgb c, float coverage);
    // Bilinear sample at a position in pixels (pixel centres at +0.5).
    Rgb Sample(float x, float y) const;

    const std::vector<uint8_t>& Bytes() const { return pixels; }
    std::vector<uint8_t>& Bytes() { return pixels; }

private:
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 3
};

}  // namespace zhost
