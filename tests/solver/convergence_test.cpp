// The convergence table: every case is solved from its named start and must
// reach the camera that made its points, or end as listed below.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "convergence_cases.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/start_camera.h"

namespace {

enum class Outcome { Converged, WrongCamera, Singular, Diverged };

// Points on one plane, started from the estimate: the estimate faces the
// plane squarely, where the focal term and the distance cannot be told
// apart (the normal matrix is singular in exact arithmetic, nearly so in
// floats), so where each run ends is decided by rounding. These are the
// outcomes; every other case of the table converges.
const std::map<std::string, Outcome> kPlanarFromEstimate = {
    {"fov20_near_n5_plane_estimate", Outcome::Singular},    {"fov20_near_n6_plane_estimate", Outcome::Diverged},
    {"fov20_near_n20_plane_estimate", Outcome::Singular},   {"fov20_near_n100_plane_estimate", Outcome::Converged},
    {"fov20_near_n714_plane_estimate", Outcome::Singular},  {"fov20_far_n5_plane_estimate", Outcome::WrongCamera},
    {"fov20_far_n6_plane_estimate", Outcome::Singular},     {"fov20_far_n20_plane_estimate", Outcome::Singular},
    {"fov20_far_n100_plane_estimate", Outcome::Diverged},   {"fov20_far_n714_plane_estimate", Outcome::Singular},
    {"fov45_near_n5_plane_estimate", Outcome::Singular},    {"fov45_near_n6_plane_estimate", Outcome::Converged},
    {"fov45_near_n20_plane_estimate", Outcome::Converged},  {"fov45_near_n100_plane_estimate", Outcome::Converged},
    {"fov45_near_n714_plane_estimate", Outcome::Converged}, {"fov45_far_n5_plane_estimate", Outcome::WrongCamera},
    {"fov45_far_n6_plane_estimate", Outcome::Converged},    {"fov45_far_n20_plane_estimate", Outcome::Converged},
    {"fov45_far_n100_plane_estimate", Outcome::Converged},  {"fov45_far_n714_plane_estimate", Outcome::Converged},
    {"fov60_near_n5_plane_estimate", Outcome::Singular},    {"fov60_near_n6_plane_estimate", Outcome::Converged},
    {"fov60_near_n20_plane_estimate", Outcome::Converged},  {"fov60_near_n100_plane_estimate", Outcome::Converged},
    {"fov60_near_n714_plane_estimate", Outcome::Converged}, {"fov60_far_n5_plane_estimate", Outcome::Singular},
    {"fov60_far_n6_plane_estimate", Outcome::Singular},     {"fov60_far_n20_plane_estimate", Outcome::Singular},
    {"fov60_far_n100_plane_estimate", Outcome::Diverged},   {"fov60_far_n714_plane_estimate", Outcome::Singular},
    {"fov90_near_n5_plane_estimate", Outcome::Converged},   {"fov90_near_n6_plane_estimate", Outcome::Converged},
    {"fov90_near_n20_plane_estimate", Outcome::Diverged},   {"fov90_near_n100_plane_estimate", Outcome::Converged},
    {"fov90_near_n714_plane_estimate", Outcome::Converged}, {"fov90_far_n5_plane_estimate", Outcome::Singular},
    {"fov90_far_n6_plane_estimate", Outcome::Converged},    {"fov90_far_n20_plane_estimate", Outcome::Converged},
    {"fov90_far_n100_plane_estimate", Outcome::Converged},  {"fov90_far_n714_plane_estimate", Outcome::Converged},
};

struct Tolerance {
    float position;  // eye distance from the truth, as a fraction of the viewing distance
    float rotation;  // largest axis difference
    float fovDeg;
    float error;  // root-mean-square screen error
};

// Exact data: near cases pin the camera tightly; far ones (points in a tenth
// of the frame, weak perspective) leave distance and field of view looser.
Tolerance ToleranceFor(const ConvergenceCase& c) {
    if (c.far) return {2e-3f, 3e-5f, 0.1f, 1e-6f};
    return {1e-4f, 1e-5f, 0.005f, 1e-6f};
}

bool Fits(const ConvergenceCase& c, const ConvergenceScene& s, const SolverCamera& cam) {
    Tolerance t = ToleranceFor(c);
    return Length(cam.position - s.truth.position) < t.position * s.distance &&
           RotationDistance(cam, s.truth) < t.rotation && std::fabs(FovDegrees(cam) - c.fovDeg) < t.fovDeg &&
           cam.error < t.error;
}

Outcome Expected(const ConvergenceCase& c) {
    auto it = kPlanarFromEstimate.find(c.Name());
    return it == kPlanarFromEstimate.end() ? Outcome::Converged : it->second;
}

TEST(Convergence, EveryCaseEndsAsExpected) {
    for (const ConvergenceCase& c : ConvergenceTable()) {
        SCOPED_TRACE(c.Name());
        ConvergenceScene s = MakeScene(c);
        SolverCamera cam;
        const CameraSource* start = c.start == Start::Oblique ? &s.selection : nullptr;
        int code = SolveCamera(cam, s.points, start, s.settings);
        switch (Expected(c)) {
            case Outcome::Converged:
                EXPECT_EQ(code, SOLVE_OK);
                EXPECT_TRUE(Fits(c, s, cam)) << "error " << cam.error << " fov " << FovDegrees(cam) << " eye off by "
                                             << Length(cam.position - s.truth.position);
                break;
            case Outcome::WrongCamera:
                // Code 1 with a camera that is not the one that made the points.
                EXPECT_EQ(code, SOLVE_OK);
                EXPECT_FALSE(Fits(c, s, cam));
                EXPECT_GT(std::fabs(FovDegrees(cam) - c.fovDeg), 45.0f);
                break;
            case Outcome::Singular:
                EXPECT_EQ(code, SOLVE_SINGULAR);
                EXPECT_EQ(cam.valid, 0);
                break;
            case Outcome::Diverged:
                EXPECT_EQ(code, SOLVE_DIVERGED);
                EXPECT_EQ(cam.valid, 0);
                break;
        }
    }
}

TEST(Convergence, EstimateFacesPlanarPointsSquarely) {
    for (const ConvergenceCase& c : ConvergenceTable()) {
        if (c.layout != Layout::Plane || c.start != Start::Estimate) continue;
        SCOPED_TRACE(c.Name());
        ConvergenceScene s = MakeScene(c);
        SolverCamera cam;
        EstimateFromPoints(cam, s.points);
        // The points lie on z = const; the camera's backward axis is its normal.
        EXPECT_GT(std::fabs(cam.rotation[2].z), 0.99999f);
    }
}

TEST(Convergence, FrozenFovKeepsTheFocalExactly) {
    for (const ConvergenceCase& c : ConvergenceTable()) {
        if (!c.freezeFov) continue;
        SCOPED_TRACE(c.Name());
        ConvergenceScene s = MakeScene(c);
        SolverCamera start;
        if (c.start == Start::Oblique)
            StartFromCamera(start, &s.selection, 0);
        else
            EstimateFromPoints(start, s.points);
        SolverCamera cam;
        ASSERT_EQ(SolveCamera(cam, s.points, c.start == Start::Oblique ? &s.selection : nullptr, s.settings), SOLVE_OK);
        EXPECT_EQ(cam.focal, start.focal);
    }
}

}  // namespace
