/*
 * Keeps a picture as one block of bytes, three per pixel, with rows following each other without
 * padding. Resize sets the dimensions and the buffer together, and the other methods rely on that
 * match when they compute a pixel's place as (y * width + x) * 3. Positions outside the picture
 * read as black and are ignored when blending.
 */
#include "zhost/viewport/rgb_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zhost {

namespace {
// v * 255 lies in 0..255 here: adding a half and truncating rounds it.
uint8_t Channel(float v) {
    // Written as a negation so that NaN, which fails every comparison, gives 0 and never reaches
    // the cast.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return uint8_t(v * 255.0f + 0.5f);
}
}  // namespace

Rgb RgbFromFloats(float r, float g, float b) { return {Channel(r), Channel(g), Channel(b)}; }

void RgbImage::Resize(int w, int h, Rgb fill) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(size_t(width) * size_t(height) * 3, 0);
    Fill(fill);
}

// Every redraw starts with a fill: one row is filled pixel by pixel and
// copied to the others.
void RgbImage::Fill(Rgb c) {
    size_t row = size_t(width) * 3;
    // With height 0 a row still has a length but there are no bytes, so the first row would be
    // written past the buffer.
    if (row == 0 || pixels.empty()) return;
    for (size_t i = 0; i < row; i += 3) {
        pixels[i] = c.r;
        pixels[i + 1] = c.g;
        pixels[i + 2] = c.b;
    }
    for (size_t at = row; at < pixels.size(); at += row) std::memcpy(&pixels[at], pixels.data(), row);
}

Rgb RgbImage::At(int x, int y) const {
    if (!Inside(x, y)) return {};
    const uint8_t* p = &pixels[(size_t(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
}

void RgbImage::Blend(int x, int y, Rgb c, float coverage) {
    if (!Inside(x, y) || coverage <= 0.0f) return;
    if (coverage >= 1.0f) return Set(x, y, c);
    uint8_t* p = &pixels[(size_t(y) * width + x) * 3];
    // The mix lies in 0..255: adding a half and truncating rounds it.
    auto mix = [coverage](uint8_t under, uint8_t over) {
        return uint8_t(float(under) + (float(over) - float(under)) * coverage + 0.5f);
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
}

// Pixel centres lie at +0.5, so x = 1.0 becomes fx = 0.5 and mixes columns 0 and 1 equally.
// Positions beyond the outermost centres are clamped and take the edge colour.
Rgb RgbImage::Sample(float x, float y) const {
    if (Empty()) return {};
    float fx = std::clamp(x - 0.5f, 0.0f, float(width - 1));
    float fy = std::clamp(y - 0.5f, 0.0f, float(height - 1));
    int x0 = int(fx), y0 = int(fy);
    // In the last column or row the neighbour is the pixel itself, which keeps the reads inside.
    int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    float ax = fx - float(x0), ay = fy - float(y0);
    Rgb c00 = At(x0, y0), c10 = At(x1, y0), c01 = At(x0, y1), c11 = At(x1, y1);
    auto lerp = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        float top = float(a) + (float(b) - float(a)) * ax;
        float bottom = float(c) + (float(d) - float(c)) * ax;
        return uint8_t(std::lround(top + (bottom - top) * ay));
    };
    return {lerp(c00.r, c10.r, c01.r, c11.r), lerp(c00.g, c10.g, c01.g, c11.g), lerp(c00.b, c10.b, c01.b, c11.b)};
}

}  // namespace zhost
