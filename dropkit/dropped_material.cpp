/*
 * Builds the material in one pass: a standard material named after the file, then a bitmap texture
 * that is named, pointed at the file, given its coordinates and put in the diffuse slot before
 * display is switched on.
 */
#include "dropkit/dropped_material.h"

#include <cstring>

#include "dropkit/drop_state.h"
#include "dropkit/dropdesk.h"
#include "dropkit/material_coordinates.h"
#include "resources/dropkit_ids.h"

Material* MakeDroppedMaterial(const char* path, const char* name) {
    DropState& drop = TheDropState();
    const char* fileName = name ? name : "";

    Material* material = NewDefaultStdMat();
    // Stored before the null check, so a failed drop does not leave an earlier drop's material
    // here.
    drop.droppedMaterial = material;
    if (!material) {
        assert1(__LINE__, __FILE__);
        return nullptr;
    }
    material->SetName(CStr(fileName));

    BitmapTex* texture = NewDefaultBitmapTex();
    if (!texture) {
        assert1(__LINE__, __FILE__);
        drop.droppedMaterial = nullptr;
        return nullptr;
    }
    const char* word = GetString(IDS_TEXTURE_WORD);
    CStr textureName(fileName);
    textureName += CStr(" ");
    textureName += CStr(word ? word : "");
    texture->SetName(textureName);

    // The folder stays out: it was told to the host with the tree, and the
    // texture finds its file there.
    const char* full = path ? path : "";
    // "C:\maps\oak.tga" gives "oak.tga"; a path without a backslash is used whole.
    const char* lastBackslash = std::strrchr(full, '\\');
    texture->SetMapName(lastBackslash ? lastBackslash + 1 : full);

    if (CoordinateGenerator* generator = texture->GetCoordinateGenerator()) ReadMaterialCoordinates(full, generator);

    material->SetTexture(TEXTURE_SLOT_DIFFUSE, texture);

    texture->IncrActive();
    material->displayedTexture = texture;
    material->flags |= MATERIAL_SHOW_TEXTURE;
    material->SetTextureDisplay(TRUE);
    return material;
}
