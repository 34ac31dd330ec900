// Create Camera and Modify Camera: solve, then put the camera into the scene
// as one undoable step, or tell the user why not. A failed solve leaves the
// scene and the undo history as they were.
#include <cmath>

#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/refinement.h"
#include "lensfit/solver/start_camera.h"
#include "lensfit/solver_adapters.h"
#include "lensfit/undo_records.h"

namespace {

// The kind of camera object that Create Camera makes.
const Class_ID kNewCameraClass(HOST_CAMERA_CLASS, 0);

int RunSolve(LensfitUtility& u) {
    RegistryPoints points(u);
    SolveSettings settings;
    settings.iterations = u.iterations;
    settings.freezeFov = (u.optionFlags & OPTION_FREEZE_FOV) != 0;
    if (!u.hostInterface) return SolveCamera(u.camera, points, nullptr, settings);
    SelectionCameras cameras(*u.hostInterface);
    return SolveCamera(u.camera, points, &cameras, settings);
}

GenCamera* CameraObjectOf(INode* node, TimeValue t) {
    ObjectState os = node->EvalWorldState(t);
    if (!os.obj || os.obj->SuperClassID() != SUPER_CAMERA) return nullptr;
    return static_cast<GenCamera*>(os.obj);
}

}  // namespace

void LensfitUtility::CreateCameraCommand() {
    int result = RunSolve(*this);
    if (result <= 0) {
        ShowSolveError(result);
        return;
    }
    MarkStale(PANEL_ERROR);
    ApplyToNewCamera();
}

void LensfitUtility::ModifyCameraCommand() {
    int result = RunSolve(*this);
    if (result <= 0) {
        ShowSolveError(result);
        return;
    }
    MarkStale(PANEL_ERROR);
    ApplyToSelectedCamera();
}

void LensfitUtility::ApplyToSelectedCamera() {
    INode* node = FindStartCameraNode();
    if (!node) return;
    theHold.Begin();
    theHold.Put(new InvalidateErrorRestore(*this));
    TimeValue t = hostInterface->GetTime();
    node->SetNodeTM(t, CameraToSceneTransform(camera));
    if (GenCamera* cam = CameraObjectOf(node, t)) cam->SetFOV(t, CameraToSceneFov(camera));
    theHold.Accept(LoadText(IDS_MODIFY_CAMERA));
    hostInterface->RedrawViews(t, VIEWS_REDRAW_ALL);
}

void LensfitUtility::ApplyToNewCamera() {
    if (!camera.valid || !hostInterface) return;
    theHold.Begin();
    theHold.Put(new InvalidateErrorRestore(*this));
    TimeValue t = hostInterface->GetTime();
    auto* cam = static_cast<GenCamera*>(hostInterface->CreateInstance(SUPER_CAMERA, kNewCameraClass));
    if (!cam) {
        theHold.Cancel();
        return;
    }
    cam->SetFOV(t, CameraToSceneFov(camera));
    cam->SetConeState(1);
    INode* node = hostInterface->CreateObjectNode(cam);
    if (!node) {
        theHold.Cancel();
        return;
    }
    node->SetNodeTM(t, CameraToSceneTransform(camera));
    hostInterface->SelectNode(node, 1);
    theHold.Accept(LoadText(IDS_CREATE_CAMERA));
    hostInterface->RedrawViews(t, VIEWS_REDRAW_ALL);
}

INode* LensfitUtility::FindStartCameraNode() {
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

void ShowSolveError(int result) {
    int text = 0;
    switch (result) {
        case SOLVE_SINGULAR:
            text = IDS_CANNOT_INVERT;
            break;
        case SOLVE_TOO_FEW_POINTS:
            text = IDS_NOT_ENOUGH_POINTS;
            break;
        case SOLVE_DIVERGED:
            text = IDS_DIVERGED;
            break;
        case SOLVE_TOO_MANY_POINTS:
            text = IDS_TOO_MANY_POINTS;
            break;
        default:
            return;
    }
    MessageBoxA(nullptr, LoadText(text), LoadCaption(IDS_ERROR_CAPTION), MB_ICONEXCLAMATION);
}

int LensfitUtility::CheckBackgroundAspect() {
    if (!hostInterface) return 1;
    const char* name = hostInterface->GetBkgImageName();
    if (!name || name[0] == 0) return 1;
    if (hostInterface->GetBkgImageAspect() == BACKGROUND_FIT_OUTPUT) return 1;
    int answer = MessageBoxA(nullptr, LoadText(IDS_FIX_ASPECT), LoadCaption(IDS_WARNING_CAPTION), MB_YESNOCANCEL);
    if (answer == IDCANCEL) return 0;
    if (answer == IDYES) hostInterface->SetBkgImageAspect(BACKGROUND_FIT_OUTPUT);
    return 1;
}

void LensfitUtility::RefreshPointNodes() {
    if (!hostInterface) return;
    for (int i = 0; i < pointNodes.Count(); ++i) RefreshPointNode(i);
}

int LensfitUtility::RefreshPointNode(int i) {
    if (!hostInterface || i < 0 || i >= pointNodes.Count() || !pointNodes[i]) return 0;
    pointNodes[i]->InvalidateRect(hostInterface->GetTime());
    return 1;
}

void LensfitUtility::RedrawViews() {
    if (hostInterface) hostInterface->RedrawViews(hostInterface->GetTime(), VIEWS_REDRAW_ALL);
}
