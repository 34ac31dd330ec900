// TextureCoordinates: the host's coordinate generator, the 13 values that
// place a bitmap texture's image on a surface (order and types in
// host/material.h).
//
// Each value is kept as its 32-bit pattern, so a float set is got back bit
// for bit (NaN payloads and -0 included): a texture's values travel through
// image files and scene files unchanged. Values do not change over time; the
// time arguments are ignored.
//
// A change records an undo record when theHold is holding and tells the
// dependents (the texture, and through it the materials and nodes showing
// it) NOTICE_CHANGED. Setting the value a generator already has changes
// nothing.
#pragma once

#include <cstdint>
#include <string>

#include "host/material.h"

namespace zhost {

// What the host knows of each value: a short name for scripts, whether it
// is a float, and its default.
struct CoordinateValueInfo {
    const char* name;
    bool isFloat;
    uint32_t defaultBits;
};

// Value number 1 to COORDINATE_VALUE_COUNT; anything else answers null.
const CoordinateValueInfo* FindCoordinateValue(int number);
// The number of the value with that name, or 0.
int CoordinateValueNumber(const std::string& name);
// Value number 1 to 13 of any generator as its bit pattern: the host's own
// answers its kept bits (NaN payloads exact), another its getter, and no
// generator the value's default.
uint32_t CoordinateValueBits(CoordinateGenerator* g, int number);

class TextureCoordinates : public CoordinateGenerator {
public:
    TextureCoordinates();

    void GetClassName(CStr& s) override { s = "Texture Coordinates"; }
    Class_ID ClassID() override { return Class_ID(0x320, 1); }

    int GetMapChannel(SceneTime) override { return Int(1); }
    float GetUOffset(SceneTime) override { return Float(2); }
    float GetVOffset(SceneTime) override { return Float(3); }
    float GetUTiling(SceneTime) override { return Float(4); }
    float GetVTiling(SceneTime) override { return Float(5); }
    float GetUAngle(SceneTime) override { return Float(6); }
    float GetVAngle(SceneTime) override { return Float(7); }
    float GetWAngle(SceneTime) override { return Float(8); }
    float GetBlur(SceneTime) override { return Float(9); }
    float GetBlurOffset(SceneTime) override { return Float(10); }
    int GetNoiseLevels(SceneTime) override { return Int(11); }
    float GetNoiseAmount(SceneTime) override { return Float(12); }
    int GetTilingFlags() override { return Int(13); }

    void SetMapChannel(int channel) override { SetInt(1, channel); }
    void SetUOffset(float v, SceneTime) override { SetFloat(2, v); }
    void SetVOffset(float v, SceneTime) override { SetFloat(3, v); }
    void SetUTiling(float v, SceneTime) override { SetFloat(4, v); }
    void SetVTiling(float v, SceneTime) override { SetFloat(5, v); }
    void SetUAngle(float v, SceneTime) override { SetFloat(6, v); }
    void SetVAngle(float v, SceneTime) override { SetFloat(7, v); }
    void SetWAngle(float v, SceneTime) override { SetFloat(8, v); }
    void SetBlur(float v, SceneTime) override { SetFloat(9, v); }
    void SetBlurOffset(float v, SceneTime) override { SetFloat(10, v); }
    void SetNoiseLevels(int levels, SceneTime) override { SetInt(11, levels); }
    void SetNoiseAmount(float v, SceneTime) override { SetFloat(12, v); }
    void SetTilingFlags(int flags) override { SetInt(13, flags); }

    // Value number 1 to 13 as its bit pattern (0 for another number).
    uint32_t ValueBits(int number) const;
    // Sets value number 1 to 13 (others are ignored), recorded and told as
    // every setter is.
    void SetValueBits(int number, uint32_t bits);
    // Sets a value with no record and no notice, for a generator no one
    // sees yet (the scene-file reader).
    void LoadValueBits(int number, uint32_t bits);

private:
    int Int(int number) const;
    float Float(int number) const;
    void SetInt(int number, int v);
    void SetFloat(int number, float v);

    uint32_t bits[COORDINATE_VALUE_COUNT];
};

}  // namespace zhost
