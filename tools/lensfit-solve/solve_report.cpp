// The solve of a parsed input and its JSON report: code and message, the
// summary of the run, and on success the camera, its error and each point's
// projection.
#include "solve_report.h"

#include <cstdio>

#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/fit_diagnosis.h"
#include "lensfit/solver/radial_distortion.h"
#include "lensfit/solver/screen_scale.h"

using json = nlohmann::ordered_json;

namespace {

// The registry's view of the file's points.
class InputPoints : public ControlPointSource {
public:
    // The two lists run in parallel: index i in both is the same point, so whatever adds to one
    // must add to the other.
    std::vector<ControlPoint> entries;
    std::vector<Point3> world;
    int Count() const override { return int(entries.size()); }
    // The reference leads into entries itself, so the projections and errors written during the
    // solve are still there when the report reads them.
    ControlPoint& Entry(int i) override { return entries[size_t(i)]; }
    Point3 WorldPosition(int i) const override { return world[size_t(i)]; }
};

// A selection of one camera: the file's start camera.
class InputSelection : public CameraSource {
public:
    explicit InputSelection(const InputCamera& c) : camera(c) {}
    int SelectedCount() const override { return 1; }
    SuperClassCode SelectedSuperClass(int) const override { return CAMERA_SUPER_CLASS; }
    // The axes are rows, so the rotation comes first and the translation second; in the other
    // order the position itself would be turned.
    Matrix3 SelectedTransform(int) const override { return camera.rotation * TransMatrix(camera.position); }
    // The input holds degrees and the solver takes radians: 90 becomes about 1.571.
    float SelectedCameraFov(int) const override { return camera.fovDeg * PI / 180.0f; }

private:
    InputCamera camera;
};

json Vec(const Point3& p) { return json::array({p.x, p.y, p.z}); }

json Summary(const SolveSummary& s, const ScreenScale& scale) {
    json out;
    out["start"] = StartKindName(s.start);
    out["steps"] = s.steps;
    out["converged"] = s.converged;
    // Errors in pixels, as the panel shows them; a non-finite one is null.
    out["firstErrorPixels"] = scale.Pixels(s.firstError);
    out["lastErrorPixels"] = scale.Pixels(s.lastError);
    out["mirrored"] = s.mirrored;
    return out;
}

// The lens fitted to the solved camera: its coefficients, the camera that
// goes with them and the error with the lens; null when the fit failed.
json LensReport(const SolverCamera& pinhole, ControlPointSource& points, const ScreenScale& scale,
                const SolveSettings& settings) {
    LensFit fit = FitLensDistortion(pinhole, points, LensFitHolds{settings.freezeFov, settings.freezePosition});
    // A null pointer turns into a JSON null, so a lens that was asked for but not found still has
    // its key.
    if (!fit.ok) return nullptr;
    json lens;
    lens["k1"] = fit.lens.k1;
    lens["k2"] = fit.lens.k2;
    lens["position"] = Vec(fit.camera.position);
    // Read from the camera refitted along with the lens, which may differ from the pinhole
    // camera's field of view.
    lens["fov"] = CameraToSceneFov(fit.camera) * 180.0f / PI;
    // Screen units times the half width give pixels: with hw 320, an error of 0.001 is 0.32
    // pixels.
    lens["errorPixels"] = fit.error * double(scale.hw);
    return lens;
}

}  // namespace

json SolveAndReport(const SolveInput& in, int& code) {
    const ScreenScale scale = ScreenScale::ForImage(in.width, in.height);
    InputPoints points;
    for (size_t i = 0; i < in.points.size(); ++i) {
        ControlPoint e;
        scale.ToScreen(in.points[i].pixelX, in.points[i].pixelY, e.screenX, e.screenY);
        // Unused points stay in the list as inactive entries, so an index in the report is also
        // the index in the input.
        e.active = in.points[i].used ? 1 : 0;
        // Ids count from 1 while indices count from 0: the first point has id 1.
        e.pointId = uint32_t(i) + 1;
        points.entries.push_back(e);
        points.world.push_back(in.points[i].world);
    }
    SolverCamera cam;
    SolveSummary summary;
    if (in.camera) {
        // The fit receives only this object's address, so it must live until the call returns.
        InputSelection selection(*in.camera);
        code = FitCamera(cam, points, &selection, in.settings, &summary);
    } else {
        code = FitCamera(cam, points, nullptr, in.settings, &summary);
    }

    json out;
    out["code"] = code;
    const char* text = SolveResultText(code);
    // The text can be null, as it is for a success, and a string must not be built from a null
    // pointer.
    out["message"] = text ? json(text) : json(nullptr);
    // With too few or too many points there is no summary; other failures still carry one.
    if (code != SOLVE_TOO_FEW_POINTS && code != SOLVE_TOO_MANY_POINTS) out["summary"] = Summary(summary, scale);
    // A failed solve ends here, without error, diagnosis, lens or points, so cam is read only
    // after a success.
    if (code != SOLVE_OK) {
        out["camera"] = nullptr;
        return out;
    }
    json camera;
    camera["position"] = Vec(cam.position);
    camera["rotation"] = json::array({Vec(cam.rotation[0]), Vec(cam.rotation[1]), Vec(cam.rotation[2])});
    camera["fov"] = CameraToSceneFov(cam) * 180.0f / PI;
    camera["focal"] = cam.focal;
    const CameraSpread spread = EstimateSpread(cam, points, in.settings);
    if (spread.known) {
        char fov[64];
        // The angle is read back from the report, so the text rounds the same number that "fov"
        // holds.
        std::snprintf(fov, sizeof fov, "%.2f\u00b0 \u00b1 %.2f\u00b0", double(camera["fov"].get<float>()),
                      spread.fovDegrees);
        camera["fovShown"] = fov;
        camera["spread"] = {{"fovDegrees", spread.fovDegrees},
                            {"position", spread.position},
                            {"positionAxes", json::array({spread.positionX, spread.positionY, spread.positionZ})}};
    } else {
        camera["fovShown"] = nullptr;
        camera["spread"] = nullptr;
    }
    out["camera"] = camera;

    // The panel shows error * hw, pixels of the viewport, as "%4.2f".
    const float pixels = scale.Pixels(cam.error);
    char shown[64];
    std::snprintf(shown, sizeof shown, "%4.2f", double(pixels));
    out["error"] = {{"screen", cam.error}, {"pixels", pixels}, {"shown", shown}};

    // This must precede the point list, which marks the misplaced point by its index.
    const FitDiagnosis diagnosis = DiagnoseFit(cam, points, in.settings, float(scale.hw));
    json d;
    // Index 0 is a real point, so only a negative index means none.
    d["worstPoint"] = diagnosis.worst >= 0 ? json(diagnosis.worst) : json(nullptr);
    d["worstErrorPixels"] = diagnosis.worst >= 0 ? json(scale.Pixels(diagnosis.worstError)) : json(nullptr);
    d["misplacedPoint"] = diagnosis.misplaced >= 0 ? json(diagnosis.misplaced) : json(nullptr);
    // These keys are absent, not null, when no refit was made.
    if (diagnosis.refitted) {
        d["candidate"] = diagnosis.candidate;
        d["errorWithoutPixels"] = scale.Pixels(diagnosis.errorWithout);
        d["missWithoutPixels"] = scale.Pixels(diagnosis.missWithout);
        d["deviationPixels"] = scale.Pixels(diagnosis.deviation);
        d["medianDeviationPixels"] = scale.Pixels(diagnosis.medianDeviation);
    }
    out["diagnosis"] = d;

    if (in.settings.lensDistortion) out["lens"] = LensReport(cam, points, scale, in.settings);

    json list = json::array();
    for (int i = 0; i < points.Count(); ++i) {
        const ControlPoint& e = points.entries[size_t(i)];
        json p;
        p["index"] = i;
        p["used"] = e.active != 0;
        p["pixel"] = json::array({in.points[size_t(i)].pixelX, in.points[size_t(i)].pixelY});
        // An inactive point keeps its pixel in the report but gets nulls for projection and error.
        if (e.active) {
            float px, py;
            scale.ToPixel(e.projX, e.projY, px, py);
            p["projected"] = json::array({px, py});
            p["errorPixels"] = scale.Pixels(e.pointError);
        } else {
            p["projected"] = nullptr;
            p["errorPixels"] = nullptr;
        }
        // With no misplaced point the index is negative and matches no i, so every point says
        // false.
        p["misplaced"] = i == diagnosis.misplaced;
        list.push_back(p);
    }
    out["points"] = list;
    return out;
}
