// The refinement's edge cases: refusals that change nothing, the step
// limits, the stop conditions and the failure codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "convergence_cases.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/refinement.h"
#include "lensfit/solver/start_camera.h"
#include "reference_refinement.h"
#include "scene_fixture.h"

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Compares the whole object bytewise, so a change to any field shows, the error and valid flag
// included.
bool SameCamera(const SolverCamera& a, const SolverCamera& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// n points in a box seen by a camera off to one side, entries marked so
// that a write to them shows.
ConvergenceScene BoxScene(int n, bool freezeFov = false) {
    ConvergenceScene s = MakeScene({45.0f, false, n, Layout::Box, Start::Oblique, freezeFov});
    // -7 stands for "not written": after a refusal the entries must still hold it.
    for (ControlPoint& e : s.points.entries) e.projX = e.projY = e.pointError = -7.0f;
    return s;
}

void ExpectUntouched(const ArrayPoints& points) {
    for (const ControlPoint& e : points.entries) {
        EXPECT_EQ(e.projX, -7.0f);
        EXPECT_EQ(e.pointError, -7.0f);
    }
}

// Holds values unlike a camera's defaults, so a solver that resets or overwrites the camera before
// refusing is noticed.
SolverCamera Sentinel() {
    SolverCamera c;
    c.position = Point3(9, 9, 9);
    c.focal = 3;
    c.error = 123;
    return c;
}

// Six points less two leave four, one below the minimum. Switching one back on gives five, and the
// same call then succeeds, so the count alone was the reason for the refusal.
TEST(SolveCamera, FourActivePointsAreRefusedBeforeAnythingChanges) {
    ConvergenceScene s = BoxScene(6);
    s.points.entries[2].active = 0;
    s.points.entries[4].active = 0;
    SolverCamera cam = Sentinel();
    EXPECT_EQ(SolveCamera(cam, s.points, &s.selection, s.settings), SOLVE_TOO_FEW_POINTS);
    EXPECT_TRUE(SameCamera(cam, Sentinel()));
    ExpectUntouched(s.points);
    s.points.entries[4].active = 1;
    EXPECT_EQ(SolveCamera(cam, s.points, &s.selection, s.settings), SOLVE_OK);
}

// A number of active points, whether the focal term is frozen, and the code the solve should
// return.
struct LimitCase {
    int active;
    bool freezeFov;
    int code;
};

TEST(SolveCamera, MoreActivePointsThanTheMatricesHoldAreRefused) {
    // The pairs sit on both sides of 2 * points * columns = 10000: 714 * 14 = 9996 against 10010,
    // and with six columns 833 * 12 = 9996 against 10008.
    const LimitCase cases[] = {
        {714, false, SOLVE_OK},
        {715, false, SOLVE_TOO_MANY_POINTS},
        {833, true, SOLVE_OK},
        {834, true, SOLVE_TOO_MANY_POINTS},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << (c.freezeFov ? " frozen" : ""));
        // Inactive entries do not count towards the limit.
        ConvergenceScene s = BoxScene(c.active + 50, c.freezeFov);
        // Switches off every third entry from 0 to 147, fifty in all, which leaves exactly
        // c.active.
        for (int i = 0; i < 50; ++i) s.points.entries[i * 3].active = 0;
        s.settings.iterations = 5;
        SolverCamera cam = Sentinel();
        int code = SolveCamera(cam, s.points, &s.selection, s.settings);
        EXPECT_EQ(code, c.code);
        if (code == SOLVE_TOO_MANY_POINTS) {
            EXPECT_TRUE(SameCamera(cam, Sentinel()));
            ExpectUntouched(s.points);
            EXPECT_STREQ(SolveResultText(code),
                         "Too many active control points.  At most 714 can be used, or 833 with "
                         "Freeze FOV.");
        }
    }
}

TEST(RefineCamera, NoIterationsGivesTheStartCameraAndItsError) {
    // A negative limit has to behave like zero.
    for (int iterations : {0, -5}) {
        ConvergenceScene s = BoxScene(10);
        s.settings.iterations = iterations;
        SolverCamera start;
        StartFromCamera(start, &s.selection, 0);
        SolverCamera cam = start;
        EXPECT_EQ(RefineCamera(cam, s.points, s.settings), SOLVE_OK);
        // With no step taken, the refinement should differ from the start camera in its error
        // alone, so the expected camera is the start with its error measured separately.
        SolverCamera measured = start;
        MeasureError(measured, s.points);
        EXPECT_TRUE(SameCamera(cam, measured));
        // Makes sure the start is really off target; a zero error would make the comparison above
        // say little.
        EXPECT_GT(cam.error, 0.001f);
    }
}

TEST(RefineCamera, ExactStartStopsAtOnceAndKeepsItsValues) {
    ConvergenceScene s = BoxScene(10);
    // Points made by the camera itself are reproduced to the last bit.
    SolverCamera cam = s.truth;
    // Replaces the scene's screen positions with the camera's own projections, so the residuals
    // are exactly zero and not just small.
    for (int i = 0; i < s.points.Count(); ++i) {
        ScreenPoint p = ProjectPoint(cam, s.points.world[i]);
        s.points.entries[i].screenX = p.x;
        s.points.entries[i].screenY = p.y;
    }
    EXPECT_EQ(RefineCamera(cam, s.points, s.settings), SOLVE_OK);
    SolverCamera expected = s.truth;
    // The first error of 0 meets the stop condition before any update, so every other field must
    // keep its bits.
    expected.error = 0;
    EXPECT_TRUE(SameCamera(cam, expected));
}

// Worked by hand with f = 1, the eye at the origin and the point at (1, 0, -2), so dx = 1, dy = 0,
// dz = -2. For example sx[4] = -(-2 / -2 + 1 / 4) = -1.25, and sx[6] = -1 / -2 = 0.5.
TEST(BuildJacobian, RowsForAPointInFrontOfAPlainCamera) {
    SolverCamera cam;
    cam.focal = 1;
    cam.valid = 1;
    ArrayPoints p;
    p.Add(Point3(1, 0, -2), 0, 0);
    DenseMatrix J;
    J.Resize(2, 7);
    BuildJacobian(cam, p, J);
    const float sx[] = {-0.5f, 0, -0.25f, 0, -1.25f, 0, 0.5f};
    const float sy[] = {0, 0.5f, 0, -1, 0, -0.5f, 0};
    for (int c = 0; c < 7; ++c) {
        EXPECT_FLOAT_EQ(J.At(0, c), sx[c]) << "column " << c;
        EXPECT_FLOAT_EQ(J.At(1, c), sy[c]) << "column " << c;
    }
}

// Checks the derivatives against ApplyUpdate and MeasureResiduals together, so the Jacobian's
// signs and axes must fit the way the update applies them.
TEST(BuildJacobian, MatchesTheProjectionsSlopes) {
    // Each column against a central difference of the model in that parameter.
    ConvergenceScene s = BoxScene(5);
    SolverCamera cam;
    StartFromCamera(cam, &s.selection, 0);
    DenseMatrix J, E0, E1;
    J.Resize(10, 7);
    E0.Resize(10, 1);
    E1.Resize(10, 1);
    BuildJacobian(cam, s.points, J);
    const float h = 1e-3f;
    for (int col = 0; col < 7; ++col) {
        DenseMatrix D;
        D.Resize(7, 1);
        // ApplyUpdate subtracts its correction, so -h moves the parameter up and +h moves it down.
        for (int i = 0; i < 7; ++i) D.data[i] = i == col ? -h : 0.0f;
        SolverCamera plus = cam, minus = cam;
        ApplyUpdate(plus, D, false);
        D.data[col] = h;
        ApplyUpdate(minus, D, false);
        MeasureResiduals(plus, s.points, E1);
        MeasureResiduals(minus, s.points, E0);
        for (int r = 0; r < 10; ++r) {
            // The screen positions cancel in the difference of residuals, which leaves the slope
            // of the projection.
            float slope = (E1.data[r] - E0.data[r]) / (2 * h);
            EXPECT_NEAR(J.At(r, col), slope, 2e-2f * (1 + std::fabs(slope))) << "row " << r << " column " << col;
        }
    }
}

TEST(ApplyUpdate, FocalMayAtMostHalvePerStepButRiseFreely) {
    SolverCamera cam;
    cam.focal = 2;
    cam.valid = 1;
    DenseMatrix D;
    D.Resize(7, 1);
    for (int i = 0; i < 7; ++i) D.data[i] = 0;
    // Asks for a drop of 1.6 from a focal term of 2; the cap allows 1, which leaves 1.
    D.data[6] = 0.8f * 2;
    ApplyUpdate(cam, D, false);
    EXPECT_EQ(cam.focal, 1.0f);
    // A negative correction raises the focal term without a cap: 1 + 3 = 4. The frozen call after
    // it ignores the same entry.
    D.data[6] = -3;
    ApplyUpdate(cam, D, false);
    EXPECT_EQ(cam.focal, 4.0f);
    ApplyUpdate(cam, D, true);
    EXPECT_EQ(cam.focal, 4.0f);
}

// Points at one position repeat the same two Jacobian rows, so twelve rows have a rank of at most
// 2 for seven unknowns and the normal matrix has no inverse.
TEST(RefineCamera, AllPointsAtOneWorldPositionAreSingular) {
    ConvergenceScene s = BoxScene(6);
    for (Point3& w : s.points.world) w = Point3(2, -1, 3);
    SolverCamera cam;
    StartFromCamera(cam, &s.selection, 0);
    // Marks the error field, to show that a failed refinement does not write to it.
    cam.error = 55;
    EXPECT_EQ(RefineCamera(cam, s.points, s.settings), SOLVE_SINGULAR);
    EXPECT_EQ(cam.valid, 0);
    EXPECT_EQ(cam.error, 55.0f);                  // the error field keeps its previous value
    EXPECT_NE(s.points.entries[0].projX, -7.0f);  // the measurement was written
}

// Rebuilds one refinement step by hand, with and without the residual scaling, and checks which of
// them RefineCamera took.
TEST(RefineCamera, LargeErrorsAreScaledToTheLargestCorrection) {
    ConvergenceScene s = BoxScene(8);
    SolverCamera start;
    StartFromCamera(start, &s.selection, 0);
    DenseMatrix E, J, D;
    E.Resize(16, 1);
    J.Resize(16, 7);
    float err = MeasureResiduals(start, s.points, E);
    // Below this threshold no scaling would happen and the two steps would coincide.
    ASSERT_GT(err, 0.005f);

    SolveSettings one;
    one.iterations = 1;
    SolverCamera refined = start;
    ASSERT_EQ(RefineCamera(refined, s.points, one), SOLVE_OK);

    // The same step by hand, from residuals scaled by 0.005 / err ...
    BuildJacobian(start, s.points, J);
    // The full step has to be solved first, because the scaling overwrites E. J serves both solves
    // unchanged.
    SolverCamera unscaled = start;
    ASSERT_EQ(SolveNormalEquations(J, E, D), 1);
    ApplyUpdate(unscaled, D, false);
    for (int i = 0; i < 16; ++i) E.data[i] = E.data[i] * (0.005f / err);
    SolverCamera scaled = start;
    ASSERT_EQ(SolveNormalEquations(J, E, D), 1);
    ApplyUpdate(scaled, D, false);
    // ... is the step the refinement took, and not the full one.
    EXPECT_EQ(refined.position, scaled.position);
    EXPECT_EQ(refined.focal, scaled.focal);
    // Without this check the test would also pass if scaling made no difference.
    EXPECT_NE(refined.position, unscaled.position);
}

TEST(RefineCamera, ErrorAboveTenTimesTheFirstDiverges) {
    // Planar points faced squarely: the near-singular normal matrix gives a
    // wild step and the error climbs past ten times its first value.
    ConvergenceScene s = MakeScene({20.0f, false, 6, Layout::Plane, Start::Estimate, false});
    SolverCamera cam;
    EstimateFromPoints(cam, s.points);
    // The divergence return comes before the final measurement, so this marker must survive while
    // the valid flag is cleared.
    cam.error = 77;
    EXPECT_EQ(RefineCamera(cam, s.points, s.settings), SOLVE_DIVERGED);
    EXPECT_EQ(cam.valid, 0);
    EXPECT_EQ(cam.error, 77.0f);
}

TEST(SolveCamera, StartsFromTheOneSelectedCameraElseFromThePoints) {
    ConvergenceScene s = BoxScene(10);
    // With no iterations the returned position is the starting position, which shows which start
    // was chosen.
    s.settings.iterations = 0;
    SolverCamera fromSelection, fromPoints, expected;
    SolveCamera(fromSelection, s.points, &s.selection, s.settings);
    StartFromCamera(expected, &s.selection, 0);
    EXPECT_EQ(fromSelection.position, expected.position);
    // With a second node the choice is no longer unique, so the solver falls back to the estimate
    // from the points.
    s.selection.nodes.push_back(s.selection.nodes[0]);  // two cameras count as none
    SolveCamera(fromPoints, s.points, &s.selection, s.settings);
    EstimateFromPoints(expected, s.points);
    EXPECT_EQ(fromPoints.position, expected.position);
    EXPECT_TRUE(SameBits(fromPoints.focal, expected.focal));
}

}  // namespace
