// The host's own object classes, registered as built-in class descriptors:
//   HostCamera  super class 0x20, class (0x1001, 0): a camera with a field
//               of view across the image width (radians) and a cone option
//   HostBox     super class 0x10, class (0x0010, 0): a box of a size,
//               standing on its node's origin
//   HostLight   super class 0x30, class (0x1011, 0): an omni light with an
//               intensity
// Each saves its parameters in its own chunks (ids below, each 4 bytes per
// float or int) and records parameter changes for undo when holding.
#pragma once

#include "host/object.h"
#include "zhost/core/object_faces.h"
#include "zhost/core/object_params.h"

namespace zhost {

inline const Class_ID HOST_CAMERA_CLASS_ID(HOST_CAMERA_CLASS, 0);
inline const Class_ID HOST_BOX_CLASS_ID(0x0010, 0);
inline const Class_ID HOST_LIGHT_CLASS_ID(0x1011, 0);

// Chunks of the host objects' own data.
constexpr uint16_t CAMERA_FOV_CHUNK = 0x0100;       // float, radians
constexpr uint16_t CAMERA_CONE_CHUNK = 0x0110;      // int32
constexpr uint16_t BOX_SIZE_CHUNK = 0x0100;         // 3 floats: length, width, height
constexpr uint16_t LIGHT_INTENSITY_CHUNK = 0x0100;  // float

class HostCamera : public CameraObject, public ObjectParams {
public:
    static constexpr float DEFAULT_FOV = 0.7853982f;  // 45 degrees

    void GetClassName(CStr& s) override { s = "Camera"; }
    Class_ID ClassID() override { return HOST_CAMERA_CLASS_ID; }
    const char* GetObjectName() override { return "Camera"; }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    TargetPointer Clone(ReferenceRemap& remap) override;
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;

    // Recorded for undo when holding; dependents hear NOTICE_CHANGED.
    void SetFieldOfView(SceneTime t, float f) override;
    float GetFieldOfView(SceneTime t, Interval& valid) override;
    using CameraObject::GetFieldOfView;
    void SetConeShown(int state) override { cone = state; }
    int GetConeShown() override { return cone; }

    std::vector<std::pair<std::string, std::string>> Params(SceneTime t) override;
    bool SetParam(SceneTime t, const std::string& name, const std::string& value) override;

private:
    float fov = DEFAULT_FOV;
    int cone = 0;
};

class HostBox : public GeometryObject, public ObjectParams, public ObjectFaces {
public:
    void GetClassName(CStr& s) override { s = "Box"; }
    Class_ID ClassID() override { return HOST_BOX_CLASS_ID; }
    const char* GetObjectName() override { return "Box"; }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    TargetPointer Clone(ReferenceRemap& remap) override;
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;
    void GetLocalBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) override;
    void GetWorldBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) override;

    // Length along x, width along y, height along z; the box spans
    // -x/2..x/2, -y/2..y/2 and 0..z in the node's frame.
    Point3 Size() const { return size; }
    void SetSize(const Point3& s);
    // Six faces of two triangles each, every face with its own 0..1
    // coordinates: s along the face's first edge, t upwards on the sides.
    void GetFaceTriangles(SceneTime t, std::vector<FaceTriangle>& out) override;

    std::vector<std::pair<std::string, std::string>> Params(SceneTime t) override;
    bool SetParam(SceneTime t, const std::string& name, const std::string& value) override;

private:
    Point3 size = Point3(10.0f, 10.0f, 10.0f);
};

class HostLight : public LightObject, public ObjectParams {
public:
    void GetClassName(CStr& s) override { s = "Omni Light"; }
    Class_ID ClassID() override { return HOST_LIGHT_CLASS_ID; }
    const char* GetObjectName() override { return "Omni"; }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    TargetPointer Clone(ReferenceRemap& remap) override;
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;

    float Intensity() const { return intensity; }
    void SetIntensity(float v);

    std::vector<std::pair<std::string, std::string>> Params(SceneTime t) override;
    bool SetParam(SceneTime t, const std::string& name, const std::string& value) override;

private:
    float intensity = 1.0f;
};

}  // namespace zhost
