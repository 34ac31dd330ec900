// The diagnosis of a fit: the worst point, no misplaced point where there is
// too little to tell or nothing stands out, and standard deviations of the
// field of view that hold what they say on simulated photographs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/fit_diagnosis.h"
#include "lensfit/solver/projection.h"
#include "scene_fixture.h"

namespace {

constexpr float kHalfWidth = 320.0f;

// A camera looking at the box or square around (0, 0, 0) from about
// distance 10, with points spread over it.
struct Simulated {
    SolverCamera truth;
    ArrayPoints points;
};

Simulated Simulate(std::mt19937& rng, int count, bool flat, float fovDeg, float noisePixels) {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::normal_distribution<float> noise(0.0f, noisePixels / kHalfWidth);
    Simulated s;
    const Point3 eye = Normalize(Point3(0.4f * u(rng), -1.0f, 0.6f + 0.3f * u(rng))) * 10.0f;
    s.truth = LookAtCamera(eye, Point3(0.1f * u(rng), 0.1f * u(rng), 0), Point3(0, 0, 1), fovDeg);
    // Wide enough to fill most of the frame.
    const float half = 0.6f * 10.0f * std::tan(fovDeg * PI / 360.0f);
    std::vector<Point3> world;
    for (int i = 0; i < count; ++i) world.push_back(Point3(half * u(rng), flat ? 0.0f : half * u(rng), half * u(rng)));
    s.points = ProjectThrough(s.truth, world);
    for (ControlPoint& e : s.points.entries) {
        e.screenX += noise(rng);
        e.screenY += noise(rng);
    }
    return s;
}

ArraySelection Selecting(const SolverCamera& c) {
    ArraySelection s;
    SelectedNode node;
    node.transform = CameraToSceneTransform(c);
    node.fov = CameraToSceneFov(c);
    s.nodes = {node};
    return s;
}

}  // namespace

TEST(FitDiagnosis, TheWorstPointIsTheActiveOneThatMissesMost) {
    std::mt19937 rng(3);
    Simulated s = Simulate(rng, 12, false, 50.0f, 0.0f);
    s.points.entries[4].screenX += 0.05f;  // 16 px
    s.points.entries[7].screenX += 0.2f;   // further, but not in use
    s.points.entries[7].active = 0;
    SolverCamera cam = s.truth;
    MeasureError(cam, s.points);
    const FitDiagnosis d = DiagnoseFit(cam, s.points, SolveSettings(), kHalfWidth);
    EXPECT_EQ(d.worst, 4);
    EXPECT_NEAR(d.worstError, 0.05f, 1e-5f);
    EXPECT_EQ(d.misplaced, 4);
    EXPECT_EQ(d.candidate, 4);
    EXPECT_LT(d.errorWithout, 1e-5f);
    EXPECT_NEAR(d.missWithout, 0.05f, 1e-4f);
}

TEST(FitDiagnosis, NothingIsFlaggedWithoutEnoughPointsOrAnythingThatStandsOut) {
    struct Case {
        const char* name;
        int count;
        float noisePixels;
        float movedPixels;
    };
    const Case cases[] = {
        {"exact points: every miss is below the floor", 20, 0.0f, 0.0f},
        {"even noise", 30, 0.5f, 0.0f},
        {"one point moved, but six are too few to refit without it", 6, 0.0f, 30.0f},
        {"a move within the floor", 20, 0.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(11);
        Simulated s = Simulate(rng, c.count, false, 60.0f, c.noisePixels);
        s.points.entries[2].screenY += c.movedPixels / kHalfWidth;
        SolverCamera cam;
        ArraySelection start = Selecting(s.truth);
        ASSERT_EQ(FitCamera(cam, s.points, &start, SolveSettings()), SOLVE_OK);
        EXPECT_EQ(DiagnoseFit(cam, s.points, SolveSettings(), kHalfWidth).misplaced, -1);
    }
}

// On simulated photographs with known pixel noise the true field of view
// lies within one reported standard deviation in about 68% of the trials and
// within two in about 95%.
TEST(CameraSpread, TheFieldOfViewsSpreadCoversTheTruthAsOften) {
    const int trials = 1000;
    const int counts[] = {6, 10, 20, 50, 200};
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> fov(30.0f, 90.0f);
    int within1 = 0, within2 = 0, known = 0;
    for (int t = 0; t < trials; ++t) {
        const bool flat = t % 2 == 1;
        Simulated s = Simulate(rng, counts[t % 5], flat, fov(rng), 0.5f);
        ArraySelection start = Selecting(s.truth);
        SolverCamera cam;
        if (FitCamera(cam, s.points, &start, SolveSettings()) != SOLVE_OK) continue;
        const CameraSpread spread = EstimateSpread(cam, s.points, SolveSettings());
        if (!spread.known) continue;
        ++known;
        const double miss = std::fabs(double(FovDegrees(cam)) - double(FovDegrees(s.truth)));
        if (miss <= spread.fovDegrees) ++within1;
        if (miss <= 2.0 * spread.fovDegrees) ++within2;
    }
    ASSERT_GE(known, trials * 99 / 100);
    EXPECT_NEAR(double(within1) / known, 0.68, 0.05);
    EXPECT_NEAR(double(within2) / known, 0.95, 0.03);
}
