#include "lensfit/solver/radial_distortion.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// The unknowns: a rotation step w (applied to the start's axes), the eye
// position, the focal term and the two coefficients.
constexpr int kUnknowns = 9;

struct Pose {
    std::array<std::array<double, 3>, 3> axes;  // camera X, Y, Z in world coordinates
    std::array<double, 3> eye;
    double focal;
    LensDistortion lens;
};

// Rodrigues' formula: the vector v turned by the rotation vector w.
std::array<double, 3> Turn(const std::array<double, 3>& v, const double* w) {
    double angle = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    if (angle < 1e-300) return v;
    double k[3] = {w[0] / angle, w[1] / angle, w[2] / angle};
    double c = std::cos(angle), s = std::sin(angle);
    double kv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
    double cross[3] = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
    std::array<double, 3> out;
    for (int i = 0; i < 3; ++i) out[size_t(i)] = v[size_t(i)] * c + cross[i] * s + k[i] * kv * (1.0 - c);
    return out;
}

Pose Apply(const Pose& p, const double* step) {
    Pose q = p;
    for (auto& axis : q.axes) axis = Turn(axis, step);
    for (int i = 0; i < 3; ++i) q.eye[size_t(i)] += step[3 + i];
    q.focal += step[6];
    q.lens.k1 += step[7];
    q.lens.k2 += step[8];
    return q;
}

void Project(const Pose& p, const Point3& w, double& sx, double& sy) {
    double d[3] = {double(w.x) - p.eye[0], double(w.y) - p.eye[1], double(w.z) - p.eye[2]};
    double q[3];
    for (int i = 0; i < 3; ++i)
        q[i] = d[0] * p.axes[size_t(i)][0] + d[1] * p.axes[size_t(i)][1] + d[2] * p.axes[size_t(i)][2];
    double x = -(p.focal / q[2]) * q[0], y = (p.focal / q[2]) * q[1];
    DistortScreen(p.lens, p.focal, x, y, sx, sy);
}

struct Observation {
    Point3 world;
    double sx, sy;
};

// Residuals (projection minus observation), two a point, and their sum of squares.
double Residuals(const Pose& p, const std::vector<Observation>& obs, std::vector<double>& r) {
    double sum = 0;
    for (size_t i = 0; i < obs.size(); ++i) {
        double x, y;
        Project(p, obs[i].world, x, y);
        r[2 * i] = x - obs[i].sx;
        r[2 * i + 1] = y - obs[i].sy;
        sum += r[2 * i] * r[2 * i] + r[2 * i + 1] * r[2 * i + 1];
    }
    return sum;
}

// Solves the 9 x 9 system a x = b by Gaussian elimination with partial
// pivoting; false when a pivot vanishes.
bool Solve(std::array<std::array<double, kUnknowns + 1>, kUnknowns> m, double* x) {
    for (int c = 0; c < kUnknowns; ++c) {
        int best = c;
        for (int r = c + 1; r < kUnknowns; ++r)
            if (std::fabs(m[size_t(r)][size_t(c)]) > std::fabs(m[size_t(best)][size_t(c)])) best = r;
        if (!(std::fabs(m[size_t(best)][size_t(c)]) > 1e-300)) return false;
        std::swap(m[size_t(c)], m[size_t(best)]);
        for (int r = c + 1; r < kUnknowns; ++r) {
            double f = m[size_t(r)][size_t(c)] / m[size_t(c)][size_t(c)];
            for (int k = c; k <= kUnknowns; ++k) m[size_t(r)][size_t(k)] -= f * m[size_t(c)][size_t(k)];
        }
    }
    for (int r = kUnknowns - 1; r >= 0; --r) {
        double s = m[size_t(r)][kUnknowns];
        for (int k = r + 1; k < kUnknowns; ++k) s -= m[size_t(r)][size_t(k)] * x[k];
        x[r] = s / m[size_t(r)][size_t(r)];
    }
    return true;
}

}  // namespace

void DistortScreen(const LensDistortion& lens, double focal, double x, double y, double& dx, double& dy) {
    double r2 = (x * x + y * y) / (focal * focal);
    double scale = 1.0 + lens.k1 * r2 + lens.k2 * r2 * r2;
    dx = x * scale;
    dy = y * scale;
}

bool UndistortScreen(const LensDistortion& lens, double focal, double dx, double dy, double& x, double& y) {
    // Fixed-point steps x = d / scale(x); they settle where the lens keeps
    // growing with the radius, which is where it is invertible.
    x = dx;
    y = dy;
    for (int i = 0; i < 100; ++i) {
        double r2 = (x * x + y * y) / (focal * focal);
        double scale = 1.0 + lens.k1 * r2 + lens.k2 * r2 * r2;
        if (!(scale > 0.0)) return false;
        double nx = dx / scale, ny = dy / scale;
        double moved = std::fabs(nx - x) + std::fabs(ny - y);
        x = nx;
        y = ny;
        if (moved < 1e-12 * (1.0 + std::fabs(dx) + std::fabs(dy))) {
            // The radius must grow with the pinhole radius at the answer:
            // d(r scale)/dr = 1 + 3 k1 r^2 + 5 k2 r^4 > 0.
            double q = (x * x + y * y) / (focal * focal);
            return 1.0 + 3.0 * lens.k1 * q + 5.0 * lens.k2 * q * q > 0.0;
        }
    }
    return false;
}

LensFit FitLensDistortion(const SolverCamera& start, ControlPointSource& points, LensFitHolds holds) {
    LensFit fit;
    fit.camera = start;
    std::vector<Observation> obs;
    for (int i = 0; i < points.Count(); ++i) {
        const ControlPoint& e = points.Entry(i);
        if (e.active) obs.push_back({points.WorldPosition(i), double(e.screenX), double(e.screenY)});
    }
    if (!start.valid || obs.size() < 6 || !(start.focal > 0.0f)) return fit;

    Pose pose;
    for (int i = 0; i < 3; ++i) {
        Point3 row = start.rotation.GetRow(i);
        pose.axes[size_t(i)] = {double(row.x), double(row.y), double(row.z)};
    }
    pose.eye = {double(start.position.x), double(start.position.y), double(start.position.z)};
    pose.focal = double(start.focal);

    const size_t m = 2 * obs.size();
    std::vector<double> r(m), rPlus(m), rMinus(m);
    std::vector<std::array<double, kUnknowns>> jac(m);
    double cost = Residuals(pose, obs, r);
    const double startCost = cost;
    // Central differences: each column of the Jacobian from two projections
    // a small step either side, steps sized to the unknown's scale.
    const double scale[kUnknowns] = {1e-6, 1e-6, 1e-6, 1e-6, 1e-6, 1e-6, 1e-7, 1e-7, 1e-7};
    double lambda = 1e-3;
    for (int step = 0; step < 100; ++step) {
        fit.steps = step;
        double eyeScale = 1.0 + std::fabs(pose.eye[0]) + std::fabs(pose.eye[1]) + std::fabs(pose.eye[2]);
        for (int k = 0; k < kUnknowns; ++k) {
            double h = scale[k] * (k >= 3 && k < 6 ? eyeScale : k == 6 ? 1.0 + pose.focal : 1.0);
            double d[kUnknowns] = {};
            d[k] = h;
            Residuals(Apply(pose, d), obs, rPlus);
            d[k] = -h;
            Residuals(Apply(pose, d), obs, rMinus);
            for (size_t i = 0; i < m; ++i) jac[i][size_t(k)] = (rPlus[i] - rMinus[i]) / (2.0 * h);
        }
        // Normal equations J^T J x = -J^T r, damped on the diagonal
        // (Marquardt's scaling, so every unknown is damped in its own units).
        std::array<std::array<double, kUnknowns + 1>, kUnknowns> normal{};
        for (size_t i = 0; i < m; ++i)
            for (int a = 0; a < kUnknowns; ++a) {
                for (int b = 0; b < kUnknowns; ++b)
                    normal[size_t(a)][size_t(b)] += jac[i][size_t(a)] * jac[i][size_t(b)];
                normal[size_t(a)][kUnknowns] -= jac[i][size_t(a)] * r[i];
            }
        // A held unknown gets the row and column of a unit matrix and no
        // right-hand side: its step is exactly zero.
        for (int a = 0; a < kUnknowns; ++a) {
            bool held = (holds.position && a >= 3 && a < 6) || (holds.focal && a == 6);
            if (!held) continue;
            for (int b = 0; b < kUnknowns; ++b) normal[size_t(a)][size_t(b)] = normal[size_t(b)][size_t(a)] = 0.0;
            normal[size_t(a)][size_t(a)] = 1.0;
            normal[size_t(a)][kUnknowns] = 0.0;
        }
        bool improved = false;
        while (lambda < 1e12) {
            auto damped = normal;
            for (int a = 0; a < kUnknowns; ++a) damped[size_t(a)][size_t(a)] *= 1.0 + lambda;
            double x[kUnknowns];
            if (!Solve(damped, x)) {
                lambda *= 10.0;
                continue;
            }
            Pose trial = Apply(pose, x);
            std::vector<double> rTrial(m);
            double trialCost = Residuals(trial, obs, rTrial);
            if (std::isfinite(trialCost) && trialCost < cost) {
                double gain = cost - trialCost;
                pose = trial;
                r.swap(rTrial);
                cost = trialCost;
                lambda = std::max(lambda / 10.0, 1e-12);
                improved = true;
                // Stop once a step takes off less than a millionth of the cost.
                if (gain < 1e-12 * cost) step = 100;
                break;
            }
            lambda *= 10.0;
        }
        if (!improved) break;
    }
    if (!(cost <= startCost) || !std::isfinite(cost)) return fit;

    Point3 axes[3];
    for (int i = 0; i < 3; ++i)
        axes[i] =
            Point3(float(pose.axes[size_t(i)][0]), float(pose.axes[size_t(i)][1]), float(pose.axes[size_t(i)][2]));
    Point3 eye(float(pose.eye[0]), float(pose.eye[1]), float(pose.eye[2]));
    fit.camera.rotation = Matrix3(axes[0], axes[1], axes[2], Point3(0, 0, 0));
    fit.camera.inverseRotation = Inverse(fit.camera.rotation);
    fit.camera.position = eye;
    fit.camera.focal = float(pose.focal);
    fit.camera.valid = 1;
    fit.lens = pose.lens;
    fit.error = std::sqrt(cost / double(m));
    fit.camera.error = float(fit.error);
    fit.ok = true;
    return fit;
}
