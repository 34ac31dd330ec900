// Undo records of materials, textures and a node's material.
#include "zhost/core/material_records.h"

#include "zhost/core/scene_node.h"
#include "zhost/core/standard_material.h"
#include "zhost/core/texture_coordinates.h"

namespace zhost {

// Undo and redo run with theHold not holding, so the setters record nothing.
void NodeMaterialRestore::Restore(int) { node->SetMaterial(before); }
void NodeMaterialRestore::Redo() { node->SetMaterial(after); }

void TextureSlotRestore::Restore(int) { material->SetTexture(slot, before); }
void TextureSlotRestore::Redo() { material->SetTexture(slot, after); }

void MaterialFlagsRestore::Restore(int) {
    material->flags = before;
    material->Changed();
}

void MaterialFlagsRestore::Redo() {
    material->flags = after;
    material->Changed();
}

void CoordinateValueRestore::Restore(int) { coordinates->SetValueBits(number, before); }
void CoordinateValueRestore::Redo() { coordinates->SetValueBits(number, after); }

}  // namespace zhost
