// Small stand-ins for the host's material classes: a material showing a
// bitmap texture whose coordinate generator keeps plain values, enough for
// the viewports to draw a texture without the host's own classes.
#pragma once

#include <string>

#include "host/material.h"

namespace zhost {

// Stores a texture's placement in plain fields and joins three classes into the chain from a
// material to its image. PlainMaterial is given the texture to show, PlainBitmapTex holds the file
// name and owns its coordinates by value, and PlainCoordinates answers from its fields. The scene
// time passed to a getter or setter is ignored, so a value holds for the whole timeline. Setters
// write the field and notify nobody, so assigning the public field directly has the same effect.
class PlainCoordinates : public CoordinateGenerator {
public:
    Class_ID ClassID() override { return Class_ID(0x7E57, 0x10); }
    // Accepts every notice without acting, since nothing here is cached from another object.
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    int GetMapChannel(SceneTime) override { return channel; }
    float GetUOffset(SceneTime) override { return uOffset; }
    float GetVOffset(SceneTime) override { return vOffset; }
    float GetUTiling(SceneTime) override { return uTiling; }
    float GetVTiling(SceneTime) override { return vTiling; }
    float GetUAngle(SceneTime) override { return uAngle; }
    float GetVAngle(SceneTime) override { return vAngle; }
    float GetWAngle(SceneTime) override { return wAngle; }
    float GetBlur(SceneTime) override { return blur; }
    float GetBlurOffset(SceneTime) override { return blurOffset; }
    int GetNoiseLevels(SceneTime) override { return noiseLevels; }
    float GetNoiseAmount(SceneTime) override { return noiseAmount; }
    int GetTilingFlags() override { return tilingFlags; }
    void SetMapChannel(int v) override { channel = v; }
    void SetUOffset(float v, SceneTime) override { uOffset = v; }
    void SetVOffset(float v, SceneTime) override { vOffset = v; }
    void SetUTiling(float v, SceneTime) override { uTiling = v; }
    void SetVTiling(float v, SceneTime) override { vTiling = v; }
    void SetUAngle(float v, SceneTime) override { uAngle = v; }
    void SetVAngle(float v, SceneTime) override { vAngle = v; }
    void SetWAngle(float v, SceneTime) override { wAngle = v; }
    void SetBlur(float v, SceneTime) override { blur = v; }
    void SetBlurOffset(float v, SceneTime) override { blurOffset = v; }
    void SetNoiseLevels(int v, SceneTime) override { noiseLevels = v; }
    void SetNoiseAmount(float v, SceneTime) override { noiseAmount = v; }
    void SetTilingFlags(int v) override { tilingFlags = v; }

    int channel = 1;
    float uOffset = 0, vOffset = 0, uTiling = 1, vTiling = 1, uAngle = 0, vAngle = 0, wAngle = 0;
    float blur = 1, blurOffset = 0, noiseAmount = 1;
    int noiseLevels = 1;
    // With these defaults the picture is unmoved, unscaled and unturned on channel 1, and carries
    // both tiling flags.
    int tilingFlags = TILE_U | TILE_V;
};

class PlainBitmapTex : public BitmapTex {
public:
    Class_ID ClassID() override { return Class_ID(0x7E57, 0x11); }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    // A null name is stored as empty, because assigning a null pointer to a std::string is
    // undefined.
    void SetMapName(const char* name) override { mapName = name ? name : ""; }
    // The pointer leads into mapName, so it holds only until the name is next set or the texture
    // is destroyed.
    const char* GetMapName() override { return mapName.c_str(); }
    // Points at a member: the caller must not delete it.
    CoordinateGenerator* GetCoordinateGenerator() override { return &coordinates; }

    std::string mapName;
    PlainCoordinates coordinates;
};

class PlainMaterial : public Material {
public:
    Class_ID ClassID() override { return Class_ID(0x7E57, 0x12); }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    // Shows its one texture.
    explicit PlainMaterial(Texmap* shown) {
        displayedTexture = shown;
        // Assigns the whole flag word, so this is the only flag set after construction.
        flags = MATERIAL_SHOW_TEXTURE;
    }
};

}  // namespace zhost
