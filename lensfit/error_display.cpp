// "Current Camera Error:" and what is shown with it: the worst point and its
// error, a misplaced point, the field of view and the eye with their
// standard deviations on the main rollup, and the current point's error on
// the point rollup. All of it describes the selected camera and the used
// points as they now are.
#include <cmath>
#include <cstdio>

#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"
#include "lensfit/solver/fit_diagnosis.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/start_camera.h"
#include "lensfit/solver_adapters.h"

namespace {

void EnableControl(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }

// The panel's texts are the host's 8-bit ones: the degree and plus-minus
// signs are those of its character set.
constexpr const char* kDegree = "\xB0";
constexpr const char* kPlusMinus = "\xB1";

const char* NodeName(LensfitUtility& u, int registryIndex) {
    if (registryIndex < 0 || registryIndex >= u.pointNodes.Count() || !u.pointNodes[registryIndex]) return "";
    return u.pointNodes[registryIndex]->GetName();
}

void ShowNothing(LensfitUtility& u) {
    for (int id : {IDC_CAMERA_ERROR, IDC_WORST_POINT, IDC_MISPLACED, IDC_FOV_SPREAD, IDC_POSITION_SPREAD})
        SetDlgItemTextA(u.mainRollup, id, LoadText(IDS_NO_VALUE));
    if (u.pointRollup) SetDlgItemTextA(u.pointRollup, IDC_POINT_ERROR, LoadText(IDS_NO_VALUE));
}

}  // namespace

bool LensfitUtility::SelectedCameraNow(SolverCamera& out) {
    if (!hostInterface) return false;
    SelectionCameras cameras(*hostInterface);
    int i = FindStartCamera(&cameras);
    if (i < 0) return false;
    StartFromCamera(out, &cameras, i);
    return out.valid != 0;
}

// Without exactly one selected camera, without a used point or with a
// figure that is no number there is nothing to show.
void LensfitUtility::ShowCameraError() {
    WatchSelectedCamera();
    TrackViewportSize();
    bool found = LoadSelectedCamera();
    EnableControl(mainRollup, IDC_MODIFY_CAMERA, found);
    int used = 0;
    for (int i = 0; i < points.Count(); ++i)
        if (const ControlPoint* p = PairedPoint(i); p && p->active) ++used;
    const float hw = float(halfWidth);
    float pixels = camera.error * hw;
    if (!found || used == 0 || !std::isfinite(pixels)) {
        ShowNothing(*this);
        return;
    }
    char text[128];
    std::snprintf(text, sizeof text, "%4.2f", double(pixels));
    SetDlgItemTextA(mainRollup, IDC_CAMERA_ERROR, text);

    RegistryPoints entries(*this);
    const FitDiagnosis d = DiagnoseFit(camera, entries, settings, hw);
    const int worst = d.worst >= 0 ? entries.RegistryIndex(d.worst) : -1;
    const int misplaced = d.misplaced >= 0 ? entries.RegistryIndex(d.misplaced) : -1;
    std::snprintf(text, sizeof text, "%s %4.2f", NodeName(*this, worst), double(d.worstError * hw));
    SetDlgItemTextA(mainRollup, IDC_WORST_POINT, worst >= 0 ? text : LoadText(IDS_NO_VALUE));
    SetDlgItemTextA(mainRollup, IDC_MISPLACED, misplaced >= 0 ? NodeName(*this, misplaced) : "none");

    const CameraSpread spread = EstimateSpread(camera, entries, settings);
    const double fov = double(CameraToSceneFov(camera)) * 180.0 / double(PI);
    if (settings.freezeFov)
        std::snprintf(text, sizeof text, "%.2f%s frozen", fov, kDegree);
    else if (spread.known)
        std::snprintf(text, sizeof text, "%.2f%s %s %.2f%s", fov, kDegree, kPlusMinus, spread.fovDegrees, kDegree);
    else
        std::snprintf(text, sizeof text, "%.2f%s", fov, kDegree);
    SetDlgItemTextA(mainRollup, IDC_FOV_SPREAD, text);
    if (settings.freezePosition)
        std::snprintf(text, sizeof text, "frozen");
    else if (spread.known)
        std::snprintf(text, sizeof text, "%s %s", kPlusMinus, FormatUniverseValue(float(spread.position)));
    else
        std::snprintf(text, sizeof text, "%s", LoadText(IDS_NO_VALUE));
    SetDlgItemTextA(mainRollup, IDC_POSITION_SPREAD, text);

    if (pointRollup) {
        const ControlPoint* p = PairedPoint(currentIndex);
        if (p && p->active) {
            std::snprintf(text, sizeof text, "%4.2f%s", double(p->pointError * hw),
                          currentIndex == misplaced ? " misplaced" : "");
            SetDlgItemTextA(pointRollup, IDC_POINT_ERROR, text);
        } else {
            SetDlgItemTextA(pointRollup, IDC_POINT_ERROR, LoadText(IDS_NO_VALUE));
        }
    }
}
