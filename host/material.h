// Materials and textures. A standard material has numbered texture slots
// (TEXTURE_SLOT_DIFFUSE is its colour); a bitmap texture shows an image file
// through a coordinate generator, whose 13 values place the image on the
// surface. The viewports show a material's displayed texture when the
// material's flags have MATERIAL_SHOW_TEXTURE set.
//
// Ownership: the host keeps every material and texture it makes until the
// scene they were made for ends, whether or not a node holds them; a plug-in
// may keep a pointer to one for that long. A node refers to its material, a
// material to the textures in its slots.
#pragma once

#include "host/ref.h"

// Slots of a standard material.
constexpr int TEXTURE_SLOT_AMBIENT = 0;
constexpr int TEXTURE_SLOT_DIFFUSE = 1;
constexpr int TEXTURE_SLOT_SPECULAR = 2;
constexpr int TEXTURE_SLOT_OPACITY = 3;
constexpr int STANDARD_TEXTURE_SLOTS = 4;

// Bits of Material::flags.
constexpr DWORD MATERIAL_SHOW_TEXTURE = 8;

// Bits of the coordinate generator's tiling flags (value 13).
constexpr int TILE_U = 1 << 0;
constexpr int TILE_V = 1 << 1;
constexpr int MIRROR_U = 1 << 2;
constexpr int MIRROR_V = 1 << 3;

// The 13 values of a coordinate generator, in their fixed order. Values 1,
// 11 and 13 are 32-bit integers, the others 32-bit floats. Offsets are in
// image widths and heights, angles in degrees (W turns the image in the
// surface's plane), tiling is how often the image repeats across a face.
//
//   1  map channel (int, 1 upwards)
//   2  U offset          3  V offset
//   4  U tiling          5  V tiling
//   6  U angle           7  V angle          8  W angle
//   9  blur             10  blur offset
//  11  noise levels (int)
//  12  noise amount
//  13  tiling flags (int: TILE_U, TILE_V, MIRROR_U, MIRROR_V)
constexpr int COORDINATE_VALUE_COUNT = 13;

class CoordinateGenerator : public ReferenceTarget {
public:
    SuperClassCode SuperClassID() override { return SUPER_COORDINATES; }

    // Values 1 to 12 are read at a time (they do not change over time here);
    // value 13 takes none. Setters 2 to 12 take the time the value is for.
    virtual int GetMapChannel(SceneTime t) = 0;
    virtual float GetUOffset(SceneTime t) = 0;
    virtual float GetVOffset(SceneTime t) = 0;
    virtual float GetUTiling(SceneTime t) = 0;
    virtual float GetVTiling(SceneTime t) = 0;
    virtual float GetUAngle(SceneTime t) = 0;
    virtual float GetVAngle(SceneTime t) = 0;
    virtual float GetWAngle(SceneTime t) = 0;
    virtual float GetBlur(SceneTime t) = 0;
    virtual float GetBlurOffset(SceneTime t) = 0;
    virtual int GetNoiseLevels(SceneTime t) = 0;
    virtual float GetNoiseAmount(SceneTime t) = 0;
    virtual int GetTilingFlags() = 0;

    virtual void SetMapChannel(int channel) = 0;
    virtual void SetUOffset(float v, SceneTime t) = 0;
    virtual void SetVOffset(float v, SceneTime t) = 0;
    virtual void SetUTiling(float v, SceneTime t) = 0;
    virtual void SetVTiling(float v, SceneTime t) = 0;
    virtual void SetUAngle(float v, SceneTime t) = 0;
    virtual void SetVAngle(float v, SceneTime t) = 0;
    virtual void SetWAngle(float v, SceneTime t) = 0;
    virtual void SetBlur(float v, SceneTime t) = 0;
    virtual void SetBlurOffset(float v, SceneTime t) = 0;
    virtual void SetNoiseLevels(int levels, SceneTime t) = 0;
    virtual void SetNoiseAmount(float v, SceneTime t) = 0;
    virtual void SetTilingFlags(int flags) = 0;
};

// What materials and textures share: a name shown to the user.
class MtlBase : public ReferenceTarget {
public:
    virtual void SetName(CStr name) { materialName = name; }
    virtual const CStr& GetName() { return materialName; }

private:
    CStr materialName;
};

class Texmap : public MtlBase {
public:
    SuperClassCode SuperClassID() override { return SUPER_TEXTURE; }
    // Counts the viewports' users of the texture: a texture they show is
    // kept loaded.
    virtual void IncrActive() { ++activeCount; }
    virtual void DecrActive() {
        if (activeCount > 0) --activeCount;
    }
    int ActiveCount() const { return activeCount; }
    // The generator that places the texture, or null for one without.
    virtual CoordinateGenerator* GetCoordinateGenerator() { return nullptr; }

private:
    int activeCount = 0;
};

// A texture that shows an image file. The map file name is kept as given;
// without a folder the host looks for it in the image folders it was told
// of (Interface::FindImageFile).
class BitmapTex : public Texmap {
public:
    virtual void SetMapName(const char* name) = 0;
    virtual const char* GetMapName() = 0;
};

class Material : public MtlBase {
public:
    SuperClassCode SuperClassID() override { return SUPER_MATERIAL; }
    virtual int TextureSlotCount() { return 0; }
    virtual Texmap* GetTexture(int slot) {
        (void)slot;
        return nullptr;
    }
    virtual void SetTexture(int slot, Texmap* map) {
        (void)slot;
        (void)map;
    }
    // Turns the viewports' display of displayedTexture on or off.
    virtual void SetTextureDisplay(BOOL on) { (void)on; }

    // The texture the viewports show on objects with this material.
    Texmap* displayedTexture = nullptr;
    // MATERIAL_... bits.
    DWORD flags = 0;
};

// A new standard material (grey, every slot empty) and a new bitmap texture
// (no map file, default coordinates), owned by the host's scene.
Material* NewDefaultStdMat();
BitmapTex* NewDefaultBitmapTex();
