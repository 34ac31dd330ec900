// The camera solve: start camera, then Gauss-Newton steps until the error
// settles, the iterations run out, or a failure.
#include "lensfit/solver/refinement.h"

#include <cmath>

#include "lensfit/solver/measure_point.h"
#include "lensfit/solver/refine_steps.h"
#include "lensfit/solver/start_camera.h"

namespace {

// Divergence: err > kDivergenceFactor * firstErr on any later iteration.
constexpr float kDivergenceFactor = 10.0f;
// Convergence: |err - prevErr| < kConvergence (the float nearest 1e-9).
constexpr float kConvergence = 1e-9f;
// Largest corrected error per step: when err > kLargestCorrection the
// residuals are scaled by kLargestCorrection / err, so the step aims at an
// error reduction of at most this root mean square (screen units).
constexpr float kLargestCorrection = 0.005f;

// Seven parameters, less the focal term when the field of view is frozen and
// less the eye's three when the position is.
int ParameterCount(const SolveSettings& settings) {
    return (settings.freezeFov ? 6 : 7) - (settings.freezePosition ? 3 : 0);
}

// More active points than the Jacobian's 2N x k elements can hold.
bool TooManyForTheMatrices(int n, int k) { return 2 * n * k > DenseMatrix::kMaxElements; }

}  // namespace

namespace solver_detail {

void GatherActive(ControlPointSource& points, ActivePoints& active) {
    active.entries.clear();
    active.world.clear();
    for (int i = 0, count = points.Count(); i < count; ++i) {
        ControlPoint& entry = points.Entry(i);
        if (!entry.active) continue;
        active.entries.push_back(&entry);
        active.world.push_back(points.WorldPosition(i));
    }
}

float MeasureActive(const SolverCamera& camera, const ActivePoints& active, float* e) {
    float sum = 0.0f;
    const int n = active.Count();
    for (int i = 0; i < n; ++i) {
        float dx, dy;
        sum = sum + MeasurePoint(camera, active.world[i], *active.entries[i], dx, dy);
        e[2 * i] = dx;
        e[2 * i + 1] = dy;
    }
    return RootMeanSquare(sum, n);
}

}  // namespace solver_detail

bool CameraIsFinite(const SolverCamera& camera) {
    auto finite = [](const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    if (!finite(camera.position) || !std::isfinite(camera.focal)) return false;
    for (int r = 0; r < 3; ++r)
        if (!finite(camera.rotation[r]) || !finite(camera.inverseRotation[r])) return false;
    return true;
}

const char* StartKindName(StartKind start) {
    switch (start) {
        case StartKind::SelectedCamera:
            return "selected camera";
        case StartKind::Homography:
            return "homography";
        case StartKind::Estimate:
        default:
            return "estimate";
    }
}

int SolveCamera(SolverCamera& camera, ControlPointSource& points, const CameraSource* cameras,
                const SolveSettings& settings, SolveSummary* summary) {
    if (summary) *summary = SolveSummary();
    // Both refusals come before anything changes.
    const int n = CountActive(points);
    if (n < kMinActivePoints) return SOLVE_TOO_FEW_POINTS;
    if (TooManyForTheMatrices(n, ParameterCount(settings))) return SOLVE_TOO_MANY_POINTS;
    int selected = FindStartCamera(cameras);
    if (selected >= 0)
        StartFromCamera(camera, cameras, selected);
    else
        EstimateFromPoints(camera, points);
    if (summary) summary->start = selected >= 0 ? StartKind::SelectedCamera : StartKind::Estimate;
    return RefineCamera(camera, points, settings, summary);
}

int RefineCamera(SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings,
                 SolveSummary* summary) {
    SolveSummary unused;
    SolveSummary& report = summary ? *summary : unused;
    report.steps = 0;
    report.converged = false;
    const int k = ParameterCount(settings);
    const int limit = settings.iterations < 0 ? 0 : settings.iterations;

    // Everything the iterations need is allocated here, once.
    solver_detail::ActivePoints active;
    solver_detail::GatherActive(points, active);
    const int n = active.Count();
    if (TooManyForTheMatrices(n, k)) return SOLVE_TOO_MANY_POINTS;
    DenseMatrix E, D;
    E.Resize(2 * n, 1);
    D.Resize(k, 1);
    solver_detail::PaddedJacobian J;
    DenseMatrix heldEyeJ;
    if (settings.freezePosition)
        heldEyeJ.Resize(2 * n, k);
    else
        J.Resize(2 * n);
    solver_detail::NormalEquations normal(k);

    // A no-number never compares greater, so without this test it would
    // slip past the divergence test and end as a success. With no active
    // point the error is 0 / 0 and means nothing: the empty normal matrix,
    // singular, answers instead.
    auto notFinite = [&camera]() {
        camera.valid = 0;
        return SOLVE_NO_CAMERA_FIXED;
    };
    float prevErr = 0.0f, firstErr = 0.0f;
    for (int iter = 0; iter < limit; ++iter) {
        float err = solver_detail::MeasureActive(camera, active, E.data);
        report.lastError = err;
        if (iter == 0) report.firstError = err;
        if (n > 0 && !std::isfinite(err)) return notFinite();
        if (iter == 0) {
            firstErr = err;
        } else if (err > kDivergenceFactor * firstErr) {
            camera.valid = 0;
            return SOLVE_DIVERGED;
        }
        // Settled; on the first pass prevErr is 0, so an exact start stays.
        if (std::fabs(err - prevErr) < kConvergence) {
            report.converged = true;
            break;
        }
        prevErr = err;
        if (err > kLargestCorrection) {
            const float scale = kLargestCorrection / err;
            for (int i = 0; i < 2 * n; ++i) E.data[i] = E.data[i] * scale;
        }
        int solved;
        if (settings.freezePosition) {
            solver_detail::FillFixedEyeJacobian(camera, active.world.data(), n, k, heldEyeJ.data);
            solved = normal.Solve(heldEyeJ, E, D);
        } else {
            solver_detail::FillJacobian(camera, active.world.data(), n, k, J.kStride, J.data.data());
            solved = normal.Solve(J, E.data, D);
        }
        if (!solved) {
            camera.valid = 0;
            return SOLVE_SINGULAR;
        }
        for (int i = 0; i < k; ++i)
            if (!std::isfinite(D.data[i])) return notFinite();
        if (settings.freezePosition)
            solver_detail::ApplyFixedEyeUpdate(camera, D, settings.freezeFov);
        else
            ApplyUpdate(camera, D, settings.freezeFov);
        if (!CameraIsFinite(camera)) return notFinite();
        report.steps = iter + 1;
    }
    const float err = solver_detail::MeasureActive(camera, active, E.data);
    if (limit == 0) report.firstError = err;
    report.lastError = err;
    if (!std::isfinite(err)) return notFinite();
    camera.error = err;
    return SOLVE_OK;
}
