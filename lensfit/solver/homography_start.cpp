// The homography by the normalised direct linear transform, in double
// precision, then its decomposition for a camera whose principal point is
// the image centre and whose pixels are square.
//
// Screen coordinates relate to the usual camera frame (x right, y down, z
// forward) as sx = f x / z, sy = f y / z; that frame is the solver camera's
// (X right, Y up, Z backward) turned half a turn about X.
#include "lensfit/solver/homography_start.h"

#include <cmath>
#include <vector>

#include "lensfit/solver/symmetric_eigen.h"

namespace {

struct Vec {
    double x, y, z;
    Vec operator+(const Vec& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec operator-(const Vec& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec operator*(double s) const { return {x * s, y * s, z * s}; }
};
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(const Vec& a) { return std::sqrt(Dot(a, a)); }
Vec Unit(const Vec& a) { return a * (1.0 / Length(a)); }
Vec FromPoint(const Point3& p) { return {p.x, p.y, p.z}; }
Point3 ToPoint(const Vec& a) { return Point3(float(a.x), float(a.y), float(a.z)); }
bool Finite(const Vec& a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// Moves points to their centroid and scales their mean distance to sqrt 2;
// t maps a point (x, y, 1) to the normalised one.
struct Normaliser {
    double scale = 1, cx = 0, cy = 0;
    Normaliser(const std::vector<double>& x, const std::vector<double>& y) {
        const size_t n = x.size();
        for (size_t i = 0; i < n; ++i) {
            cx += x[i];
            cy += y[i];
        }
        cx /= double(n);
        cy /= double(n);
        double mean = 0;
        for (size_t i = 0; i < n; ++i) mean += std::hypot(x[i] - cx, y[i] - cy);
        mean /= double(n);
        scale = mean > 0 ? std::sqrt(2.0) / mean : 0;
    }
};

// H (row-major, 3 x 3) with (x, y, 1) ~ H (a, b, 1) over the point pairs.
bool FitHomography(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& x,
                   const std::vector<double>& y, double (&H)[9]) {
    Normaliser from(a, b), to(x, y);
    if (from.scale == 0 || to.scale == 0) return false;
    double m[81] = {};
    for (size_t i = 0; i < a.size(); ++i) {
        const double p = (a[i] - from.cx) * from.scale, q = (b[i] - from.cy) * from.scale;
        const double u = (x[i] - to.cx) * to.scale, v = (y[i] - to.cy) * to.scale;
        const double rows[2][9] = {{p, q, 1, 0, 0, 0, -u * p, -u * q, -u}, {0, 0, 0, p, q, 1, -v * p, -v * q, -v}};
        for (const auto& r : rows)
            for (int j = 0; j < 9; ++j)
                for (int k = 0; k < 9; ++k) m[j * 9 + k] += r[j] * r[k];
    }
    double h[9];
    solver_detail::SmallestEigenvector(m, 9, h);
    // Undo both normalisations: H = To^-1 * Hn * From.
    const double F[9] = {from.scale, 0, -from.scale * from.cx, 0, from.scale, -from.scale * from.cy, 0, 0, 1};
    const double Ti[9] = {1 / to.scale, 0, to.cx, 0, 1 / to.scale, to.cy, 0, 0, 1};
    double t[9] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) t[i * 3 + j] += h[i * 3 + k] * F[k * 3 + j];
    for (int i = 0; i < 9; ++i) H[i] = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) H[i * 3 + j] += Ti[i * 3 + k] * t[k * 3 + j];
    for (double e : H)
        if (!std::isfinite(e)) return false;
    return true;
}

// 1 / f^2 from the two constraints on the columns h1, h2 of K^-1 H with
// K = diag(f, f, 1): orthogonal, and of equal length. Least squares in w.
double InverseFocalSquared(const double (&H)[9]) {
    const double h11 = H[0], h12 = H[1], h21 = H[3], h22 = H[4], h31 = H[6], h32 = H[7];
    const double a1 = h11 * h12 + h21 * h22, b1 = h31 * h32;
    const double a2 = h11 * h11 + h21 * h21 - h12 * h12 - h22 * h22, b2 = h31 * h31 - h32 * h32;
    const double den = a1 * a1 + a2 * a2;
    return den > 0 ? -(a1 * b1 + a2 * b2) / den : -1.0;
}

// The estimate's focal (45 degrees), for a plane seen squarely.
constexpr double kSquareOnFocal = 2.414213562373095;
// Focals that the constraints may give; outside these the view is too
// nearly square-on for them to decide it.
constexpr double kSmallestFocal = 0.0874886635;  // 170 degrees
constexpr double kLargestFocal = 114.5886501;    // 1 degree

}  // namespace

bool HomographyStart(SolverCamera& camera, ControlPointSource& points, const PointPlane& plane) {
    if (!plane.flat) return false;
    const Vec c = FromPoint(plane.centre), e1 = FromPoint(plane.u), e2 = FromPoint(plane.v),
              nz = FromPoint(plane.normal);
    std::vector<double> a, b, x, y;
    for (int i = 0, count = points.Count(); i < count; ++i) {
        const ControlPoint& e = points.Entry(i);
        if (!e.active) continue;
        const Vec d = FromPoint(points.WorldPosition(i)) - c;
        a.push_back(Dot(d, e1));
        b.push_back(Dot(d, e2));
        x.push_back(e.screenX);
        y.push_back(e.screenY);
    }
    if (a.size() < 4) return false;
    double H[9];
    if (!FitHomography(a, b, x, y, H)) return false;

    const double w = InverseFocalSquared(H);
    double f = w > 0 ? 1.0 / std::sqrt(w) : 0.0;
    if (!(f >= kSmallestFocal && f <= kLargestFocal)) f = kSquareOnFocal;

    // Columns of K^-1 H: lambda r1, lambda r2, lambda t.
    const Vec k1{H[0] / f, H[3] / f, H[6]}, k2{H[1] / f, H[4] / f, H[7]}, k3{H[2] / f, H[5] / f, H[8]};
    const double l1 = Length(k1), l2 = Length(k2);
    if (!(l1 > 0 && l2 > 0)) return false;
    double lambda = 2.0 / (l1 + l2);
    // The plane's centre lies in front of the camera.
    if (k3.z * lambda < 0) lambda = -lambda;
    const Vec r1 = Unit(k1 * lambda), r2 = Unit(k2 * lambda), t = k3 * lambda;
    // The nearest orthonormal pair, symmetric in r1 and r2.
    const Vec sum = Unit(r1 + r2), diff = Unit(r1 - r2);
    const Vec q1 = Unit(sum + diff), q2 = Unit(sum - diff), q3 = Cross(q1, q2);
    if (!Finite(q1) || !Finite(q2) || !Finite(t)) return false;

    // World to camera (the usual frame) maps e1, e2, nz to q1, q2, q3; its
    // rows in world coordinates:
    const Vec row[3] = {e1 * q1.x + e2 * q2.x + nz * q3.x, e1 * q1.y + e2 * q2.y + nz * q3.y,
                        e1 * q1.z + e2 * q2.z + nz * q3.z};
    const Vec eye = c - (row[0] * t.x + row[1] * t.y + row[2] * t.z);
    camera.rotation.IdentityMatrix();
    camera.rotation.SetRow(0, ToPoint(Unit(row[0])));
    camera.rotation.SetRow(1, ToPoint(Unit(row[1] * -1.0)));
    camera.rotation.SetRow(2, ToPoint(Unit(row[2] * -1.0)));
    camera.inverseRotation = Inverse(camera.rotation);
    camera.position = ToPoint(eye);
    camera.focal = float(f);
    camera.valid = 1;
    return true;
}
