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

class FakeNode : public HostNode {
public:
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    void GetClassName(CStr& s) override { s = "FakeNode"; }
    Class_ID ClassID() override { return Class_ID(0x7e57, 5); }
    const char* GetName() override { return "fake"; }
    void SetName(const char*) override {}
    HostNode* GetParentNode() override { return nullptr; }
    int ChildCount() override { return 0; }
    HostNode* GetChildNode(int) override { return nullptr; }
    BOOL IsRootNode() override { return FALSE; }
    Object* GetNodeObject() override { return nullptr; }
    void SetNodeObject(Object*) override {}
    ObjectState EvaluateInWorld(SceneTime) override { return ObjectState(); }
    Matrix3 GetNodeTransform(SceneTime, Interval*) override { return Matrix3(); }
    void SetNodeTransform(SceneTime, const Matrix3&) override {}
    Matrix3 GetObjectTransform(SceneTime, Interval*) override { return Matrix3(); }
    int Selected() override { return 1; }
    int IsFrozen() override { return 0; }
    void Freeze(int) override {}
    Material* GetMaterial() override { return material; }
    void SetMaterial(Material* m) override { material = m; }
    void InvalidateRect(SceneTime) override {}
    Material* material = nullptr;
};

// Only what the export asks for does anything: the selection and the
// image lookup (a bare name in imageFolder, a Windows path).
class FakeHost : public Interface {
public:
    std::vector<HostNode*> selection;
    std::string imageFolder;
    std::vector<std::string> lookedUp;

    int GetSelectedNodeCount() override { return int(selection.size()); }
    HostNode* GetSelectedNode(int i) override {
        return i >= 0 && i < int(selection.size()) ? selection[size_t(i)] : nullptr;
    }
    BOOL FindImageFile(const char* name, CStr& path) override;

    HWND AddPanelPage(HINSTANCE, const char*, DLGPROC, const char*, LPARAM, DWORD) override { return nullptr; }
    void DeletePanelPage(HWND) override {}
    void RegisterDialogWindow(HWND) override {}
    int UnregisterDialogWindow(HWND) override { return 0; }
    void PanelMouseMessage(HWND, UINT, WPARAM, LPARAM) override {}
    SceneTime GetTime() override { return 0; }
    void SetTime(SceneTime, BOOL) override {}
    HostNode* GetRootNode() override { return nullptr; }
    HostNode* FindNodeByName(const char*) override { return nullptr; }
    void SelectNode(HostNode*, int) override {}
    void ClearNodeSelection(BOOL) override {}
    ViewportView* GetCurrentViewport() override { return nullptr; }
    void ReleaseViewport(ViewportView*) override {}
    void RedrawViewports(SceneTime, DWORD, ReferenceTarget*) override {}
    const char* GetBackgroundImageName() override { return ""; }
    int GetBackgroundAspect() override { return 0; }
    void SetBackgroundAspect(int) override {}
    void* CreateInstance(SuperClassCode, Class_ID) override { return nullptr; }
    HostNode* CreateObjectNode(Object*) override { return nullptr; }
    void CreateWithoutMouse(Matrix3) override {}
    void EnterCommandMode(CommandMode*) override {}
    void LeaveCommandMode() override {}
    void SetCommandMode(CommandMode*) override {}
    void RemoveCommandMode(CommandMode*) override {}
    CommandMode* GetCommandMode() override { return nullptr; }
    void SetBuiltInCommandMode(int) override {}
    const char* GetFolder(int) override { return ""; }
    HostNode* PickNode(HWND, IPoint2) override { return nullptr; }
    int MergeFromFile(const char*, BOOL, BOOL) override { return 0; }
};

// A host whose selected node shows texture mapName through generator.
struct TexturedScene {
    FakeGenerator generator;
    FakeBitmapTex texture;
    FakeMaterial material;
    FakeNode node;
    FakeHost host;
    explicit TexturedScene(const std::string& mapName, const std::string& imageFolder);
};
