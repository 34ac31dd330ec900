// Create Camera and Modify Camera: solve, then put the camera into the scene
// as one undoable step, or tell the user why not. A failed solve leaves the
// scene and the undo history as they were.
#include <cmath>

#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"
#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver_adapters.h"
#include "lensfit/undo_records.h"

namespace {

// The kind of camera object that Create Camera makes.
const Class_ID kNewCameraClass(HOST_CAMERA_CLASS, 0);

// The solve with its checks: a camera that is not finite, has the points
// behind it, sees them at the field of view's limit or does not fit them
// comes back as a failure code, never as a success.
int RunSolve(LensfitUtility& u) {
    RegistryPoints points(u);
    if (!u.hostInterface) return FitCamera(u.camera, points, nullptr, u.settings);
    SelectionCameras cameras(*u.hostInterface);
    return FitCamera(u.camera, points, &cameras, u.settings);
}

// The string-table text of each failure code.
struct FailureText {
    int code;
    int text;
};
constexpr FailureText kFailureTexts[] = {
    {SOLVE_SINGULAR, IDS_CANNOT_INVERT},
    {SOLVE_TOO_FEW_POINTS, IDS_NOT_ENOUGH_POINTS},
    {SOLVE_DIVERGED, IDS_DIVERGED},
    {SOLVE_TOO_MANY_POINTS, IDS_TOO_MANY_POINTS},
    {SOLVE_NO_CAMERA_FIXED, IDS_NO_CAMERA_FIXED},
    {SOLVE_POINTS_BEHIND, IDS_POINTS_BEHIND},
    {SOLVE_FOV_AT_LIMIT, IDS_FOV_AT_LIMIT},
    {SOLVE_NO_FIT, IDS_NO_FIT},
};

CameraObject* CameraObjectOf(HostNode* node, SceneTime t) {
    ObjectState os = node->EvaluateInWorld(t);
    if (!os.obj || os.obj->SuperClassID() != SUPER_CAMERA) return nullptr;
    return static_cast<CameraObject*>(os.obj);
}

}  // namespace

void LensfitUtility::CreateCameraCommand() {
    int result = RunSolve(*this);
    if (result <= 0) {
        ShowSolveError(result);
        return;
    }
    MarkStale(PANEL_ERROR);
    if (settings.lensDistortion) FitLens();
    ApplyToNewCamera();
}

void LensfitUtility::ModifyCameraCommand() {
    int result = RunSolve(*this);
    if (result <= 0) {
        ShowSolveError(result);
        return;
    }
    MarkStale(PANEL_ERROR);
    if (settings.lensDistortion) FitLens();
    ApplyToSelectedCamera();
}

// A camera that is not valid or not finite never reaches the scene, however
// the command was reached.
void LensfitUtility::ApplyToSelectedCamera() {
    if (!camera.valid || !CameraIsFinite(camera)) return;
    HostNode* node = FindStartCameraNode();
    if (!node) return;
    theHold.Begin();
    theHold.Put(new InvalidateErrorRestore(*this));
    StraightenForLens();
    SceneTime t = hostInterface->GetTime();
    node->SetNodeTransform(t, CameraToSceneTransform(camera));
    if (CameraObject* cam = CameraObjectOf(node, t)) cam->SetFieldOfView(t, CameraToSceneFov(camera));
    theHold.Accept(LoadText(IDS_MODIFY_CAMERA));
    hostInterface->RedrawViewports(t, VIEWS_REDRAW_ALL);
}

void LensfitUtility::ApplyToNewCamera() {
    if (!camera.valid || !CameraIsFinite(camera) || !hostInterface) return;
    theHold.Begin();
    theHold.Put(new InvalidateErrorRestore(*this));
    StraightenForLens();
    SceneTime t = hostInterface->GetTime();
    auto* cam = static_cast<CameraObject*>(hostInterface->CreateInstance(SUPER_CAMERA, kNewCameraClass));
    if (!cam) {
        theHold.Cancel();
        return;
    }
    cam->SetFieldOfView(t, CameraToSceneFov(camera));
    cam->SetConeShown(1);
    HostNode* node = hostInterface->CreateObjectNode(cam);
    if (!node) {
        theHold.Cancel();
        return;
    }
    node->SetNodeTransform(t, CameraToSceneTransform(camera));
    hostInterface->SelectNode(node, 1);
    theHold.Accept(LoadText(IDS_CREATE_CAMERA));
    hostInterface->RedrawViewports(t, VIEWS_REDRAW_ALL);
}

void ShowSolveError(int result) {
    for (const FailureText& f : kFailureTexts)
        if (f.code == result) {
            MessageBoxA(nullptr, LoadText(f.text), LoadCaption(IDS_ERROR_CAPTION), MB_ICONEXCLAMATION);
            return;
        }
}
