// The lens fit: the distortion model and its inverse, synthetic points seen
// through known lenses, what it refuses, and the 26 chessboard photographs
// against an independent single-view calibration with the same model.
#include "lensfit/solver/radial_distortion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "chessboard_photos.h"
#include "lens_reference.h"
#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/screen_scale.h"
#include "scene_fixture.h"

namespace {

// Every entry of points moved by the lens, as a camera with it would see.
void Distort(ArrayPoints& points, const LensDistortion& lens, float focal) {
    // The lens model works in double and the entries hold float, so the distorted positions carry
    // float rounding. Positions are replaced in place: a second call would distort them again.
    for (ControlPoint& e : points.entries) {
        double x, y;
        DistortScreen(lens, focal, e.screenX, e.screenY, x, y);
        e.screenX = float(x);
        e.screenY = float(y);
    }
}

// A 9 x 6 grid with unit spacing, 54 points row by row. When not flat, the heights run through 0,
// 0.5, 1 and 1.5: i = 1, j = 2 gives 13 % 4 = 1, hence 0.5.
std::vector<Point3> Board(bool flat) {
    std::vector<Point3> w;
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 9; ++i) w.emplace_back(float(i), float(j), flat ? 0.0f : float((i * 7 + j * 3) % 4) * 0.5f);
    return w;
}

}  // namespace

// Sends positions through the lens and back at one focal term.
TEST(LensModel, UndistortingADistortedPositionGivesItBack) {
    struct Case {
        double k1, k2, x, y;
    };
    // The cases cover barrel and pincushion lenses, the image centre, where the radius is zero,
    // and a lens without distortion, where both directions should be the identity.
    const Case cases[] = {{-0.3, 0.1, 0.8, 0.5},
                          {0.2, 0.05, -0.9, 0.6},
                          {-0.05, 0.0, 0.0, 0.0},
                          {0.0, 0.0, 0.3, -0.2},
                          {-0.4, 0.2, -0.7, -0.7}};
    for (const Case& c : cases) {
        LensDistortion lens{c.k1, c.k2};
        double dx, dy, x, y;
        DistortScreen(lens, 1.5, c.x, c.y, dx, dy);
        // x and y mean something once the inverse has succeeded, so a failure ends the test before
        // they are compared.
        ASSERT_TRUE(UndistortScreen(lens, 1.5, dx, dy, x, y)) << c.k1 << " " << c.k2;
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
    // Strong barrel distortion folds back beyond a radius: no inverse there.
    double x, y;
    // With k1 = -1 a radius r maps to r (1 - r^2), which peaks at about 0.385 where r is about
    // 0.577. No undistorted radius on that rising branch reaches 0.9.
    EXPECT_FALSE(UndistortScreen(LensDistortion{-1.0, 0.0}, 1.0, 0.9, 0.0, x, y));
}

// A known camera projects the board, the lens moves the projections, and a plain solve of the
// moved points gives the start for the lens fit. The fit has to recover the lens and also the
// focal term that the pinhole solve could bend to absorb it.
TEST(LensFit, KnownLensesAreFoundFromThePinholeSolve) {
    struct Case {
        bool flat;
        double k1, k2;
    };
    // Flat and raised boards are both tried, since a flat one says less about focal length and
    // depth. The last case has no lens, and the fit must not invent one.
    const Case cases[] = {{true, -0.25, 0.08}, {false, -0.25, 0.08}, {true, 0.15, 0.0}, {false, 0.0, 0.0}};
    for (const Case& c : cases) {
        SolverCamera truth = LookAtCamera(Point3(4, 9, -12), Point3(4, 2.5f, 0), Point3(0, -1, 0), 60.0f);
        ArrayPoints points = ProjectThrough(truth, Board(c.flat));
        Distort(points, LensDistortion{c.k1, c.k2}, truth.focal);
        SolverCamera camera;
        ASSERT_EQ(FitCamera(camera, points, nullptr, SolveSettings{}), SOLVE_OK);
        LensFit fit = FitLensDistortion(camera, points);
        ASSERT_TRUE(fit.ok);
        EXPECT_NEAR(fit.lens.k1, c.k1, 2e-3) << c.flat;
        // k2 acts through the fourth power of the radius and so is held less firmly by the points
        // than k1, hence the wider tolerance.
        EXPECT_NEAR(fit.lens.k2, c.k2, 5e-3) << c.flat;
        EXPECT_LT(fit.error, 1e-5) << c.flat;
        EXPECT_NEAR(fit.camera.focal, truth.focal, 1e-3 * truth.focal);
        // The added lens terms must not leave a larger error than the pinhole solve had.
        EXPECT_LE(fit.error, double(camera.error));
    }
}

// Held as Freeze FOV and Freeze Position hold them, the focal term and the
// eye stay bit for bit; the lens is still found.
TEST(LensFit, HeldFocalAndPositionStayAsTheStartHasThem) {
    SolverCamera truth = LookAtCamera(Point3(4, 9, -12), Point3(4, 2.5f, 0), Point3(0, -1, 0), 60.0f);
    ArrayPoints points = ProjectThrough(truth, Board(false));
    Distort(points, LensDistortion{-0.2, 0.05}, truth.focal);
    struct Case {
        bool focal, position;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        // The true camera is the start, so a held value must equal the truth exactly. Comparing
        // with EXPECT_EQ and no tolerance shows that it was left alone and not merely refitted
        // close by.
        LensFit fit = FitLensDistortion(truth, points, LensFitHolds{c.focal, c.position});
        ASSERT_TRUE(fit.ok);
        EXPECT_NEAR(fit.lens.k1, -0.2, 1e-3);
        if (c.focal) {
            EXPECT_EQ(fit.camera.focal, truth.focal);
        }
        if (c.position) {
            EXPECT_EQ(fit.camera.position.x, truth.position.x);
            EXPECT_EQ(fit.camera.position.y, truth.position.y);
            EXPECT_EQ(fit.camera.position.z, truth.position.z);
        }
    }
}

// Covers two refusals: a start camera marked invalid, and too few active points.
TEST(LensFit, RefusesWithoutACameraOrEnoughPoints) {
    SolverCamera truth = LookAtCamera(Point3(4, 9, -12), Point3(4, 2.5f, 0), Point3(0, -1, 0), 60.0f);
    ArrayPoints points = ProjectThrough(truth, Board(false));
    SolverCamera invalid = truth;
    invalid.valid = 0;
    EXPECT_FALSE(FitLensDistortion(invalid, points).ok);
    // Switches off 49 of the 54 points and leaves five active.
    for (size_t i = 5; i < points.entries.size(); ++i) points.entries[i].active = 0;
    LensFit five = FitLensDistortion(truth, points);
    EXPECT_FALSE(five.ok);
    // A refused fit still returns usable fields: no distortion, and the start camera's position.
    EXPECT_EQ(five.lens.k1, 0.0);
    EXPECT_EQ(five.camera.position.x, truth.position.x);
}

// Each photograph solved from its detector corners alone, then the lens
// fitted: its error lies within 5 % of the independent calibration's.
TEST(LensFit, PhotographsFitWithinFivePercentOfAnIndependentCalibration) {
    std::printf("%-8s %9s %9s %9s %9s %9s %9s\n", "photo", "pinhole", "lens", "ref.lens", "k1", "k2", "ref.k1");
    for (const std::string& name : ChessboardPhotoNames()) {
        ChessboardPhoto photo = LoadChessboardPhoto(name);
        ASSERT_EQ(photo.error, "");
        ScreenScale scale = ScreenScale::ForImage(photo.width, photo.height);
        // The same corners go to both calibrations in different units: screen units for the
        // solver, pixels from the image centre for the reference.
        ArrayPoints points;
        std::vector<BoardView> views;
        for (const PhotoCorner& c : photo.corners) {
            float sx, sy;
            scale.ToScreen(float(c.px), float(c.py), sx, sy);
            points.Add(c.world, sx, sy);
            // The reference takes X and Y alone and treats the corners as lying in the plane Z =
            // 0.
            views.push_back({double(c.world.x), double(c.world.y), c.px - scale.hw, c.py - scale.hh});
        }
        SolverCamera camera;
        ASSERT_EQ(FitCamera(camera, points, nullptr, SolveSettings{}), SOLVE_OK) << name;
        LensFit fit = FitLensDistortion(camera, points);
        ASSERT_TRUE(fit.ok) << name;
        LensReference ref = CalibrateOneView(views);
        ASSERT_TRUE(ref.ok) << name;
        // One screen unit is hw pixels, so this factor brings the solver's error to the
        // reference's unit.
        double ours = fit.error * scale.hw;
        std::printf("%-8s %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f\n", name.c_str(), double(camera.error) * scale.hw, ours,
                    ref.error, fit.lens.k1, fit.lens.k2, ref.k1);
        // The bound is relative and works both ways: with a reference error of 0.4 pixels, ours
        // may lie between 0.38 and 0.42. The pinhole errors below have to agree within 1 %.
        EXPECT_NEAR(ours, ref.error, 0.05 * ref.error) << name;
        EXPECT_NEAR(double(camera.error) * scale.hw, ref.pinholeError, 0.01 * ref.pinholeError) << name;
    }
}
