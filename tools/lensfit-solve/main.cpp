// lensfit-solve: solves a camera from control points in a JSON file with the
// same solver, the same pixel-to-screen conversion and the same messages as
// the camera-match utility, and prints the result as JSON.
//
//   lensfit-solve INPUT.json     (or - for standard input)
//
// Exit status: 0 when a camera was computed, 1 when the solve failed (the
// output says why), 2 for unusable input or arguments.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "lensfit/solver/projection.h"
#include "lensfit/solver/refinement.h"
#include "solve_input.h"

using json = nlohmann::ordered_json;

namespace {

// The registry's view of the file's points.
class InputPoints : public ControlPointSource {
public:
    std::vector<ControlPoint> entries;
    std::vector<Point3> world;
    int Count() const override { return int(entries.size()); }
    ControlPoint& Entry(int i) override { return entries[i]; }
    Point3 WorldPosition(int i) const override { return world[i]; }
};

// A selection of one camera: the file's start camera.
class InputSelection : public CameraSource {
public:
    explicit InputSelection(const InputCamera& c) : camera(c) {}
    int SelectedCount() const override { return 1; }
    SClass_ID SelectedSuperClass(int) const override { return CAMERA_SUPER_CLASS; }
    Matrix3 SelectedTransform(int) const override { return camera.rotation * TransMatrix(camera.position); }
    float SelectedCameraFov(int) const override { return camera.fovDeg * PI / 180.0f; }

private:
    InputCamera camera;
};

// Pixels to screen coordinates as the utility converts them: both axes
// scaled by the half-width, hw and hh integer halves of the image size.
struct ScreenMap {
    int hw, hh;
    ScreenMap(int width, int height) : hw(width / 2), hh(height / 2) {}
    void ToScreen(float px, float py, float& x, float& y) const {
        if (hw < 1) {
            x = y = 0;
            return;
        }
        const float inv = 1.0f / float(hw);
        x = (px - float(hw)) * inv;
        y = (py - float(hh)) * inv;
    }
    void ToPixel(float x, float y, float& px, float& py) const {
        if (hw < 1) {
            px = py = 0;
            return;
        }
        px = (x + 1.0f) * float(hw);
        py = y * float(hw) + float(hh);
    }
};

bool ReadAll(const std::string& name, std::string& text) {
    std::ostringstream s;
    if (name == "-") {
        s << std::cin.rdbuf();
    } else {
        std::ifstream f(name, std::ios::binary);
        if (!f) return false;
        s << f.rdbuf();
    }
    text = s.str();
    return true;
}

json Vec(const Point3& p) { return json::array({p.x, p.y, p.z}); }

json Report(int code, const SolverCamera& cam, const InputPoints& points, const SolveInput& in, const ScreenMap& map) {
    json out;
    out["code"] = code;
    const char* text = SolveResultText(code);
    out["message"] = text ? json(text) : json(nullptr);
    if (code != SOLVE_OK) {
        out["camera"] = nullptr;
        return out;
    }
    json camera;
    camera["position"] = Vec(cam.position);
    camera["rotation"] = json::array({Vec(cam.rotation[0]), Vec(cam.rotation[1]), Vec(cam.rotation[2])});
    camera["fov"] = CameraToSceneFov(cam) * 180.0f / PI;
    camera["focal"] = cam.focal;
    out["camera"] = camera;

    // The panel shows error * hw, pixels of the viewport, as "%4.2f".
    const float pixels = cam.error * float(map.hw);
    char shown[64];
    std::snprintf(shown, sizeof shown, "%4.2f", pixels);
    out["error"] = {{"screen", cam.error}, {"pixels", pixels}, {"shown", shown}};

    json list = json::array();
    for (int i = 0; i < points.Count(); ++i) {
        const ControlPoint& e = points.entries[i];
        json p;
        p["index"] = i;
        p["used"] = e.active != 0;
        p["pixel"] = json::array({in.points[i].pixelX, in.points[i].pixelY});
        if (e.active) {
            float px, py;
            map.ToPixel(e.projX, e.projY, px, py);
            p["projected"] = json::array({px, py});
            p["errorPixels"] = e.pointError * float(map.hw);
        } else {
            p["projected"] = nullptr;
            p["errorPixels"] = nullptr;
        }
        list.push_back(p);
    }
    out["points"] = list;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lensfit-solve INPUT.json   (- reads standard input)\n");
        return 2;
    }
    std::string text;
    if (!ReadAll(argv[1], text)) {
        std::fprintf(stderr, "lensfit-solve: cannot read %s\n", argv[1]);
        return 2;
    }
    SolveInput in;
    std::string message;
    if (!ParseSolveInput(text, in, message)) {
        std::fprintf(stderr, "lensfit-solve: %s: %s\n", argv[1], message.c_str());
        return 2;
    }

    const ScreenMap map(in.width, in.height);
    InputPoints points;
    for (size_t i = 0; i < in.points.size(); ++i) {
        ControlPoint e;
        map.ToScreen(in.points[i].pixelX, in.points[i].pixelY, e.screenX, e.screenY);
        e.active = in.points[i].used ? 1 : 0;
        e.pointId = uint32_t(i) + 1;
        points.entries.push_back(e);
        points.world.push_back(in.points[i].world);
    }
    SolverCamera camera;
    int code;
    if (in.camera) {
        InputSelection selection(*in.camera);
        code = SolveCamera(camera, points, &selection, in.settings);
    } else {
        code = SolveCamera(camera, points, nullptr, in.settings);
    }
    std::cout << Report(code, camera, points, in, map).dump(1) << "\n";
    return code == SOLVE_OK ? 0 : 1;
}
