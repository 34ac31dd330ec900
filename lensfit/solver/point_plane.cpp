// Least-squares plane: the centroid and the covariance's eigenvector of
// least spread, in double precision.
#include "lensfit/solver/point_plane.h"

#include <cmath>

#include "lensfit/solver/symmetric_eigen.h"

namespace {

// Screens the active control points for layouts too degenerate to fix a plane or a view. World
// positions go through a centroid and a 3 x 3 scatter matrix to a plane with its own axes; screen
// positions go through their mean and a 2 x 2 scatter to a yes or no. Both paths skip inactive
// entries and accumulate in double, and both compare squared spreads with the square of the same
// line tolerance.
struct Vec {
    double x, y, z;
};

Vec Cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A zero vector comes back unchanged instead of being divided by zero.
Vec Unit(const Vec& a) {
    double l = std::sqrt(Dot(a, a));
    return l > 0 ? Vec{a.x / l, a.y / l, a.z / l} : a;
}
Point3 ToPoint(const Vec& a) { return Point3(float(a.x), float(a.y), float(a.z)); }

}  // namespace

PointPlane FitPointPlane(ControlPointSource& points) {
    PointPlane plane;
    std::vector<Vec> w;
    for (int i = 0, count = points.Count(); i < count; ++i) {
        if (!points.Entry(i).active) continue;
        Point3 p = points.WorldPosition(i);
        // One non-finite active point abandons the fit, and the caller gets the defaults: line
        // true, flat false.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return plane;
        w.push_back({p.x, p.y, p.z});
    }
    if (w.size() < 3) return plane;
    Vec c{0, 0, 0};
    for (const Vec& p : w) c = {c.x + p.x, c.y + p.y, c.z + p.z};
    const double n = double(w.size());
    c = {c.x / n, c.y / n, c.z / n};
    // The sums are not divided by the count; only directions and a ratio of eigenvalues are taken
    // from them, and a common factor changes neither.
    double cov[9] = {};
    for (const Vec& p : w) {
        const double d[3] = {p.x - c.x, p.y - c.y, p.z - c.z};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) cov[i * 3 + j] += d[i] * d[j];
    }
    double normal[3];
    solver_detail::SmallestEigenvector(cov, 3, normal);
    // The widest direction: the eigenvector of least spread of the negated
    // covariance.
    double negated[9], along[3];
    // Negating reverses the order: spreads 1, 4, 9 become -1, -4, -9, so the smallest is now the
    // widest.
    for (int i = 0; i < 9; ++i) negated[i] = -cov[i];
    solver_detail::SmallestEigenvector(negated, 3, along);
    const auto values = solver_detail::Eigenvalues(cov, 3);

    Vec nz = Unit({normal[0], normal[1], normal[2]});
    Vec u = Unit({along[0], along[1], along[2]});
    // The two axes come from separate eigenvector solves, so what u has along nz is removed; v is
    // then of unit length and (u, v, nz) right-handed.
    u = Unit({u.x - Dot(u, nz) * nz.x, u.y - Dot(u, nz) * nz.y, u.z - Dot(u, nz) * nz.z});
    Vec v = Cross(nz, u);
    double thickness = 0, extent = 0;
    for (const Vec& p : w) {
        Vec d{p.x - c.x, p.y - c.y, p.z - c.z};
        thickness = std::fmax(thickness, std::fabs(Dot(d, nz)));
        extent = std::fmax(extent, std::sqrt(Dot(d, d)));
    }
    plane.centre = ToPoint(c);
    plane.normal = ToPoint(nz);
    plane.u = ToPoint(u);
    plane.v = ToPoint(v);
    plane.thickness = float(thickness);
    plane.extent = float(extent);
    // Eigenvalues are sums of squared distances, hence the squared tolerance: a width of 0.0005 of
    // the length gives 2.5e-7, below 1e-6, a line.
    const bool spread = extent > 0 && values[1] > double(kLineTolerance) * double(kLineTolerance) * values[2];
    plane.line = !spread;
    // Thickness is a maximum, so one point decides: with extent 5, a point 0.06 off the plane
    // exceeds 0.05 and the set is not flat.
    plane.flat = spread && thickness <= double(kFlatTolerance) * extent;
    return plane;
}

int ActiveScreenMean(ControlPointSource& points, double& sx, double& sy) {
    sx = sy = 0;
    int n = 0;
    for (int i = 0, count = points.Count(); i < count; ++i) {
        const ControlPoint& e = points.Entry(i);
        if (!e.active) continue;
        sx += e.screenX;
        sy += e.screenY;
        ++n;
    }
    if (n > 0) {
        sx /= n;
        sy /= n;
    }
    return n;
}

bool ScreenPositionsOnALine(ControlPointSource& points) {
    double sx, sy;
    // No active points count as a line.
    if (ActiveScreenMean(points, sx, sy) == 0) return true;
    double xx = 0, xy = 0, yy = 0;
    for (int i = 0, count = points.Count(); i < count; ++i) {
        const ControlPoint& e = points.Entry(i);
        if (!e.active) continue;
        const double dx = e.screenX - sx, dy = e.screenY - sy;
        xx += dx * dx;
        xy += dx * dy;
        yy += dy * dy;
    }
    // The eigenvalues of the 2 x 2 covariance.
    const double mean = 0.5 * (xx + yy), root = std::sqrt(0.25 * (xx - yy) * (xx - yy) + xy * xy);
    // Points (0,0), (1,0), (2,0) give xx = 2 and xy = yy = 0, so least = 0 and most = 2: a line.
    // The corners of a square give least = most: not one.
    const double least = mean - root, most = mean + root;
    // Non-finite positions answer false here, whereas FitPointPlane reports them as a line.
    if (!std::isfinite(least) || !std::isfinite(most)) return false;
    return !(most > 0) || least <= double(kLineTolerance) * double(kLineTolerance) * most;
}
