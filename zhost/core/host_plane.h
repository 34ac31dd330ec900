// HostPlane, super class 0x10, class (0x0012, 0): a flat rectangle of a
// length (along x) and width (along y) centred on its node's origin,
// divided into segments along each side. It is drawn as its wire grid and
// has no faces, so it never hides what lies behind it (a photograph behind
// the view, say). It saves its four parameters in one chunk.
#pragma once

#include "host/object.h"
#include "zhost/core/object_params.h"

namespace zhost {

inline const Class_ID HOST_PLANE_CLASS_ID(0x0012, 0);
constexpr uint16_t PLANE_SIZE_CHUNK = 0x0100;  // 2 floats and 2 int32: length, width, segments

class HostPlane : public GeometryObject, public ObjectParams {
public:
    void GetClassName(CStr& s) override { s = "Plane"; }
    Class_ID ClassID() override { return HOST_PLANE_CLASS_ID; }
    const char* GetObjectName() override { return "Plane"; }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    TargetPointer Clone(ReferenceRemap& remap) override;
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;
    void GetLocalBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) override;
    void GetWorldBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) override;

    float Length() const { return length; }
    float Width() const { return width; }
    int LengthSegments() const { return lengthSegments; }
    int WidthSegments() const { return widthSegments; }

    std::vector<std::pair<std::string, std::string>> Params(SceneTime t) override;
    bool SetParam(SceneTime t, const std::string& name, const std::string& value) override;

    // The most segments along a side.
    static constexpr int kMaxSegments = 1000;

private:
    void Set(float newLength, float newWidth, int newLengthSegments, int newWidthSegments);
    float length = 10.0f, width = 10.0f;
    int lengthSegments = 4, widthSegments = 4;
    friend class PlaneRestore;
};

}  // namespace zhost
