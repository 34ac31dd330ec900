// The figures of the solve's starts and checks, printed as Markdown tables:
// on the example photographs from the points alone and from many rough
// start cameras, and on synthetic flat and box-shaped point sets with
// noise, each solved as before (the algorithm's own start, its result taken
// as it comes) and as now (FitCamera: the checks and the homography start).
//
//   build/bin/start_figures examples/chessboard
//
// Run by hand; the numbers are in docs/lensfit-homography.md.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "convergence_cases.h"
#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/homography_start.h"
#include "lensfit/solver/point_plane.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/screen_scale.h"
#include "lensfit/solver/start_camera.h"
#include "solve_input.h"

namespace {

// What a run ended in.
enum class Ending { Fit, FalseSuccess, Failure };

// Results of many runs of one solver. Add puts each run in exactly one of the three counts; near
// lies outside it, and the caller adds to it.
struct Tally {
    int fit = 0, falseSuccess = 0, failure = 0;
    int near = 0;            // fits whose eye is within 5% of the viewing distance of the truth
    std::vector<int> steps;  // of the fits
    // Steps are kept for fits alone, so that runs which ended elsewhere do not shift the median or
    // the maximum.
    void Add(Ending e, int s) {
        if (e == Ending::Fit) {
            ++fit;
            steps.push_back(s);
        } else if (e == Ending::FalseSuccess) {
            ++falseSuccess;
        } else {
            ++failure;
        }
    }
    int Total() const { return fit + falseSuccess + failure; }
    // Sorts steps in place, which is why it is not const; Most does not depend on their order. For
    // an even count it takes the upper of the middle two: 4, 8, 10, 20 gives 10.
    int Median() {
        if (steps.empty()) return 0;
        std::sort(steps.begin(), steps.end());
        return steps[steps.size() / 2];
    }
    int Most() const { return steps.empty() ? 0 : *std::max_element(steps.begin(), steps.end()); }
};

// The camera looks along the negative of its rotation's third row, so a point in front has a
// negative product. A point level with the eye (product 0) counts as behind. Inactive points are
// skipped, and with no active point the answer is true.
bool AllInFront(const SolverCamera& c, const ArrayPoints& p) {
    for (int i = 0; i < p.Count(); ++i) {
        if (!p.entries[size_t(i)].active) continue;
        if (DotProduct(p.world[size_t(i)] - c.position, c.rotation.GetRow(2)) >= 0) return false;
    }
    return true;
}

// Why successes were no fit, over one table row.
struct NoFitKinds {
    // Each success is counted under the first reason that applies, in this order.
    int behind = 0, wide = 0, far = 0;
};
// Where Judge counts the reasons, or null to count none. Photographs points it at a local variable
// for one call and must set it back before that variable goes out of scope.
NoFitKinds* noFitKinds = nullptr;

// A success is a fit when the camera is finite, sees every point in front,
// is narrower than 170 degrees and its error is below the bound (pixels).
Ending Judge(int code, const SolverCamera& c, const ArrayPoints& p, float hw, float boundPixels) {
    if (code != SOLVE_OK) return Ending::Failure;
    // The tests are written as !(a < b) so that a NaN field of view or error, for which each
    // comparison is false, is counted and not passed over.
    if (noFitKinds) {
        if (!AllInFront(c, p))
            ++noFitKinds->behind;
        else if (!(CameraToSceneFov(c) * 180.0f / PI < 170.0f))
            ++noFitKinds->wide;
        else if (!(c.error * hw < boundPixels))
            ++noFitKinds->far;
    }
    // Finiteness is asked for separately because a NaN position would get through AllInFront,
    // whose >= test is false for NaN. The error times hw is in pixels: 0.005 * 320 = 1.6, within a
    // bound of 2.
    const bool fit = CameraIsFinite(c) && std::isfinite(c.error) && AllInFront(c, p) &&
                     CameraToSceneFov(c) * 180.0f / PI < 170.0f && c.error * hw < boundPixels;
    return fit ? Ending::Fit : Ending::FalseSuccess;
}

// Unused points are added as well, with their flag, so indices stay those of the input.
ArrayPoints PhotoPoints(const SolveInput& in) {
    ArrayPoints p;
    const ScreenScale scale = ScreenScale::ForImage(in.width, in.height);
    for (const InputPoint& q : in.points) {
        float x, y;
        scale.ToScreen(q.pixelX, q.pixelY, x, y);
        p.Add(q.world, x, y, q.used);
    }
    return p;
}

// Mean wall time over 50 runs. Each run starts from a fresh camera and a fresh copy of the points,
// so the copying is part of the time. The result code is not looked at: a failing solve is timed
// like the others.
double MicrosecondsPerSolve(const ArrayPoints& points, bool fit) {
    const int runs = 50;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        ArrayPoints p = points;
        SolverCamera c;
        SolveSettings s;
        if (fit)
            FitCamera(c, p, nullptr, s);
        else
            SolveCamera(c, p, nullptr, s);
    }
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / runs;
}

// A rough start camera: in front of the board's plane at one to four board
// sizes, looking near its centre, turned a little about the view, with a
// field of view from 30 to 90 degrees.
SolverCamera RoughStart(std::mt19937& rng, const PointPlane& plane, const Point3& side) {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f), dist(1.0f, 4.0f), fov(30.0f, 90.0f);
    // The plane's normal may point either way; it is turned towards side so that the start lies on
    // the side the board was seen from.
    Point3 n = DotProduct(plane.normal, side) >= 0 ? plane.normal : -plane.normal;
    Point3 dir;
    // Drawing from a cube and keeping what falls in the unit ball gives directions without a
    // preference for the cube's corners. Very short vectors are drawn again because their
    // direction is badly determined.
    do {
        dir = Point3(u(rng), u(rng), u(rng));
    } while (Length(dir) > 1.0f || Length(dir) < 0.1f);
    // The unit vector added to 1.6 times the normal can tilt it by at most asin(1 / 1.6), or 38.7
    // degrees.
    dir = Normalize(n * 1.6f + Normalize(dir));  // within about 40 degrees of the normal
    // With an extent of 5 the size is 10: the eye is 10 to 40 units from the centre, and the
    // target is off it by up to 2 along each of u and v.
    const float size = 2.0f * plane.extent;
    Point3 eye = plane.centre + dir * (dist(rng) * size);
    Point3 target = plane.centre + (plane.u * u(rng) + plane.v * u(rng)) * (0.2f * size);
    Point3 up = plane.v + plane.u * (0.5f * u(rng));
    return LookAtCamera(eye, target, up, fov(rng));
}

// Wraps a camera as a selection of one node, in the scene's form of transform and field of view,
// which is how the solvers take a start.
ArraySelection Selecting(const SolverCamera& c) {
    ArraySelection s;
    SelectedNode node;
    node.transform = CameraToSceneTransform(c);
    node.fov = CameraToSceneFov(c);
    s.nodes = {node};
    return s;
}

// The first part solves each photograph from its points alone and collects the points in photos;
// the second part runs the rough starts on what was collected.
void Photographs(const std::string& folder) {
    std::printf("## Photographs, from the points alone\n\n");
    std::printf(
        "| photograph | start | code | steps | error (px) | time per solve (us) |\n|---|---|---|---|---|---|\n");
    std::vector<std::pair<std::string, ArrayPoints>> photos;
    for (const char* name : {"left01", "left07"}) {
        std::ifstream f(folder + "/" + name + "-corners.json");
        std::stringstream text;
        text << f.rdbuf();
        SolveInput in;
        std::string message;
        // A photograph that does not parse is reported on stderr and left out of both tables.
        if (!ParseSolveInput(text.str(), in, message)) {
            std::fprintf(stderr, "%s: %s\n", name, message.c_str());
            continue;
        }
        // Half the width turns the solver's error into pixels, as in Judge.
        const float hw = float(in.width / 2);
        ArrayPoints points = PhotoPoints(in);
        photos.push_back({name, points});

        SolveSettings settings;
        // p is set back to the original points before each solve, so that nothing a solve changes
        // in it reaches the next.
        ArrayPoints p = points;
        SolverCamera own;
        SolveSummary ownSummary;
        int code = SolveCamera(own, p, nullptr, settings, &ownSummary);
        // A failed solve has no error worth showing, so the column prints nan.
        std::printf("| %s | estimate (before) | %d | %d | %.3f | %.0f |\n", name, code, ownSummary.steps,
                    code == SOLVE_OK ? own.error * hw : NAN, MicrosecondsPerSolve(points, false));
        p = points;
        SolverCamera flat;
        SolveSummary flatSummary;
        // This row appears only when a homography start is found. MeasureError fills in the error
        // of the unrefined camera, and it must be read before RefineCamera works on the same
        // camera.
        if (HomographyStart(flat, p, FitPointPlane(p))) {
            MeasureError(flat, p);
            const float startError = flat.error * hw;
            code = RefineCamera(flat, p, settings, &flatSummary);
            std::printf("| %s | homography (start error %.1f px, fov %.1f) | %d | %d | %.3f | |\n", name, startError,
                        CameraToSceneFov(flat) * 180.0f / PI, code, flatSummary.steps, flat.error * hw);
        }
        p = points;
        SolverCamera fit;
        SolveSummary fitSummary;
        code = FitCamera(fit, p, nullptr, settings, &fitSummary);
        std::printf("| %s | FitCamera: %s | %d | %d | %.3f | %.0f |\n", name, StartKindName(fitSummary.start), code,
                    fitSummary.steps, code == SOLVE_OK ? fit.error * hw : NAN, MicrosecondsPerSolve(points, true));
    }

    std::printf("\n## Photographs, from 1000 rough start cameras each\n\n");
    std::printf(
        "A fit: a finite camera with every corner in front, narrower than 170 degrees, error below 2 px.\n\n"
        "| photograph | solve | fits | successes that are no fit | failures | median steps of the fits | most "
        "steps |\n|---|---|---|---|---|---|---|\n");
    for (auto& [name, points] : photos) {
        // photos holds names and points but no image size, so the half width is written out for
        // images 640 wide. A photograph of another width would need its own value here.
        const float hw = 320.0f;
        SolverCamera best;
        ArrayPoints p = points;
        // This fit tells RoughStart on which side of the board the camera stood.
        FitCamera(best, p, nullptr, SolveSettings());
        const PointPlane plane = FitPointPlane(p);
        // Seeded anew for each photograph, so its starts do not depend on whether the other one
        // was loaded. One more draw in RoughStart would change all the starts after it.
        std::mt19937 rng(11);
        Tally before, after;
        NoFitKinds kinds;
        for (int trial = 0; trial < 1000; ++trial) {
            SolverCamera start = RoughStart(rng, plane, best.position - plane.centre);
            ArraySelection selection = Selecting(start);
            SolveSettings settings;
            // Both solvers get the same start and their own copy of the points, so the two rows
            // differ only by the solver.
            ArrayPoints a = points, b = points;
            SolverCamera ca, cb;
            SolveSummary sa, sb;
            int codeA = SolveCamera(ca, a, &selection, settings, &sa);
            // Reasons are collected for the first solver alone; its row is the one that prints
            // them.
            noFitKinds = &kinds;
            before.Add(Judge(codeA, ca, a, hw, 2.0f), sa.steps);
            noFitKinds = nullptr;
            int codeB = FitCamera(cb, b, &selection, settings, &sb);
            after.Add(Judge(codeB, cb, b, hw, 2.0f), sb.steps);
        }
        std::printf(
            "| %s | before | %d | %d (%d behind the eye, %d at 170 degrees or wider, %d far from a fit) | %d "
            "| %d | %d |\n",
            name.c_str(), before.fit, before.falseSuccess, kinds.behind, kinds.wide, kinds.far, before.failure,
            before.Median(), before.Most());
        std::printf("| %s | now | %d | %d | %d | %d | %d |\n", name.c_str(), after.fit, after.falseSuccess,
                    after.failure, after.Median(), after.Most());
    }
}

// Solves the same noisy views with both solvers, one table row each per layout. Judge's bound
// grows with the noise, so a noisier view is not marked down for error that the noise itself
// causes.
void Synthetic() {
    std::printf("\n## Synthetic points from the points alone, with noise\n\n");
    std::printf(
        "Each row: 9, 30 and 54 points, fields of view 30, 50 and 70 degrees, noise of 0.5, 1 and 2 px (at 640 "
        "wide), 20 views each (540 solves). A fit: every point in front, narrower than 170 degrees, error below "
        "three times the noise; near: a fit whose eye is within 5%% of the viewing distance of the truth (nine "
        "noisy points on a flat target leave the distance loose).\n\n"
        "| points | solve | fits | of them near | successes that are no fit | failures | median steps of the fits | "
        "time per solve (us) |\n|---|---|---|---|---|---|---|---|\n");
    for (Layout layout : {Layout::Plane, Layout::Box}) {
        Tally before, after;
        double timeBefore = 0, timeAfter = 0;
        int solves = 0;
        // Both layouts start from the same seed, so the order of the two has no effect on their
        // figures.
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        for (int n : {9, 30, 54})
            for (float fov : {30.0f, 50.0f, 70.0f})
                for (float sigma : {0.5f, 1.0f, 2.0f})
                    for (int view = 0; view < 20; ++view) {
                        // MakeScene supplies the world points, the distance and the settings; the
                        // camera and the image positions are replaced below.
                        ConvergenceScene s = MakeScene({fov, false, n, layout, Start::Estimate, false});
                        // Another view direction, up to about 50 degrees off the flat target's normal.
                        const Point3 centre(2.0f, -1.0f, 3.0f);
                        // With x and y both at 0.9 the direction is atan(0.9 * 1.414), or about 52
                        // degrees, off the z axis.
                        Point3 dir = Normalize(Point3(0.9f * u(rng), 0.9f * u(rng), 1.0f));
                        // About half the views look from the other side. Changing the sign of z
                        // keeps the length at 1, so the distance to the centre is unaffected.
                        if (u(rng) < 0) dir.z = -dir.z;
                        s.truth = LookAtCamera(centre + dir * s.distance, centre, Point3(0.3f * u(rng), 1, 0), fov);
                        s.points = ProjectThrough(s.truth, s.points.world);
                        // From pixels to screen units at 640 wide: 2 px becomes 0.00625.
                        std::normal_distribution<float> noise(0.0f, sigma / 320.0f);
                        for (ControlPoint& e : s.points.entries) {
                            e.screenX += noise(rng);
                            e.screenY += noise(rng);
                        }
                        // Written by judge on each call, so it has to be added to a tally before
                        // judge runs again.
                        bool near = false;
                        auto judge = [&](int code, const SolverCamera& c, const ArrayPoints& p) {
                            Ending e = Judge(code, c, p, 320.0f, 3.0f * sigma);
                            near = e == Ending::Fit && Length(c.position - s.truth.position) < 0.05f * s.distance;
                            // Setting this variable, to whatever value, lists the successes that
                            // are no fit. They go to stderr and so do not break up the tables on
                            // stdout.
                            if (getenv("ZT_FIGURES_DETAIL") && code == SOLVE_OK && e != Ending::Fit)
                                std::fprintf(stderr, "no fit: n %d fov %g noise %g: error %g px, fov %g\n", n, fov,
                                             sigma, c.error * 320.0f, CameraToSceneFov(c) * 180.0f / PI);
                            return e;
                        };
                        ArrayPoints a = s.points, b = s.points;
                        SolverCamera ca, cb;
                        SolveSummary sa, sb;
                        // The copies are made before the clock is read, so here, unlike in
                        // MicrosecondsPerSolve, they are not timed. Failed solves do count in the
                        // mean.
                        auto t0 = std::chrono::steady_clock::now();
                        int codeA = SolveCamera(ca, a, nullptr, s.settings, &sa);
                        auto t1 = std::chrono::steady_clock::now();
                        int codeB = FitCamera(cb, b, nullptr, s.settings, &sb);
                        auto t2 = std::chrono::steady_clock::now();
                        timeBefore += std::chrono::duration<double, std::micro>(t1 - t0).count();
                        timeAfter += std::chrono::duration<double, std::micro>(t2 - t1).count();
                        // Reaches 3 * 3 * 3 * 20 = 540 per layout, the divisor of both times.
                        ++solves;
                        before.Add(judge(codeA, ca, a), sa.steps);
                        before.near += near;
                        after.Add(judge(codeB, cb, b), sb.steps);
                        after.near += near;
                    }
        const char* name = layout == Layout::Plane ? "flat" : "box";
        std::printf("| %s | before | %d | %d | %d | %d | %d | %.0f |\n", name, before.fit, before.near,
                    before.falseSuccess, before.failure, before.Median(), timeBefore / solves);
        std::printf("| %s | now | %d | %d | %d | %d | %d | %.0f |\n", name, after.fit, after.near, after.falseSuccess,
                    after.failure, after.Median(), timeAfter / solves);
    }
}

}  // namespace

// The default folder is relative to the working directory. Synthetic needs no files, so its table
// is printed even when no photograph could be read.
int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "examples/chessboard";
    Photographs(folder);
    Synthetic();
    return 0;
}
