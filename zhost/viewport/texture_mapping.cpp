#include "zhost/viewport/texture_mapping.h"

#include <cmath>

namespace zhost {

TextureMapping TextureMapping::FromValues(float uOffset, float vOffset, float uTiling, float vTiling,
                                          float wAngleDegrees, int flags) {
    const float w = wAngleDegrees * PI / 180.0f;
    const float c = std::cos(w), sn = std::sin(w);
    // The image's centre on the face; any place does for a tiling of 0,
    // which shows one column or row of the image across the whole face.
    const float sc = uTiling != 0.0f ? (0.5f + uOffset) / uTiling : 0.5f;
    const float tc = vTiling != 0.0f ? (0.5f + vOffset) / vTiling : 0.5f;
    TextureMapping m;
    m.us = uTiling * c;
    m.ut = uTiling * sn;
    m.u0 = 0.5f - uTiling * (c * sc + sn * tc);
    m.vs = -vTiling * sn;
    m.vt = vTiling * c;
    m.v0 = 0.5f + vTiling * (sn * sc - c * tc);
    m.tilingFlags = flags;
    return m;
}

TextureMapping TextureMapping::FromGenerator(CoordinateGenerator& gen, SceneTime t) {
    return FromValues(gen.GetUOffset(t), gen.GetVOffset(t), gen.GetUTiling(t), gen.GetVTiling(t), gen.GetWAngle(t),
                      gen.GetTilingFlags());
}

float WrapCoordinate(float x, bool tile, bool mirror) {
    if (mirror) {
        float m = x - 2.0f * std::floor(x * 0.5f);
        return m <= 1.0f ? m : 2.0f - m;
    }
    if (tile) return x - std::floor(x);
    return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
}

void TextureMapping::Map(float s, float t, float& u, float& v) const {
    u = WrapCoordinate(us * s + ut * t + u0, (tilingFlags & TILE_U) != 0, (tilingFlags & MIRROR_U) != 0);
    v = WrapCoordinate(vs * s + vt * t + v0, (tilingFlags & TILE_V) != 0, (tilingFlags & MIRROR_V) != 0);
}

Rgb SampleTexture(const RgbImage& image, float u, float v) {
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
