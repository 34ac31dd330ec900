// A misplaced point is found on the 26 chessboard photographs: with the
// standard detector's corners no point is flagged, and with one corner moved
// by 10, 25 or 50 pixels the flagged point is the moved one.
#include <gtest/gtest.h>

#include <cmath>

#include "chessboard_photos.h"
#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/fit_diagnosis.h"
#include "lensfit/solver/screen_scale.h"
#include "scene_fixture.h"

namespace {

struct Outcome {
    int flagged = -1;
    FitDiagnosis diagnosis;
    float errorPixels = 0;
};

// Solves the photograph's corners from the points alone, corner `moved`
// shifted by `shift` pixels in the direction `angle`, and diagnoses the fit.
Outcome SolveAndDiagnose(const ChessboardPhoto& photo, int moved, float shift, float angle) {
    const ScreenScale scale = ScreenScale::ForImage(photo.width, photo.height);
    ArrayPoints points;
    for (size_t i = 0; i < photo.corners.size(); ++i) {
        float px = float(photo.corners[i].px), py = float(photo.corners[i].py);
        if (int(i) == moved) {
            px += shift * std::cos(angle);
            py += shift * std::sin(angle);
        }
        float sx, sy;
        scale.ToScreen(px, py, sx, sy);
        points.Add(photo.corners[i].world, sx, sy);
    }
    SolveSettings settings;
    SolverCamera cam;
    Outcome out;
    if (FitCamera(cam, points, nullptr, settings) != SOLVE_OK) return out;
    out.errorPixels = scale.Pixels(cam.error);
    out.diagnosis = DiagnoseFit(cam, points, settings, float(scale.hw));
    out.flagged = out.diagnosis.misplaced;
    return out;
}

}  // namespace

TEST(MisplacedPoint, TheMovedCornerIsFlaggedAndNoneOnTheDetectorsCorners) {
    const std::vector<std::string> names = ChessboardPhotoNames();
    ASSERT_EQ(names.size(), 26u);
    struct Shift {
        float pixels;
        int atLeast;
    };
    const Shift shifts[] = {{10.0f, 24}, {25.0f, 26}, {50.0f, 26}};
    int unflagged = 0;
    int found[3] = {};
    for (size_t n = 0; n < names.size(); ++n) {
        const ChessboardPhoto photo = LoadChessboardPhoto(names[n]);
        ASSERT_EQ(photo.error, "");
        const int count = int(photo.corners.size());
        Outcome clean = SolveAndDiagnose(photo, -1, 0.0f, 0.0f);
        if (clean.flagged < 0)
            ++unflagged;
        else
            ADD_FAILURE() << names[n] << ": corner " << clean.flagged << " flagged on the detector's corners";
        // A corner and a direction of its own for each photograph.
        const int moved = int((n * 17 + 5) % size_t(count));
        const float angle = float(n) * 2.3999632f;
        for (int s = 0; s < 3; ++s) {
            Outcome o = SolveAndDiagnose(photo, moved, shifts[s].pixels, angle);
            if (o.flagged == moved) ++found[s];
        }
    }
    EXPECT_EQ(unflagged, 26);
    for (int s = 0; s < 3; ++s) EXPECT_GE(found[s], shifts[s].atLeast) << shifts[s].pixels << " px";
}
