// Undo records of materials, textures and a node's material. Each is put
// into the open step by the change it undoes; none is made while undoing.
//
// Ownership: materials and textures belong to their scene, which outlives
// its undo history (the history is cleared before a scene goes), so the
// records keep plain pointers and own nothing.
#pragma once

#include <cstdint>

#include "host/hold.h"
#include "host/material.h"

namespace zhost {

class SceneNode;
class StandardMaterial;
class TextureCoordinates;

class NodeMaterialRestore : public RestoreObj {
public:
    NodeMaterialRestore(SceneNode* node, Material* before, Material* after)
        : node(node), before(before), after(after) {}
    void Restore(int isUndo) override;
    void Redo() override;
    CStr Description() override { return CStr("Material"); }

private:
    SceneNode* node;
    Material* before;
    Material* after;
};

class TextureSlotRestore : public RestoreObj {
public:
    TextureSlotRestore(StandardMaterial* material, int slot, Texmap* before, Texmap* after)
        : material(material), slot(slot), before(before), after(after) {}
    void Restore(int isUndo) override;
    void Redo() override;
    CStr Description() override { return CStr("Texture Slot"); }

private:
    StandardMaterial* material;
    int slot;
    Texmap* before;
    Texmap* after;
};

class MaterialFlagsRestore : public RestoreObj {
public:
    MaterialFlagsRestore(StandardMaterial* material, DWORD before, DWORD after)
        : material(material), before(before), after(after) {}
    void Restore(int isUndo) override;
    void Redo() override;
    CStr Description() override { return CStr("Texture Display"); }

private:
    StandardMaterial* material;
    DWORD before, after;
};

class CoordinateValueRestore : public RestoreObj {
public:
    CoordinateValueRestore(TextureCoordinates* coordinates, int number, uint32_t before, uint32_t after)
        : coordinates(coordinates), number(number), before(before), after(after) {}
    void Restore(int isUndo) override;
    void Redo() override;
    CStr Description() override { return CStr("Texture Coordinates"); }

private:
    TextureCoordinates* coordinates;
    int number;
    uint32_t before, after;
};

}  // namespace zhost
