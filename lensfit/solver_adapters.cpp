/*
 * Translates the solver's reads into calls on the utility and the host. The point side fixes its
 * list of registry indices on construction and routes each access through it, while the camera
 * side keeps no state and asks the host afresh on each call.
 */
#include "lensfit/solver_adapters.h"

#include "lensfit/lensfit_utility.h"

RegistryPoints::RegistryPoints(LensfitUtility& u) : utility(u) {
    for (int i = 0; i < u.points.Count(); ++i)
        if (u.PairedPoint(i)) indices.push_back(i);
}

// Refers to the registry's own entry, so what the solver writes lands there directly. Deleting
// registry points while this object lives would leave the stored indices wrong.
ControlPoint& RegistryPoints::Entry(int i) { return *utility.points[indices[size_t(i)]]; }

Point3 RegistryPoints::WorldPosition(int i) const { return utility.PointWorldPosition(indices[size_t(i)]); }

SelectionCameras::SelectionCameras(Interface& i) : ip(i) {}

int SelectionCameras::SelectedCount() const { return ip.GetSelectedNodeCount(); }

SuperClassCode SelectionCameras::SelectedSuperClass(int i) const {
    HostNode* node = ip.GetSelectedNode(i);
    if (!node) return 0;
    ObjectState os = node->EvaluateInWorld(ip.GetTime());
    return os.obj ? os.obj->SuperClassID() : 0;
}

Matrix3 SelectionCameras::SelectedTransform(int i) const {
    HostNode* node = ip.GetSelectedNode(i);
    return node ? node->GetNodeTransform(ip.GetTime()) : Matrix3();
}

float SelectionCameras::SelectedCameraFov(int i) const {
    HostNode* node = Node(i);
    if (!node) return 0.0f;
    ObjectState os = node->EvaluateInWorld(ip.GetTime());
    // The class must be checked before the cast below.
    if (!os.obj || os.obj->SuperClassID() != SUPER_CAMERA) return 0.0f;
    Interval valid;
    return static_cast<CameraObject*>(os.obj)->GetFieldOfView(ip.GetTime(), valid);
}

HostNode* SelectionCameras::Node(int i) const { return ip.GetSelectedNode(i); }
