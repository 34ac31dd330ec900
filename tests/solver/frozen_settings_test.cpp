// Solves under the user's constraints: a frozen field of view that does not
// fit, a held eye, and both. Under a constraint the best camera that keeps
// it is the answer, whatever its error.
#include <gtest/gtest.h>

#include <cmath>

#include "convergence_cases.h"
#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/start_camera.h"
#include "scene_fixture.h"

namespace {

// A selected start camera at eye, turned a few degrees off the points'
// centre, with the field of view given.
ArraySelection TurnedStart(const Point3& eye, float fovDeg) {
    Point3 centre(2.0f, -1.0f, 3.0f);
    SolverCamera start = LookAtCamera(eye, centre + Point3(0.25f, -0.15f, 0.1f), Point3(0.05f, 0, 1), fovDeg);
    ArraySelection selection;
    SelectedNode node;
    node.transform = CameraToSceneTransform(start);
    node.fov = fovDeg * PI / 180.0f;
    selection.nodes = {node};
    return selection;
}

Point3 StartEye(const ArraySelection& selection) {
    SolverCamera c;
    StartFromCamera(c, &selection, 0);
    return c.position;
}

float RmsAt(SolverCamera cam, ArrayPoints points) {
    MeasureError(cam, points);
    return cam.error;
}

}  // namespace

TEST(FrozenSettings, AFrozenFieldOfViewThatDoesNotFitIsAppliedWithItsError) {
    for (Layout layout : {Layout::Box, Layout::Plane}) {
        SCOPED_TRACE(layout == Layout::Box ? "box" : "plane");
        ConvergenceScene s = MakeScene({90.0f, false, 20, layout, Start::Estimate, false});
        ArraySelection start = TurnedStart(s.truth.position * 1.05f, 60.0f);
        s.settings.freezeFov = true;
        SolverCamera cam;
        ASSERT_EQ(FitCamera(cam, s.points, &start, s.settings), SOLVE_OK);
        EXPECT_EQ(cam.valid, 1);
        EXPECT_NEAR(FovDegrees(cam), 60.0f, 1e-3f);
        // Far from the free fit's nil error, yet the best at 60 degrees:
        // no small move of the eye lowers it.
        EXPECT_GT(cam.error, 0.005f);
        for (int axis = 0; axis < 3; ++axis)
            for (float step : {-0.01f, 0.01f}) {
                SolverCamera moved = cam;
                Point3 d(axis == 0 ? step : 0, axis == 1 ? step : 0, axis == 2 ? step : 0);
                moved.position = moved.position + d * s.distance;
                EXPECT_GE(RmsAt(moved, s.points), cam.error);
            }
    }
}

TEST(FrozenSettings, AHeldEyeStaysAndTheTurnAndFieldOfViewAreFitted) {
    struct Case {
        const char* name;
        bool freezeFov;
        float startFov;
    };
    for (Case c : {Case{"position", false, 60.0f}, Case{"position and fov", true, 45.0f}}) {
        SCOPED_TRACE(c.name);
        ConvergenceScene s = MakeScene({45.0f, false, 20, Layout::Box, Start::Estimate, false});
        ArraySelection start = TurnedStart(s.truth.position, c.startFov);
        const Point3 eye = StartEye(start);
        s.settings.freezePosition = true;
        s.settings.freezeFov = c.freezeFov;
        SolverCamera cam;
        ASSERT_EQ(FitCamera(cam, s.points, &start, s.settings), SOLVE_OK);
        EXPECT_EQ(cam.position.x, eye.x);
        EXPECT_EQ(cam.position.y, eye.y);
        EXPECT_EQ(cam.position.z, eye.z);
        EXPECT_NEAR(FovDegrees(cam), 45.0f, 1e-3f);
        EXPECT_LT(RotationDistance(cam, s.truth), 1e-4f);
        EXPECT_LT(cam.error, 1e-5f);
    }
}

TEST(FrozenSettings, AHeldEyeOffTheTruthIsKeptWithItsError) {
    ConvergenceScene s = MakeScene({45.0f, false, 20, Layout::Plane, Start::Estimate, false});
    const Point3 eye = s.truth.position + Point3(0.4f, -0.3f, 0.2f) * (0.1f * s.distance);
    ArraySelection start = TurnedStart(eye, 45.0f);
    const Point3 held = StartEye(start);
    s.settings.freezePosition = true;
    SolverCamera cam;
    SolveSummary summary;
    ASSERT_EQ(FitCamera(cam, s.points, &start, s.settings, &summary), SOLVE_OK);
    EXPECT_EQ(summary.start, StartKind::SelectedCamera);
    EXPECT_FALSE(summary.mirrored);
    EXPECT_EQ(Length(cam.position - held), 0.0f);
    EXPECT_GT(cam.error, 1e-4f);
}
