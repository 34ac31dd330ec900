// The figures of the fit's diagnosis, printed as Markdown tables: how often
// the misplaced point is found on the 26 chessboard photographs (each
// corner moved in turn by 10, 25 and 50 pixels) and how often the reported
// standard deviations cover the truth on simulated photographs.
//
//   build/bin/diagnosis_figures
//
// Run by hand; the numbers are in docs/lensfit-diagnosis.md.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "chessboard_photos.h"
#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/fit_diagnosis.h"
#include "lensfit/solver/screen_scale.h"
#include "scene_fixture.h"

namespace {

// Counts for one row of the table, one shift over all photographs. For a nonzero shift right,
// wrong and none add up to total. lowestRatio starts at 1e30 so that the first ratio compared
// replaces it.
struct Detection {
    int right = 0, wrong = 0, none = 0, total = 0;
    float lowestRatio = 1e30f;
};

// Fits each photograph's corners with one of them moved, asks DiagnoseFit which corner looks
// misplaced and compares the answer with the index that was moved. The pass with shift 0 measures
// false alarms instead.
void DetectionTable() {
    std::printf("| corner moved by | flagged: the moved corner | another corner | none | lowest ratio |\n");
    std::printf("|---|---|---|---|---|\n");
    float cleanHighest = 0;
    int cleanFlagged = 0;
    for (float shift : {0.0f, 10.0f, 25.0f, 50.0f}) {
        Detection d;
        for (const std::string& name : ChessboardPhotoNames()) {
            const ChessboardPhoto photo = LoadChessboardPhoto(name);
            const ScreenScale scale = ScreenScale::ForImage(photo.width, photo.height);
            const int count = int(photo.corners.size());
            // With shift 0 there is nothing to move, so one fit per photograph is enough.
            // Otherwise each corner has its turn: 54 corners would give 54 fits.
            for (int moved = 0; moved < (shift > 0 ? count : 1); ++moved) {
                // A step of 1.7 radians per index spreads the directions round the circle without
                // random numbers. Corner 0 moves along +x; corner 1, at 10 px, moves by about
                // (-1.3, 9.9).
                const float angle = float(moved) * 1.7f;
                ArrayPoints points;
                for (int i = 0; i < count; ++i) {
                    float px = float(photo.corners[size_t(i)].px), py = float(photo.corners[size_t(i)].py);
                    // The shift is applied before ToScreen because it is given in image pixels,
                    // not in screen units.
                    if (shift > 0 && i == moved) {
                        px += shift * std::cos(angle);
                        py += shift * std::sin(angle);
                    }
                    float sx, sy;
                    scale.ToScreen(px, py, sx, sy);
                    points.Add(photo.corners[size_t(i)].world, sx, sy);
                }
                SolverCamera cam;
                ++d.total;
                // A fit that fails leaves no camera to diagnose, so it counts as nothing flagged.
                if (FitCamera(cam, points, nullptr, SolveSettings()) != SOLVE_OK) {
                    ++d.none;
                    continue;
                }
                const FitDiagnosis f = DiagnoseFit(cam, points, SolveSettings(), float(scale.hw));
                const float ratio = f.deviation / f.medianDeviation;
                // No corner was moved here, so whatever is flagged is a false alarm, and the
                // highest ratio shows how near unmoved corners come to being flagged.
                if (shift == 0) {
                    cleanHighest = std::max(cleanHighest, ratio);
                    if (f.misplaced >= 0) ++cleanFlagged;
                    continue;
                }
                // misplaced is a point index, negative when nothing is flagged. It can be compared
                // with moved because the points were added in corner order.
                if (f.misplaced == moved)
                    ++d.right;
                else if (f.misplaced >= 0)
                    ++d.wrong;
                else
                    ++d.none;
                // The candidate counts here even when it was not flagged, so the lowest ratio also
                // covers the misses.
                if (f.candidate == moved) d.lowestRatio = std::min(d.lowestRatio, ratio);
            }
        }
        // The number of sets, 26, is written out in this row and must follow
        // ChessboardPhotoNames() if that list changes.
        if (shift == 0)
            std::printf("| 0 (the detector's corners, 26 sets) | — | %d | %d | highest ratio %.2f |\n", cleanFlagged,
                        26 - cleanFlagged, double(cleanHighest));
        else
            std::printf("| %.0f px (%d sets) | %d | %d | %d | %.2f |\n", double(shift), d.total, d.right, d.wrong,
                        d.none, double(d.lowestRatio));
    }
}

// Hits among the counted trials. A miss within one deviation is also within two, so fov1 never
// exceeds fov2, nor pos1 pos2.
struct Coverage {
    int trials = 0, fov1 = 0, fov2 = 0, pos1 = 0, pos2 = 0;
};

// Simulates photographs with a known camera, fits them and counts how often the true value lies
// within one and two of the deviations that EstimateSpread reports. Normally distributed errors
// would give about 68% and 95%.
void SpreadTable(int trials) {
    std::printf("\n| points | layout | trials | FOV within 1σ | within 2σ | eye (x) within 1σ | within 2σ |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    Coverage all;
    for (int count : {6, 10, 20, 50, 200})
        for (bool flat : {false, true}) {
            Coverage c;
            // The seed depends on the row alone (6 points: 42 for box, 43 for plane), so a row's
            // figures do not change when other rows are added or removed.
            std::mt19937 rng(unsigned(count * 7 + (flat ? 1 : 0)));
            std::uniform_real_distribution<float> u(-1.0f, 1.0f), fov(30.0f, 90.0f);
            // Half a pixel in screen units, where 1 is half the image width, here 320 pixels.
            std::normal_distribution<float> noise(0.0f, 0.5f / 320.0f);
            for (int t = 0; t < trials; ++t) {
                const float fovDeg = fov(rng);
                // The eye is 10 units from the origin with y always negative, so it never lies in
                // the plane y = 0 that holds the flat targets.
                const Point3 eye = Normalize(Point3(0.4f * u(rng), -1.0f, 0.6f + 0.3f * u(rng))) * 10.0f;
                SolverCamera truth =
                    LookAtCamera(eye, Point3(0.1f * u(rng), 0.1f * u(rng), 0), Point3(0, 0, 1), fovDeg);
                // 0.6 of the view's half width at distance 10; PI / 360 both halves the angle and
                // turns it into radians. At 60 degrees this is 6 * tan(30) = 3.46.
                const float half = 0.6f * 10.0f * std::tan(fovDeg * PI / 360.0f);
                std::vector<Point3> world;
                for (int i = 0; i < count; ++i)
                    world.push_back(Point3(half * u(rng), flat ? 0.0f : half * u(rng), half * u(rng)));
                ArrayPoints points = ProjectThrough(truth, world);
                for (ControlPoint& e : points.entries) {
                    e.screenX += noise(rng);
                    e.screenY += noise(rng);
                }
                // The true camera is handed over as the selected node, so the trial is about the
                // effect of the noise and not about finding a start.
                ArraySelection start;
                SelectedNode node;
                node.transform = CameraToSceneTransform(truth);
                node.fov = CameraToSceneFov(truth);
                start.nodes = {node};
                SolverCamera cam;
                // Trials without a fit or a known spread are left out of the divisor too, so a row
                // can show fewer trials than were run.
                if (FitCamera(cam, points, &start, SolveSettings()) != SOLVE_OK) continue;
                const CameraSpread s = EstimateSpread(cam, points, SolveSettings());
                if (!s.known) continue;
                ++c.trials;
                const double fovMiss = std::fabs(double(FovDegrees(cam)) - double(fovDeg));
                const double xMiss = std::fabs(double(cam.position.x) - double(truth.position.x));
                // Each comparison adds 0 or 1. A miss of 0.3 degrees with a deviation of 0.2
                // counts for fov2 (0.3 <= 0.4) but not for fov1.
                c.fov1 += fovMiss <= s.fovDegrees;
                c.fov2 += fovMiss <= 2 * s.fovDegrees;
                c.pos1 += xMiss <= s.positionX;
                c.pos2 += xMiss <= 2 * s.positionX;
            }
            // The 1 prevents a division by zero when no trial was counted; the row then shows
            // 0.0%.
            auto pc = [&](int k) { return 100.0 * k / std::max(1, c.trials); };
            std::printf("| %d | %s | %d | %.1f%% | %.1f%% | %.1f%% | %.1f%% |\n", count, flat ? "plane" : "box",
                        c.trials, pc(c.fov1), pc(c.fov2), pc(c.pos1), pc(c.pos2));
            // The last row pools the trials, so a row with more counted trials weighs more than it
            // would in a mean of percentages.
            all.trials += c.trials;
            all.fov1 += c.fov1;
            all.fov2 += c.fov2;
            all.pos1 += c.pos1;
            all.pos2 += c.pos2;
        }
    auto pc = [&](int k) { return 100.0 * k / std::max(1, all.trials); };
    std::printf("| all | both | %d | %.1f%% | %.1f%% | %.1f%% | %.1f%% |\n", all.trials, pc(all.fov1), pc(all.fov2),
                pc(all.pos1), pc(all.pos2));
}

}  // namespace

int main() {
    DetectionTable();
    SpreadTable(1000);
    return 0;
}
