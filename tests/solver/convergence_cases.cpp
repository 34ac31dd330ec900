#include "convergence_cases.h"

#include <cmath>
#include <random>

std::string ConvergenceCase::Name() const {
    std::string s = "fov" + std::to_string(int(fovDeg)) + (far ? "_far" : "_near") + "_n" + std::to_string(count) +
                    (layout == Layout::Box ? "_box" : "_plane") + (start == Start::Estimate ? "_estimate" : "_oblique");
    if (freezeFov) s += "_frozen";
    return s;
}

std::vector<ConvergenceCase> ConvergenceTable() {
    std::vector<ConvergenceCase> table;
    for (Layout layout : {Layout::Box, Layout::Plane})
        for (Start start : {Start::Estimate, Start::Oblique})
            for (float fov : {20.0f, 45.0f, 60.0f, 90.0f})
                for (bool far : {false, true})
                    for (int n : {5, 6, 20, 100, 714}) table.push_back({fov, far, n, layout, start, false});
    // Freezing the field of view at its true value, and the most points it allows.
    for (int n : {5, 100, 833}) table.push_back({45.0f, false, n, Layout::Box, Start::Estimate, true});
    table.push_back({60.0f, false, 833, Layout::Plane, Start::Oblique, true});
    return table;
}

ConvergenceScene MakeScene(const ConvergenceCase& c) {
    ConvergenceScene s;
    const Point3 centre(2.0f, -1.0f, 3.0f);
    // Half the side of the region of points: most of the frame when near.
    const float half = 1.0f;
    const float fill = c.far ? 0.1f : 0.6f;
    s.distance = half / (fill * std::tan(c.fovDeg * PI / 360.0f));
    const Point3 dir = Normalize(Point3(0.55f, -0.6f, 0.58f));
    s.truth = LookAtCamera(centre + dir * s.distance, centre, Point3(0, 0, 1), c.fovDeg);

    std::mt19937 rng(
        unsigned(c.count * 131 + int(c.fovDeg) * 7 + (c.far ? 3 : 0) + (c.layout == Layout::Plane ? 1 : 0)));
    std::uniform_real_distribution<float> u(-half, half);
    std::vector<Point3> world;
    for (int i = 0; i < c.count; ++i) {
        float x = u(rng), y = u(rng), z = u(rng);
        world.push_back(centre + Point3(x, y, c.layout == Layout::Box ? z : 0.0f));
    }
    s.points = ProjectThrough(s.truth, world);

    if (c.start == Start::Oblique) {
        // A start camera off by a tenth of the distance, a few degrees of
        // turn and ten degrees of field of view (unless it is frozen).
        SolverCamera start = LookAtCamera(centre + Normalize(dir + Point3(0.1f, 0.05f, -0.08f)) * (s.distance * 1.1f),
                                          centre + Point3(0.2f, -0.1f, 0.1f), Point3(0.05f, 0, 1),
                                          c.freezeFov ? c.fovDeg : c.fovDeg + 10.0f);
        SelectedNode node;
        node.transform = CameraToSceneTransform(start);
        node.fov = CameraToSceneFov(start);
        if (c.freezeFov) node.fov = c.fovDeg * PI / 180.0f;
        s.selection.nodes = {node};
    }
    s.settings.iterations = 500;
    s.settings.freezeFov = c.freezeFov;
    return s;
}
