// Helpers of the TGA tests: a builder of TGA files (plain images, TGA 2.0
// tails with developer fields, a directory, an extension area and its
// tables, each part placeable and breakable), and a stand-in host with one
// selected node whose material shows a bitmap texture, whose file is found
// in one image folder.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "dropkit/tga_format.h"
#include "host/interface.h"
#include "host/material.h"
#include "tests/common/fake_host.h"

using Bytes = std::vector<uint8_t>;

uint32_t U32At(const Bytes& b, size_t at);
uint16_t U16At(const Bytes& b, size_t at);
void PutU32At(Bytes& b, size_t at, uint32_t v);
void PutU16At(Bytes& b, size_t at, uint16_t v);
// A plain TGA image (grey, 8 bits, one row) of size bytes (at least 19).
Bytes PlainTga(size_t size = 100);
Bytes Filler(size_t size, uint8_t first);
// An extension area as painting programs write it, every field filled
// (author, comment, date, job, software and version, key colour, aspect
// ratio, gamma, attributes), with the three table offsets given. The
// fields are written one by one at their byte offsets, not through the
// constants of the code under test.
Bytes FilledExtension(uint32_t colourTable, uint32_t stamp, uint32_t scanLines);
// A postage stamp of side x side 8-bit pixels, its two size bytes first.
Bytes PostageStamp(uint8_t side, uint8_t first);
// A record whose 13 values are first, first + 1, ... as bit patterns.
Bytes RecordBytes(uint32_t first);

// Appends the TGA 2.0 tail piece by piece; every Add answers the offset.
class TgaTailBuilder {
public:
    explicit TgaTailBuilder(Bytes image = PlainTga()) : bytes(std::move(image)) {}
    size_t AddBytes(const Bytes& b);
    // A field appended now and listed in the directory.
    size_t AddField(uint16_t tag, const Bytes& b);
    // An entry for a field placed elsewhere.
    void AddEntry(uint16_t tag, uint32_t offset, uint32_t size) { entries.push_back({tag, offset, size}); }
    size_t AddDirectory();
    // An extension area of size bytes (495 as the format writes it) with
    // the three table offsets when it is long enough for them.
    size_t AddExtension(uint16_t size = 495, uint32_t colourTable = 0, uint32_t stamp = 0, uint32_t scanLines = 0);
    size_t AddExtensionArea(const Bytes& area);
    Bytes Finish() const;
    Bytes bytes;
    uint32_t extensionAt = 0;
    uint32_t directoryAt = 0;

private:
    struct Entry {
        uint16_t tag;
        uint32_t offset;
        uint32_t size;
    };
    std::vector<Entry> entries;
};

// A generator that keeps each value's bit pattern.
class FakeGenerator : public CoordinateGenerator {
public:
    uint32_t bits[13] = {1, 0, 0, 0x3f800000, 0x3f800000, 0, 0, 0, 0x3f800000, 0, 1, 0, 3};
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    void GetClassName(CStr& s) override { s = "FakeGenerator"; }
    Class_ID ClassID() override { return Class_ID(0x7e57, 1); }
    int GetMapChannel(SceneTime) override { return int(bits[0]); }
    float GetUOffset(SceneTime) override { return F(1); }
    float GetVOffset(SceneTime) override { return F(2); }
    float GetUTiling(SceneTime) override { return F(3); }
    float GetVTiling(SceneTime) override { return F(4); }
    float GetUAngle(SceneTime) override { return F(5); }
    float GetVAngle(SceneTime) override { return F(6); }
    float GetWAngle(SceneTime) override { return F(7); }
    float GetBlur(SceneTime) override { return F(8); }
    float GetBlurOffset(SceneTime) override { return F(9); }
    int GetNoiseLevels(SceneTime) override { return int(bits[10]); }
    float GetNoiseAmount(SceneTime) override { return F(11); }
    int GetTilingFlags() override { return int(bits[12]); }
    void SetMapChannel(int v) override { bits[0] = uint32_t(v); }
    void SetUOffset(float v, SceneTime t) override { S(1, v, t); }
    void SetVOffset(float v, SceneTime t) override { S(2, v, t); }
    void SetUTiling(float v, SceneTime t) override { S(3, v, t); }
    void SetVTiling(float v, SceneTime t) override { S(4, v, t); }
    void SetUAngle(float v, SceneTime t) override { S(5, v, t); }
    void SetVAngle(float v, SceneTime t) override { S(6, v, t); }
    void SetWAngle(float v, SceneTime t) override { S(7, v, t); }
    void SetBlur(float v, SceneTime t) override { S(8, v, t); }
    void SetBlurOffset(float v, SceneTime t) override { S(9, v, t); }
    void SetNoiseLevels(int v, SceneTime t) override {
        bits[10] = uint32_t(v);
        times.push_back(t);
    }
    void SetNoiseAmount(float v, SceneTime t) override { S(11, v, t); }
    void SetTilingFlags(int v) override { bits[12] = uint32_t(v); }
    std::vector<SceneTime> times;  // of every timed setter call

private:
    float F(int i) const { return std::bit_cast<float>(bits[i]); }
    void S(int i, float v, SceneTime t) {
        bits[i] = std::bit_cast<uint32_t>(v);
        times.push_back(t);
    }
};

class FakeBitmapTex : public BitmapTex {
public:
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    void GetClassName(CStr& s) override { s = "FakeBitmapTex"; }
    Class_ID ClassID() override { return Class_ID(0x7e57, 2); }
    void SetMapName(const char* n) override { mapName = n ? n : ""; }
    const char* GetMapName() override { return mapName.c_str(); }
    CoordinateGenerator* GetCoordinateGenerator() override { return generator; }
    std::string mapName;
    CoordinateGenerator* generator = nullptr;
};

// A texture that shows no file.
class FakePlainTexmap : public Texmap {
public:
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    void GetClassName(CStr& s) override { s = "FakePlainTexmap"; }
    Class_ID ClassID() override { return Class_ID(0x7e57, 3); }
    CoordinateGenerator* GetCoordinateGenerator() override { return generator; }
    CoordinateGenerator* generator = nullptr;
};

class FakeMaterial : public Material {
public:
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    void GetClassName(CStr& s) override { s = "FakeMaterial"; }
    Class_ID ClassID() override { return Class_ID(0x7e57, 4); }
};

// The export runs on the tests' shared Interface: only the selection and
// the image lookup (a bare name in imageFolder, a Windows path) matter.
using FakeHost = FakeInterface;

// A host whose selected node shows texture mapName through generator.
struct TexturedScene {
    FakeGenerator generator;
    FakeBitmapTex texture;
    FakeMaterial material;
    FakeNode node;
    FakeHost host;
    explicit TexturedScene(const std::string& mapName, const std::string& imageFolder);
};
