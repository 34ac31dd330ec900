// Where a face's texture coordinates land in a texture's image. A face's
// coordinates (s across, t up, 0..1 over the face) become image
// coordinates (u right, v up, the image covering 0..1) through the
// coordinate generator's offsets (in image widths and heights), tilings
// and W angle. Without a turn,
//   u = s * uTiling - uOffset,  v = t * vTiling - vOffset,
// so tiling n shows the image n times across the face. The W angle turns
// the image counter-clockwise on the face about its centre, which lies on
// the face at (sc, tc) = ((0.5 + uOffset) / uTiling, (0.5 + vOffset) /
// vTiling), before it is scaled, so a turned image keeps its right angles:
//   a = (s - sc) cos W + (t - tc) sin W,  b = -(s - sc) sin W + (t - tc) cos W
//   u = 0.5 + uTiling * a,  v = 0.5 + vTiling * b
// Then each of u, v is wrapped: mirrored (MIRROR_U/V: 0..1 forwards, 1..2
// backwards, ...), else repeated (TILE_U/V), else clamped to 0..1. The U
// and V angles, blur and noise do not show in the viewports.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "host/material.h"
#include "zhost/viewport/rgb_image.h"

namespace zhost {

struct TextureMapping {
    // Before wrapping, u = us * s + ut * t + u0 and likewise v: the whole
    // mapping is affine in the face's coordinates.
    float us = 1.0f, ut = 0.0f, u0 = 0.0f;
    float vs = 0.0f, vt = 1.0f, v0 = 0.0f;
    int tilingFlags = TILE_U | TILE_V;

    static TextureMapping FromValues(float uOffset, float vOffset, float uTiling, float vTiling, float wAngleDegrees,
                                     int tilingFlags);
    static TextureMapping FromGenerator(CoordinateGenerator& gen, SceneTime t);

    // Image coordinates of a face position, wrapped into 0..1.
    void Map(float s, float t, float& u, float& v) const;
};

// These three are inline: a textured face calls them for every pixel it
// fills.

// One coordinate wrapped as the flags say (mirror before repeat before clamp).
inline float WrapCoordinate(float x, bool tile, bool mirror) {
    if (mirror) {
        float m = x - 2.0f * std::floor(x * 0.5f);
        return m <= 1.0f ? m : 2.0f - m;
    }
    if (tile) return x - std::floor(x);
    return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
}

inline void TextureMapping::Map(float s, float t, float& u, float& v) const {
    u = WrapCoordinate(us * s + ut * t + u0, (tilingFlags & TILE_U) != 0, (tilingFlags & MIRROR_U) != 0);
    v = WrapCoordinate(vs * s + vt * t + v0, (tilingFlags & TILE_V) != 0, (tilingFlags & MIRROR_V) != 0);
}

// The image's pixel at (u, v), nearest: column u * width, row (1 - v) *
// height, each kept inside the image (anything not finite reads as 0).
inline Rgb SampleTexture(const RgbImage& image, float u, float v) {
    const int w = image.Width(), h = image.Height();
    if (w <= 0 || h <= 0) return Rgb{};
    // Written so that NaN fails every comparison and lands on 0.
    float fx = u * float(w), fy = (1.0f - v) * float(h);
    int x = fx >= 0.0f ? (fx < float(w) ? int(fx) : w - 1) : 0;
    int y = fy >= 0.0f ? (fy < float(h) ? int(fy) : h - 1) : 0;
    const uint8_t* p = &image.Bytes()[(size_t(y) * size_t(w) + size_t(x)) * 3];
    return Rgb{p[0], p[1], p[2]};
}

}  // namespace zhost
