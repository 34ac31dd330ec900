// The worst point, a misplaced point and the spread of the camera.
#include "lensfit/solver/fit_diagnosis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lensfit/solver/fit_camera.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/refine_steps.h"
#include "lensfit/solver/refinement.h"

namespace {

// The refit without the worst point starts at the camera, near its
// optimum, and takes at least this many steps if it needs them.
constexpr int kRefitSteps = 500;
// Neighbours whose residuals tell what a point's own should be.
constexpr int kNeighbours = 8;

// A copy of the entries, so that a refit writes its projections there and
// leaves the caller's as they are.
class CopiedPoints : public ControlPointSource {
public:
    explicit CopiedPoints(ControlPointSource& from) {
        for (int i = 0, n = from.Count(); i < n; ++i) {
            entries.push_back(from.Entry(i));
            world.push_back(from.WorldPosition(i));
        }
    }
    int Count() const override { return int(entries.size()); }
    ControlPoint& Entry(int i) override { return entries[size_t(i)]; }
    Point3 WorldPosition(int i) const override { return world[size_t(i)]; }

    std::vector<ControlPoint> entries;
    std::vector<Point3> world;
};

float Median(std::vector<float> v) {
    if (v.empty()) return 0.0f;
    const size_t mid = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + long(mid), v.end());
    float upper = v[mid];
    if (v.size() % 2) return upper;
    float lower = *std::max_element(v.begin(), v.begin() + long(mid));
    return 0.5f * (lower + upper);
}

// Inverts the symmetric positive definite k x k matrix a in place by its
// Cholesky factor; false when it is not positive definite (singular).
bool InvertSymmetric(std::vector<double>& a, int k) {
    std::vector<double> l(size_t(k * k), 0.0);
    for (int j = 0; j < k; ++j) {
        double d = a[size_t(j * k + j)];
        for (int p = 0; p < j; ++p) d -= l[size_t(j * k + p)] * l[size_t(j * k + p)];
        if (!(d > 0.0)) return false;
        l[size_t(j * k + j)] = std::sqrt(d);
        for (int i = j + 1; i < k; ++i) {
            double s = a[size_t(i * k + j)];
            for (int p = 0; p < j; ++p) s -= l[size_t(i * k + p)] * l[size_t(j * k + p)];
            l[size_t(i * k + j)] = s / l[size_t(j * k + j)];
        }
    }
    // Columns of the inverse: solve L L^T x = e_c.
    std::vector<double> inv(size_t(k * k), 0.0);
    std::vector<double> y(static_cast<size_t>(k), 0.0);
    for (int c = 0; c < k; ++c) {
        for (int i = 0; i < k; ++i) {
            double s = i == c ? 1.0 : 0.0;
            for (int p = 0; p < i; ++p) s -= l[size_t(i * k + p)] * y[size_t(p)];
            y[size_t(i)] = s / l[size_t(i * k + i)];
        }
        for (int i = k - 1; i >= 0; --i) {
            double s = y[size_t(i)];
            for (int p = i + 1; p < k; ++p) s -= l[size_t(p * k + i)] * inv[size_t(p * k + c)];
            inv[size_t(i * k + c)] = s / l[size_t(i * k + i)];
        }
    }
    a = inv;
    return true;
}

// How far each active point's residual (projection minus placed position)
// lies from the median residual of its nearest neighbours on the screen:
// a lens's distortion, or any smooth miss of the model, moves neighbours
// alike, a misplaced click moves one point alone. Inactive entries get -1.
std::vector<float> LocalDeviations(ControlPointSource& points) {
    struct Active {
        int index;
        float x, y, rx, ry;
    };
    std::vector<Active> act;
    for (int i = 0, n = points.Count(); i < n; ++i) {
        const ControlPoint& e = points.Entry(i);
        if (e.active) act.push_back({i, e.screenX, e.screenY, e.projX - e.screenX, e.projY - e.screenY});
    }
    std::vector<float> out(size_t(points.Count()), -1.0f);
    const int m = std::max(0, std::min<int>(kNeighbours, int(act.size()) - 1));
    std::vector<std::pair<float, int>> byDistance;
    std::vector<float> nx, ny;
    for (const Active& a : act) {
        byDistance.clear();
        for (int j = 0; j < int(act.size()); ++j)
            if (act[size_t(j)].index != a.index)
                byDistance.push_back({std::hypot(act[size_t(j)].x - a.x, act[size_t(j)].y - a.y), j});
        std::partial_sort(byDistance.begin(), byDistance.begin() + m, byDistance.end());
        nx.clear();
        ny.clear();
        for (int q = 0; q < m; ++q) {
            nx.push_back(act[size_t(byDistance[size_t(q)].second)].rx);
            ny.push_back(act[size_t(byDistance[size_t(q)].second)].ry);
        }
        float mx = m > 0 ? Median(nx) : 0.0f, my = m > 0 ? Median(ny) : 0.0f;
        // Where the neighbours surround the point unevenly (at the edge of
        // a target, where a lens's distortion grows fastest) their misses
        // are extended to it along a plane through them, when they span one.
        if (m >= 4) {
            std::vector<double> A(9, 0.0);
            double bx[3] = {}, by[3] = {};
            for (int q = 0; q < m; ++q) {
                const Active& b = act[size_t(byDistance[size_t(q)].second)];
                const double row[3] = {1.0, double(b.x - a.x), double(b.y - a.y)};
                for (int i = 0; i < 3; ++i) {
                    for (int j = 0; j < 3; ++j) A[size_t(i * 3 + j)] += row[i] * row[j];
                    bx[i] += row[i] * double(b.rx);
                    by[i] += row[i] * double(b.ry);
                }
            }
            // Neighbours on one line span no plane: the median stays.
            const double scale = A[4] + A[8];
            std::vector<double> inv = A;
            if (scale > 0.0 && InvertSymmetric(inv, 3) && (inv[4] + inv[8]) * scale < 1e6) {
                mx = float(inv[0] * bx[0] + inv[1] * bx[1] + inv[2] * bx[2]);
                my = float(inv[0] * by[0] + inv[1] * by[1] + inv[2] * by[2]);
            }
        }
        out[size_t(a.index)] = std::hypot(a.rx - mx, a.ry - my);
    }
    return out;
}

}  // namespace

FitDiagnosis DiagnoseFit(const SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings,
                         float halfWidth) {
    FitDiagnosis out;
    int active = 0;
    for (int i = 0, n = points.Count(); i < n; ++i) {
        const ControlPoint& e = points.Entry(i);
        if (!e.active) continue;
        ++active;
        if (out.worst < 0 || e.pointError > out.worstError) {
            out.worst = i;
            out.worstError = e.pointError;
        }
    }
    if (out.worst < 0 || !camera.valid || active - 1 < kMisplacedMinRemaining || !(halfWidth > 0.0f)) return out;

    // The candidate: the point that stands out most from its neighbours.
    const std::vector<float> deviation = LocalDeviations(points);
    out.candidate = int(std::max_element(deviation.begin(), deviation.end()) - deviation.begin());

    // The camera that the other points alone make, from this one.
    CopiedPoints others(points);
    others.entries[size_t(out.candidate)].active = 0;
    SolverCamera refit = camera;
    SolveSettings refitSettings = settings;
    refitSettings.iterations = std::max(settings.iterations, kRefitSteps);
    if (RefineCamera(refit, others, refitSettings) != SOLVE_OK) {
        // A step from a camera that the candidate pulled can overshoot; the
        // other points alone then make the camera as a solve would, unless
        // the camera is held by the user's frozen options.
        if (settings.freezeFov || settings.freezePosition) return out;
        CopiedPoints again(others);
        if (FitCamera(refit, again, nullptr, refitSettings) != SOLVE_OK) return out;
        others = again;
    }
    out.refitted = true;
    out.errorWithout = refit.error;
    // The candidate measured against that camera, as one of the points.
    ControlPoint& c = others.entries[size_t(out.candidate)];
    const ScreenPoint p = ProjectPoint(refit, others.WorldPosition(out.candidate));
    c.projX = p.x;
    c.projY = p.y;
    c.pointError = std::hypot(p.x - c.screenX, p.y - c.screenY);
    out.missWithout = c.pointError;
    // The others against their neighbours without the candidate, so that
    // its miss does not spill into theirs; the candidate against them.
    const std::vector<float> after = LocalDeviations(others);
    std::vector<float> rest;
    for (int i = 0; i < others.Count(); ++i)
        if (others.entries[size_t(i)].active) rest.push_back(after[size_t(i)]);
    c.active = 1;
    out.deviation = LocalDeviations(others)[size_t(out.candidate)];
    out.medianDeviation = Median(rest);
    const float floor = kMisplacedFloorPixels / halfWidth;
    if (out.deviation > kMisplacedFactor * out.medianDeviation && out.deviation > floor) out.misplaced = out.candidate;
    return out;
}

CameraSpread EstimateSpread(const SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings) {
    CameraSpread out;
    if (!camera.valid) return out;
    solver_detail::ActivePoints active;
    solver_detail::GatherActive(points, active);
    const int n = active.Count();
    const int k = (settings.freezeFov ? 6 : 7) - (settings.freezePosition ? 3 : 0);
    if (2 * n <= k) return out;

    std::vector<float> J(size_t(2 * n * k), 0.0f);
    if (settings.freezePosition)
        solver_detail::FillFixedEyeJacobian(camera, active.world.data(), n, k, J.data());
    else
        solver_detail::FillJacobian(camera, active.world.data(), n, k, k, J.data());
    std::vector<double> A(size_t(k * k), 0.0);
    double sse = 0.0;
    for (int r = 0; r < 2 * n; ++r) {
        const float* row = J.data() + size_t(r * k);
        for (int i = 0; i < k; ++i)
            for (int j = 0; j < k; ++j) A[size_t(i * k + j)] += double(row[i]) * double(row[j]);
    }
    for (int i = 0; i < n; ++i) {
        const ScreenPoint p = ProjectPoint(camera, active.world[size_t(i)]);
        const double dx = double(p.x) - double(active.entries[size_t(i)]->screenX);
        const double dy = double(p.y) - double(active.entries[size_t(i)]->screenY);
        sse += dx * dx + dy * dy;
    }
    if (!std::isfinite(sse) || !InvertSymmetric(A, k)) return out;
    const double variance = sse / double(2 * n - k);

    if (!settings.freezeFov) {
        const int fi = k - 1;
        const double f = camera.focal;
        const double sigmaF = std::sqrt(variance * A[size_t(fi * k + fi)]);
        // fov = 2 atan(1 / f), so d fov / d f = -2 / (1 + f^2).
        out.fovDegrees = 2.0 / (1.0 + f * f) * sigmaF * 180.0 / 3.14159265358979323846;
    }
    if (!settings.freezePosition) {
        // The eye is c T(u)^-1 rotation, c on the camera's axes and T the
        // small turns: its derivatives are the rotation's rows for c and
        // c's turned directions for the turns.
        const Point3 c = camera.position * camera.inverseRotation;
        const Point3 turned[3] = {Point3(0, c.z, -c.y), Point3(-c.z, 0, c.x), Point3(c.y, -c.x, 0)};
        double G[3][7] = {};
        for (int j = 0; j < 3; ++j) {
            const Point3 along = camera.rotation.GetRow(j);
            const Point3 turn = turned[j] * camera.rotation;
            const float a[3] = {along.x, along.y, along.z}, t[3] = {turn.x, turn.y, turn.z};
            for (int axis = 0; axis < 3; ++axis) {
                G[axis][j] = a[axis];
                G[axis][3 + j] = t[axis];
            }
        }
        double var[3] = {};
        for (int axis = 0; axis < 3; ++axis)
            for (int i = 0; i < k; ++i)
                for (int j = 0; j < k; ++j) var[axis] += G[axis][i] * A[size_t(i * k + j)] * G[axis][j];
        out.positionX = std::sqrt(variance * var[0]);
        out.positionY = std::sqrt(variance * var[1]);
        out.positionZ = std::sqrt(variance * var[2]);
        out.position = std::sqrt(variance * (var[0] + var[1] + var[2]));
    }
    out.known = std::isfinite(out.fovDegrees) && std::isfinite(out.position);
    return out;
}
