// The registry and the host's selection as the camera solver reads them.
//
// RegistryPoints presents the entries that are paired with their nodes, in
// registry order (after an alignment: every entry); SelectionCameras the
// host's selection at its current time. Both live for one solver call.
#pragma once

#include <cstddef>
#include <vector>

#include "lensfit/solver/camera_source.h"
#include "lensfit/solver/control_point.h"

class LensfitUtility;
class Interface;
class HostNode;

class RegistryPoints : public ControlPointSource {
public:
    explicit RegistryPoints(LensfitUtility& u);
    int Count() const override { return int(indices.size()); }
    ControlPoint& Entry(int i) override;
    Point3 WorldPosition(int i) const override;
    // The registry index of presented entry i.
    int RegistryIndex(int i) const { return indices[std::size_t(i)]; }

private:
    LensfitUtility& utility;
    std::vector<int> indices;  // registry index of each presented entry
};

class SelectionCameras : public CameraSource {
public:
    explicit SelectionCameras(Interface& ip);
    int SelectedCount() const override;
    SuperClassCode SelectedSuperClass(int i) const override;
    Matrix3 SelectedTransform(int i) const override;
    float SelectedCameraFov(int i) const override;
    HostNode* Node(int i) const;

private:
    Interface& ip;
};
