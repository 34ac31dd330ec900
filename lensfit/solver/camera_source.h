// CameraSource: the host's selection as the solver needs it to take a start
// camera from the scene. Every value is the one at the host's current time.
#pragma once

#include "host/geometry.h"

class CameraSource {
public:
    virtual ~CameraSource() = default;
    // Selected nodes in the host's order.
    virtual int SelectedCount() const = 0;
    // Super-class identifier of selected node i's object, evaluated now.
    virtual SuperClassCode SelectedSuperClass(int i) const = 0;
    // Node transform of selected node i.
    virtual Matrix3 SelectedTransform(int i) const = 0;
    // Field of view in radians of selected node i's camera object.
    virtual float SelectedCameraFov(int i) const = 0;
};

// Objects with this super class are cameras.
constexpr SuperClassCode CAMERA_SUPER_CLASS = 0x20;
