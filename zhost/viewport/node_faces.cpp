// The faces of the host's geometric objects as the viewports draw and pick
// them, and the texture their material shows.
#include <string>

#include "host/material.h"
#include "zhost/core/image_lookup.h"
#include "zhost/core/standard_material.h"
#include "zhost/viewport/bitmap_manager.h"
#include "zhost/viewport/scene_draw.h"
#include "zhost/viewport/texture_files.h"

namespace zhost {

ObjectFaces* FacesOfHostObject(Object* obj) {
    if (obj->SuperClassID() != SUPER_GEOMETRY) return nullptr;
    return dynamic_cast<ObjectFaces*>(obj);
}

ObjectFaces* HostObjectFaces(Object* obj) {
    // The class look-up last: it is the dearest test.
    if (!obj || obj->SuperClassID() != SUPER_GEOMETRY || !IsHostObject(obj)) return nullptr;
    return FacesOfHostObject(obj);
}

void WorldTriangles(ObjectFaces* faces, const Matrix3& tm, SceneTime t, std::vector<FaceTriangle>& out) {
    faces->GetFaceTriangles(t, out);
    for (FaceTriangle& tri : out)
        for (FaceCorner& c : tri.c) c.p = TransformPoint(c.p, tm);
}

std::string TextureFilePath(const char* mapName) { return mapName ? FindImageFile(mapName) : ""; }

FaceStyle NodeFaceStyle(HostNode* node, SceneTime t, Rgb colour) {
    FaceStyle style;
    style.colour = colour;
    Material* m = node->GetMaterial();
    if (!m) return style;
    // A standard material's colour stands in for the node's own, except on
    // a frozen node, which stays grey as every frozen object does.
    if (auto* standard = dynamic_cast<StandardMaterial*>(m); standard && !node->IsFrozen()) {
        Point3 c = standard->Colour();
        style.colour = RgbFromFloats(c.x, c.y, c.z);
    }
    if (!(m->flags & MATERIAL_SHOW_TEXTURE)) return style;
    auto* bitmap = dynamic_cast<BitmapTex*>(m->displayedTexture);
    if (!bitmap) return style;
    std::string path = TextureFilePath(bitmap->GetMapName());
    if (path.empty()) return style;
    style.texture = TheTextureCache().Get(path);
    if (!style.texture) return style;
    if (CoordinateGenerator* gen = bitmap->GetCoordinateGenerator())
        style.mapping = TextureMapping::FromGenerator(*gen, t);
    return style;
}

}  // namespace zhost
