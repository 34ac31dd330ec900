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

}  // namespace zhost
