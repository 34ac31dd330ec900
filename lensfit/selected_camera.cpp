// The one selected scene camera: the node that Modify Camera changes, and
// the start camera whose error the panel shows.
#include "lensfit/lensfit_utility.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/start_camera.h"
#include "lensfit/solver_adapters.h"

HostNode* LensfitUtility::FindStartCameraNode() {
    if (!hostInterface) return nullptr;
    SelectionCameras cameras(*hostInterface);
    int i = FindStartCamera(&cameras);
    return i < 0 ? nullptr : cameras.Node(i);
}

bool LensfitUtility::LoadSelectedCamera() {
    if (!hostInterface) return false;
    SelectionCameras cameras(*hostInterface);
    int i = FindStartCamera(&cameras);
    if (i < 0) return false;
    StartFromCamera(camera, &cameras, i);
    RegistryPoints entries(*this);
    MeasureError(camera, entries);
    return true;
}
