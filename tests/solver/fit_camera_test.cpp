// The solve as the commands run it: no non-finite or behind-the-eye camera
// is called a success, flat targets also start from their homography, and
// the summary tells how the run went.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "convergence_cases.h"
#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/homography_start.h"
#include "lensfit/solver/point_plane.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/result_checks.h"
#include "lensfit/solver/start_camera.h"
#include "scene_fixture.h"

namespace {

// Looks at the eye, the focal length and the error; the rotation is not examined.
bool Finite(const SolverCamera& c) {
    return std::isfinite(c.position.x) && std::isfinite(c.position.y) && std::isfinite(c.position.z) &&
           std::isfinite(c.focal) && std::isfinite(c.error);
}

// The position bound is a share of the scene's distance, the other bound is in degrees. A camera
// with NaN in these values is not near, since comparisons with NaN are false.
bool NearTruth(const ConvergenceScene& s, const SolverCamera& cam, float position, float fovDeg) {
    return Length(cam.position - s.truth.position) < position * s.distance &&
           std::fabs(FovDegrees(cam) - FovDegrees(s.truth)) < fovDeg;
}

TEST(FitCamera, EveryCaseOfTheConvergenceTableReachesItsCamera) {
    // The planar cases that the estimate alone leaves singular, diverged or
    // wrong are found from the homography start.
    for (const ConvergenceCase& c : ConvergenceTable()) {
        SCOPED_TRACE(c.Name());
        ConvergenceScene s = MakeScene(c);
        SolverCamera cam;
        SolveSummary summary;
        // Without a selected camera FitCamera has to find its start from the points alone.
        const CameraSource* start = c.start == Start::Oblique ? &s.selection : nullptr;
        ASSERT_EQ(FitCamera(cam, s.points, start, s.settings, &summary), SOLVE_OK);
        // Far cases get 0.2% of the distance and 0.1 degrees, the others 0.01% and 0.005 degrees.
        EXPECT_TRUE(NearTruth(s, cam, c.far ? 2e-3f : 1e-4f, c.far ? 0.1f : 0.005f))
            << "fov " << FovDegrees(cam) << " error " << cam.error;
        EXPECT_EQ(cam.valid, 1);
        EXPECT_EQ(summary.lastError, cam.error);
        // A flat layout without a selected camera falls in neither branch, so which start gave its
        // answer is left open.
        if (c.start == Start::Oblique) {
            EXPECT_EQ(summary.start, StartKind::SelectedCamera);
        } else if (c.layout == Layout::Box) {
            EXPECT_EQ(summary.start, StartKind::Estimate);
        }
    }
}

TEST(FitCamera, TheEntriesShowTheAnsweredCamera) {
    ConvergenceScene s = MakeScene({45.0f, false, 20, Layout::Plane, Start::Estimate, false});
    SolverCamera cam;
    ASSERT_EQ(FitCamera(cam, s.points, nullptr, s.settings), SOLVE_OK);
    for (int i = 0; i < s.points.Count(); ++i) {
        ScreenPoint p = ProjectPoint(cam, s.points.world[i]);
        // Compared exactly: the projections left in the entries must come from the camera that is
        // returned, not from another one tried on the way.
        EXPECT_EQ(s.points.entries[i].projX, p.x);
        EXPECT_EQ(s.points.entries[i].projY, p.y);
    }
}

// Inputs that fix no camera; each once made a camera of no numbers that
// was reported as a success.
struct DegenerateCase {
    const char* name;
    // Changes the points in place, after the scene and its selected camera have been made from
    // good ones.
    void (*spoil)(ArrayPoints&);
};

// The first three cases spoil the image positions, the last two the world positions.
const DegenerateCase kDegenerate[] = {
    {"pixels never placed",
     [](ArrayPoints& p) {
         for (ControlPoint& e : p.entries) e.screenX = e.screenY = 0.0f;
     }},
    {"pixels on one row",
     [](ArrayPoints& p) {
         for (ControlPoint& e : p.entries) e.screenY = 0.1f;
     }},
    {"pixels in one column",
     [](ArrayPoints& p) {
         for (ControlPoint& e : p.entries) e.screenX = -0.2f;
     }},
    {"one world position",
     [](ArrayPoints& p) {
         for (Point3& w : p.world) w = Point3(1, 2, 3);
     }},
    {"collinear world points",
     [](ArrayPoints& p) {
         // Point i lies at (i, 2i, 1), so point 3 is (3, 6, 1). Turning a camera about that line
         // leaves the images of the points unchanged, so they cannot fix it.
         for (size_t i = 0; i < p.world.size(); ++i) p.world[i] = Point3(float(i), 2.0f * float(i), 1.0f);
     }},
};

TEST(FitCamera, InputsThatFixNoCameraFail) {
    for (Layout layout : {Layout::Box, Layout::Plane})
        for (Start start : {Start::Estimate, Start::Oblique})
            for (const DegenerateCase& d : kDegenerate) {
                SCOPED_TRACE(std::string(d.name) + (layout == Layout::Box ? " box" : " plane") +
                             (start == Start::Estimate ? " estimate" : " oblique"));
                ConvergenceScene s = MakeScene({45.0f, false, 9, layout, start, false});
                d.spoil(s.points);
                SolverCamera cam;
                SolveSummary summary;
                int code =
                    FitCamera(cam, s.points, start == Start::Oblique ? &s.selection : nullptr, s.settings, &summary);
                // All 20 combinations must give this one code, so a good selected camera does not
                // rescue points that fix nothing.
                EXPECT_EQ(code, SOLVE_NO_CAMERA_FIXED);
                EXPECT_EQ(cam.valid, 0);
            }
}

TEST(RefineCamera, ANonFiniteStartEndsAsAFailure) {
    ConvergenceScene s = MakeScene({45.0f, false, 9, Layout::Box, Start::Oblique, false});
    for (float focal : {NAN, INFINITY}) {
        SolverCamera cam;
        // Filled again on each pass, so that the focal length is the only bad value.
        StartFromCamera(cam, &s.selection, 0);
        cam.focal = focal;
        SolveSummary summary;
        EXPECT_EQ(RefineCamera(cam, s.points, s.settings, &summary), SOLVE_NO_CAMERA_FIXED);
        EXPECT_EQ(cam.valid, 0);
        // The start is refused before a first step is taken.
        EXPECT_EQ(summary.steps, 0);
    }
    // A camera at a point's place puts that point at the eye's depth.
    SolverCamera cam;
    StartFromCamera(cam, &s.selection, 0);
    cam.position = s.points.world[3];
    // With no steps the eye cannot move off the point, so the zero depth is still there when the
    // result is judged.
    s.settings.iterations = 0;
    EXPECT_EQ(RefineCamera(cam, s.points, s.settings), SOLVE_NO_CAMERA_FIXED);
}

TEST(RefineCamera, TheSummarySaysHowTheRunWent) {
    ConvergenceScene s = MakeScene({45.0f, false, 20, Layout::Box, Start::Oblique, false});
    SolverCamera cam;
    SolveSummary summary;
    ASSERT_EQ(SolveCamera(cam, s.points, &s.selection, s.settings, &summary), SOLVE_OK);
    EXPECT_TRUE(summary.converged);
    EXPECT_GT(summary.steps, 0);
    // Stopping short of the allowed number shows that the run ended by converging and not by
    // running out.
    EXPECT_LT(summary.steps, s.settings.iterations);
    EXPECT_GT(summary.firstError, 1e-3f);
    EXPECT_EQ(summary.lastError, cam.error);
    EXPECT_EQ(summary.start, StartKind::SelectedCamera);

    s.settings.iterations = 2;
    // Running out of steps is no failure in itself here: the code is still SOLVE_OK and only
    // converged tells the difference. The same summary is passed to each run, so every run has to
    // set it anew.
    ASSERT_EQ(SolveCamera(cam, s.points, &s.selection, s.settings, &summary), SOLVE_OK);
    EXPECT_FALSE(summary.converged);
    EXPECT_EQ(summary.steps, 2);

    s.settings.iterations = 0;
    ASSERT_EQ(SolveCamera(cam, s.points, &s.selection, s.settings, &summary), SOLVE_OK);
    EXPECT_EQ(summary.steps, 0);
    // With no steps the error at the start is also the error of the answer.
    EXPECT_EQ(summary.firstError, cam.error);
}

// A start camera given as the one selected node, taken as the answer with
// no steps, so that the checks see exactly this camera.
ArraySelection Selecting(const SolverCamera& camera) {
    ArraySelection selection;
    SelectedNode node;
    node.transform = CameraToSceneTransform(camera);
    node.fov = CameraToSceneFov(camera);
    selection.nodes = {node};
    return selection;
}

TEST(FitCamera, AMirrorImageOfAFlatTargetIsReflectedToTheFront) {
    ConvergenceScene s = MakeScene({45.0f, false, 20, Layout::Plane, Start::Estimate, false});
    PointPlane plane = FitPointPlane(s.points);
    ASSERT_TRUE(plane.flat);
    SolverCamera mirror = s.truth;
    // Moves the camera to the other side of the points' plane; the loop below checks that it is a
    // usable false start.
    ReflectThroughPlane(mirror, plane);
    // The mirror camera sees every point at the same place, from behind.
    for (int i = 0; i < s.points.Count(); ++i) {
        ScreenPoint p = ProjectPoint(mirror, s.points.world[i]);
        EXPECT_NEAR(p.x, s.points.entries[i].screenX, 1e-4f);
        // The point in the camera's own axes. The camera looks along negative z, so a positive z
        // lies behind the eye.
        Point3 q = (s.points.world[i] - mirror.position) * mirror.inverseRotation;
        EXPECT_GT(q.z, 0.0f);
    }
    ArraySelection selection = Selecting(mirror);
    // With 0 steps the reflection alone must bring the camera to the front; with 500 the result
    // must hold after refinement too.
    for (int iterations : {0, 500}) {
        SCOPED_TRACE(iterations);
        s.settings.iterations = iterations;
        SolverCamera cam;
        SolveSummary summary;
        ASSERT_EQ(FitCamera(cam, s.points, &selection, s.settings, &summary), SOLVE_OK);
        EXPECT_TRUE(summary.mirrored);
        EXPECT_LT(Length(cam.position - s.truth.position), 1e-3f * s.distance);
        EXPECT_LT(RotationDistance(cam, s.truth), 1e-3f);
        EXPECT_LT(cam.error, 1e-4f);
    }
}

// Checks of a camera that the refinement answered as a success.
struct CheckCase {
    const char* name;
    Layout layout;
    int iterations;
    // A function, because most of the starts are derived from the scene's true camera.
    SolverCamera (*start)(const ConvergenceScene&);
    int code;
};

// Mirrors the point (2, -1, 3) through the eye and looks there, which is straight away from the
// points while the eye stays in place.
SolverCamera TurnedAway(const ConvergenceScene& s) {
    SolverCamera c = s.truth;
    Point3 target = c.position + (c.position - Point3(2.0f, -1.0f, 3.0f));
    return LookAtCamera(c.position, target, Point3(0, 0, 1), 45.0f);
}

// The focal length is 1 / tan of half the field of view: 175 degrees gives about 0.044, where 45
// degrees gives about 2.41. Position and rotation stay true.
SolverCamera Widest(const ConvergenceScene& s) {
    SolverCamera c = s.truth;
    c.focal = 1.0f / std::tan(0.5f * 175.0f * PI / 180.0f);
    return c;
}

// Wrong in every respect at once: the eye is 1.5 times as far from the origin, the aim is off, the
// up direction is tilted and the field of view is 80 instead of 45 degrees.
SolverCamera FarOff(const ConvergenceScene& s) {
    return LookAtCamera(s.truth.position * 1.5f, Point3(2.6f, -1.3f, 3.4f), Point3(0.3f, 0, 1), 80.0f);
}

SolverCamera EdgeOn(const ConvergenceScene&) {
    // The points lie on z = 3; an eye on that plane, looking along it.
    return LookAtCamera(Point3(8.0f, -1.0f, 3.0f), Point3(2.0f, -1.0f, 3.0f), Point3(0, 0, 1), 45.0f);
}

// The last two rows share a start and differ only in the steps. One step that ends far from a fit
// is a failure, while none asked for makes the start the answer. The first two rows show that the
// checks for points behind and for the field of view apply even with no steps.
const CheckCase kChecks[] = {
    {"every point behind, not flat", Layout::Box, 0, TurnedAway, SOLVE_POINTS_BEHIND},
    {"field of view past the limit", Layout::Box, 0, Widest, SOLVE_FOV_AT_LIMIT},
    {"steps ran out far from a fit", Layout::Box, 1, FarOff, SOLVE_NO_FIT},
    {"no steps asked for: the start is the answer", Layout::Box, 0, FarOff, SOLVE_OK},
};

TEST(FitCamera, ResultsThatAreNoFitAreFailures) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.name);
        ConvergenceScene s = MakeScene({45.0f, false, 20, c.layout, Start::Estimate, false});
        ArraySelection selection = Selecting(c.start(s));
        s.settings.iterations = c.iterations;
        SolverCamera cam;
        EXPECT_EQ(FitCamera(cam, s.points, &selection, s.settings), c.code);
        // The valid flag must agree with the code, so a caller may go by either.
        EXPECT_EQ(cam.valid, c.code == SOLVE_OK ? 1 : 0);
    }
}

TEST(CheckRefinedCamera, AFlatTargetSeenEdgeOnFixesNoCamera) {
    ConvergenceScene s = MakeScene({45.0f, false, 20, Layout::Plane, Start::Estimate, false});
    SolverCamera cam = EdgeOn(s);
    // The check is called directly here, without the refinement that would have measured the
    // error, so cam.error has to be filled first. Going through FitCamera would not show this
    // code: it goes on to the homography start and succeeds, as the next test has it.
    MeasureError(cam, s.points);
    SolveSummary summary;
    EXPECT_EQ(CheckRefinedCamera(cam, s.points, s.settings, FitPointPlane(s.points), summary), SOLVE_NO_CAMERA_FIXED);
    EXPECT_EQ(cam.valid, 0);
}

TEST(FitCamera, ASelectedCameraThatFailsIsFollowedByTheHomographyStart) {
    ConvergenceScene s = MakeScene({45.0f, false, 20, Layout::Plane, Start::Estimate, false});
    // With no steps the edge-on camera is the own start's answer, and fails.
    ArraySelection selection = Selecting(EdgeOn(s));
    // This also leaves the homography start unrefined, which is why the bounds below are wider
    // than in the convergence table.
    s.settings.iterations = 0;
    SolverCamera cam;
    SolveSummary summary;
    ASSERT_EQ(FitCamera(cam, s.points, &selection, s.settings, &summary), SOLVE_OK);
    EXPECT_EQ(summary.start, StartKind::Homography);
    EXPECT_TRUE(NearTruth(s, cam, 1e-3f, 0.05f));
    // Points that are not flat have no such second start.
    ConvergenceScene box = MakeScene({45.0f, false, 20, Layout::Box, Start::Estimate, false});
    selection = Selecting(TurnedAway(box));
    box.settings.iterations = 0;
    // The box gets the failure of its selected camera back, with no other start tried in its
    // place.
    EXPECT_EQ(FitCamera(cam, box.points, &selection, box.settings, &summary), SOLVE_POINTS_BEHIND);
}

TEST(HomographyStart, ExactFlatPointsGiveTheirCamera) {
    for (float fov : {20.0f, 45.0f, 90.0f}) {
        SCOPED_TRACE(fov);
        ConvergenceScene s = MakeScene({fov, false, 20, Layout::Plane, Start::Estimate, false});
        SolverCamera cam;
        // Called without any refinement, so the bounds below measure the start itself.
        ASSERT_TRUE(HomographyStart(cam, s.points, FitPointPlane(s.points)));
        EXPECT_LT(Length(cam.position - s.truth.position), 1e-3f * s.distance);
        EXPECT_LT(RotationDistance(cam, s.truth), 1e-3f);
        EXPECT_NEAR(FovDegrees(cam), fov, 0.05f);
    }
}

TEST(HomographyStart, NeedsFlatPoints) {
    ConvergenceScene box = MakeScene({45.0f, false, 20, Layout::Box, Start::Estimate, false});
    SolverCamera cam;
    EXPECT_FALSE(FitPointPlane(box.points).flat);
    // Points off a common plane are refused and the camera stays marked as not valid.
    EXPECT_FALSE(HomographyStart(cam, box.points, FitPointPlane(box.points)));
    EXPECT_EQ(cam.valid, 0);
}

// Points seen through a camera, their image positions shaken by Gaussian
// noise of sigma pixels at 640 wide, solved from the points alone.
struct NoiseCase {
    Layout layout;
    float fovDeg;
    float sigmaPixels;
};

TEST(FitCamera, NoisyPointsFromThePointsAloneSucceedNearTheTruth) {
    const NoiseCase cases[] = {{Layout::Plane, 30, 0.5f}, {Layout::Plane, 50, 1.0f}, {Layout::Plane, 70, 2.0f},
                               {Layout::Box, 30, 0.5f},   {Layout::Box, 50, 1.0f},   {Layout::Box, 70, 2.0f}};
    for (const NoiseCase& c : cases)
        for (int n : {9, 30, 54}) {
            SCOPED_TRACE(testing::Message() << (c.layout == Layout::Box ? "box" : "plane") << " fov " << c.fovDeg
                                            << " sigma " << c.sigmaPixels << " n " << n);
            ConvergenceScene s = MakeScene({c.fovDeg, false, n, c.layout, Start::Estimate, false});
            // The seed depends on the count and the field of view, for example 9 * 17 + 30 = 183,
            // and the generator is new for each run. Adding or reordering cases therefore does not
            // change the noise of the others.
            std::mt19937 rng(unsigned(n * 17 + int(c.fovDeg)));
            // Image positions run 320 pixels to the unit, so half a pixel of noise is 0.5 / 320 =
            // 0.0015625.
            std::normal_distribution<float> noise(0.0f, c.sigmaPixels / 320.0f);
            for (ControlPoint& e : s.points.entries) {
                e.screenX += noise(rng);
                e.screenY += noise(rng);
            }
            SolverCamera cam;
            ASSERT_EQ(FitCamera(cam, s.points, nullptr, s.settings), SOLVE_OK);
            EXPECT_TRUE(Finite(cam));
            // Within 5% of the distance and 3 degrees, far wider than for exact points, since
            // noise moves the best camera itself.
            EXPECT_TRUE(NearTruth(s, cam, 0.05f, 3.0f)) << "fov " << FovDegrees(cam);
            // About the noise: a fit, not a wrong camera.
            EXPECT_LT(cam.error * 320.0f, 2.0f * c.sigmaPixels);
        }
}

}  // namespace
