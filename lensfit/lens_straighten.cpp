#include "lensfit/lens_straighten.h"

#include <cmath>

#include "lensfit/background_picture.h"
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"
#include "lensfit/solver/radial_distortion.h"
#include "lensfit/solver_adapters.h"

namespace {

const char kSuffix[] = "-undistorted";

// The picture's colour at (x, y) by bilinear interpolation; black outside.
void Sample(const BYTE* rgb, int w, int h, double x, double y, BYTE* out) {
    if (!(x > -1.0 && y > -1.0 && x < double(w) && y < double(h))) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double ax = x - x0, ay = y - y0;
    for (int c = 0; c < 3; ++c) {
        double v = 0;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                int px = std::min(std::max(x0 + i, 0), w - 1), py = std::min(std::max(y0 + j, 0), h - 1);
                double wgt = (i ? ax : 1 - ax) * (j ? ay : 1 - ay);
                v += wgt * rgb[(size_t(py) * size_t(w) + size_t(px)) * 3 + size_t(c)];
            }
        out[c] = BYTE(std::lround(std::min(std::max(v, 0.0), 255.0)));
    }
}

}  // namespace

std::string StraightenedName(const std::string& name) {
    size_t slash = name.find_last_of("/\\");
    size_t dot = name.find_last_of('.');
    std::string stem =
        dot != std::string::npos && (slash == std::string::npos || dot > slash) ? name.substr(0, dot) : name;
    size_t n = sizeof kSuffix - 1;
    if (stem.size() >= n && stem.compare(stem.size() - n, n, kSuffix) == 0) return stem + ".png";
    return stem + kSuffix + ".png";
}

LensRestore::LensRestore(LensfitUtility& u) : utility(u) {
    for (int i = 0; i < u.points.Count(); ++i)
        if (const ControlPoint* p = u.PointAt(i)) positions.push_back({p->pointId, p->screenX, p->screenY});
    if (u.hostInterface) background = u.hostInterface->GetBackgroundImageName();
}

void LensRestore::Restore(int) { Exchange(); }
void LensRestore::Redo() { Exchange(); }

void LensRestore::Exchange() {
    for (Position& saved : positions)
        for (int i = 0; i < utility.points.Count(); ++i) {
            ControlPoint* p = utility.PointAt(i);
            if (!p || p->pointId != saved.pointId) continue;
            std::swap(p->screenX, saved.screenX);
            std::swap(p->screenY, saved.screenY);
            break;
        }
    if (utility.hostInterface) {
        std::string now = utility.hostInterface->GetBackgroundImageName();
        if (now != background) {
            utility.hostInterface->SetBackgroundImageName(background.c_str());
            background = now;
        }
    }
    utility.MarkStale(PANEL_POINT | PANEL_ERROR);
    utility.RefreshPointNodes();
}

CStr LensRestore::Description() { return CStr(LoadText(IDS_PARAMETER_CHANGE)); }

void LensfitUtility::FitLens() {
    RegistryPoints source(*this);
    lensFit = FitLensDistortion(camera, source, LensFitHolds{settings.freezeFov, settings.freezePosition});
}

void LensfitUtility::StraightenForLens() {
    if (!settings.lensDistortion || !lensFit.ok || !hostInterface) return;
    TrackViewportSize();
    if (halfWidth < 1) return;
    const LensDistortion lens = lensFit.lens;
    const double f = double(lensFit.camera.focal), hw = halfWidth, hh = halfHeight;

    // The straightened picture: each of its pixels seen through the lens
    // lands somewhere on the photograph, whose colour it takes.
    std::vector<BYTE> straight;
    std::string name;
    BackgroundPicture picture;
    if (picture.Read(*hostInterface, viewWidth, viewHeight)) {
        const int w = picture.Width(), h = picture.Height();
        straight.resize(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double vx, vy, px, py, dx, dy;
                picture.PictureToView(x, y, vx, vy);
                DistortScreen(lens, f, (vx - hw) / hw, (vy - hh) / hw, dx, dy);
                picture.ViewToPicture(dx * hw + hw, dy * hw + hh, px, py);
                Sample(picture.Rgb(), w, h, px, py, &straight[(size_t(y) * size_t(w) + size_t(x)) * 3]);
            }
        name = StraightenedName(hostInterface->GetBackgroundImageName());
    }

    theHold.Put(new LensRestore(*this));
    if (!straight.empty() &&
        !hostInterface->WriteBackgroundImage(name.c_str(), straight.data(), picture.Width(), picture.Height())) {
        MessageBoxA(nullptr, LoadText(IDS_STRAIGHTEN_FAILED), LoadCaption(IDS_ERROR_CAPTION), MB_ICONEXCLAMATION);
        return;
    }
    // The lens fit's camera goes with the straightened picture only.
    camera = lensFit.camera;
    for (int i = 0; i < points.Count(); ++i) {
        ControlPoint* p = PointAt(i);
        double x, y;
        if (p && UndistortScreen(lens, f, p->screenX, p->screenY, x, y)) {
            p->screenX = float(x);
            p->screenY = float(y);
        }
    }
    MarkStale(PANEL_POINT | PANEL_ERROR);
    RefreshPointNodes();
    SetSaveRequired(1);
}

void LensfitUtility::ShowLensFit() {
    bool shown = settings.lensDistortion && lensFit.ok;
    char coefficients[64], error[32];
    std::snprintf(coefficients, sizeof coefficients, "%.4f, %.4f", lensFit.lens.k1, lensFit.lens.k2);
    std::snprintf(error, sizeof error, "%4.2f", lensFit.error * double(halfWidth));
    SetDlgItemTextA(mainRollup, IDC_LENS_COEFFICIENTS, shown ? coefficients : LoadText(IDS_NO_VALUE));
    SetDlgItemTextA(mainRollup, IDC_LENS_ERROR, shown ? error : LoadText(IDS_NO_VALUE));
}
