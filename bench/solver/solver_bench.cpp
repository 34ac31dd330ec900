// Solve time for 6, 20, 100 and 700 active points at 500 iterations, and the
// time per iteration, for the solver and for the literal reference that the
// tests hold it to.
#include <benchmark/benchmark.h>

#include <random>

#include "convergence_cases.h"
#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/refinement.h"
#include "reference_refinement.h"

namespace {

// Points in a box seen from one side, their image positions shaken by about
// six pixels (at 640 wide): the remaining error, near 0.02, is so coarse in
// floats that its change between steps stays at or above 1e-9 and all 500
// steps are taken (the "steps" counter says how many were).
ConvergenceScene NoisyScene(int n) {
    ConvergenceScene s = MakeScene({45.0f, false, n, Layout::Box, Start::Estimate, false});
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(0.0f, 0.02f);
    for (ControlPoint& e : s.points.entries) {
        e.screenX += noise(rng);
        e.screenY += noise(rng);
    }
    s.settings.iterations = 500;
    return s;
}

template <bool kReference>
void BM_Solve(benchmark::State& state) {
    ConvergenceScene s = NoisyScene(int(state.range(0)));
    int steps = 0;
    int64_t totalSteps = 0;
    for (auto _ : state) {
        ArrayPoints points = s.points;
        SolverCamera camera;
        int code;
        if constexpr (kReference) {
            // Bit for bit the same run, so the same number of steps.
            code = reference::SolveCamera(camera, points, nullptr, s.settings);
        } else {
            SolveSummary summary;
            code = SolveCamera(camera, points, nullptr, s.settings, &summary);
            steps = summary.steps;
        }
        benchmark::DoNotOptimize(camera);
        if (code != SOLVE_OK) state.SkipWithError("solve failed");
        totalSteps += steps;
    }
    if (!kReference) {
        state.counters["steps"] = steps;
        state.counters["per_step"] =
            benchmark::Counter(double(totalSteps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

BENCHMARK_TEMPLATE(BM_Solve, false)
    ->Name("SolveCamera")
    ->Arg(6)
    ->Arg(20)
    ->Arg(100)
    ->Arg(700)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Solve, true)
    ->Name("ReferenceSolve")
    ->Arg(6)
    ->Arg(20)
    ->Arg(100)
    ->Arg(700)
    ->Unit(benchmark::kMicrosecond);

// The solve as the commands run it (the checks, and for a flat target the
// homography start as well) beside the own start's solve alone, on noisy
// flat and box-shaped sets from the points alone: the ratio is what the
// checks and the second start cost.
template <bool kFit>
void BM_FitOrOwn(benchmark::State& state) {
    const Layout layout = state.range(1) ? Layout::Plane : Layout::Box;
    ConvergenceScene s = MakeScene({45.0f, false, int(state.range(0)), layout, Start::Estimate, false});
    std::mt19937 rng(3);
    std::normal_distribution<float> noise(0.0f, 1.0f / 320.0f);
    for (ControlPoint& e : s.points.entries) {
        e.screenX += noise(rng);
        e.screenY += noise(rng);
    }
    for (auto _ : state) {
        ArrayPoints points = s.points;
        SolverCamera camera;
        int code =
            kFit ? FitCamera(camera, points, nullptr, s.settings) : SolveCamera(camera, points, nullptr, s.settings);
        benchmark::DoNotOptimize(camera);
        benchmark::DoNotOptimize(code);
    }
}

BENCHMARK_TEMPLATE(BM_FitOrOwn, true)
    ->Name("FitCamera")
    ->ArgsProduct({{9, 54, 300}, {0, 1}})
    ->ArgNames({"points", "flat"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FitOrOwn, false)
    ->Name("OwnStartSolve")
    ->ArgsProduct({{9, 54, 300}, {0, 1}})
    ->ArgNames({"points", "flat"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
