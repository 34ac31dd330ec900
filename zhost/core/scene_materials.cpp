// The materials and textures a scene keeps, and the host's operations that
// make them for the current scene.
#include "zhost/core/scene_materials.h"

#include <algorithm>

#include "zhost/core/bitmap_texture.h"
#include "zhost/core/scene.h"
#include "zhost/core/standard_material.h"

namespace zhost {

SceneMaterials::~SceneMaterials() {
    // All are told first, so that no material is left pointing at a texture
    // already gone, and no node (one an undo record still holds) at a
    // material.
    for (MtlBase* m : kept) m->NotifyTargetDeleted();
    for (MtlBase* m : kept) m->DeleteThis();
}

void SceneMaterials::Keep(MtlBase* m) {
    if (m) kept.push_back(m);
}

void SceneMaterials::TakeAll(SceneMaterials& other) {
    if (&other == this) return;
    kept.insert(kept.end(), other.kept.begin(), other.kept.end());
    other.kept.clear();
}

bool SceneMaterials::Holds(const MtlBase* m) const { return std::find(kept.begin(), kept.end(), m) != kept.end(); }

}  // namespace zhost

Material* NewDefaultStdMat() {
    auto* m = new zhost::StandardMaterial;
    zhost::TheScene().Materials().Keep(m);
    return m;
}

BitmapTex* NewDefaultBitmapTex() {
    auto* t = new zhost::BitmapTexture;
    zhost::TheScene().Materials().Keep(t);
    return t;
}
