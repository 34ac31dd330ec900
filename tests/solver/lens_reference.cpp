/*
 * Fits a camera to the pixel positions of points on one flat board and reports how well it fits
 * with and without radial distortion. A linear solve gives a homography, from which come a first
 * focal length, rotation and translation; an iterative minimisation then refines them. Control
 * runs from CalibrateOneView through SolveSystem and VectorFromRotation into Minimise, which calls
 * SumOfSquares for its trials and SolveSystem for its steps. One nine-entry parameter array
 * carries the result of the pinhole fit into the lens fit, so the order of the two matters.
 */
#include "lens_reference.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

// Solves the n x n system in place (row-major, augmented with one column).
bool SolveSystem(std::vector<std::vector<double>>& a, std::vector<double>& x) {
    size_t n = a.size();
    for (size_t c = 0; c < n; ++c) {
        // Partial pivoting: the largest entry left in the column becomes the pivot, so a zero on
        // the diagonal is no obstacle as long as a lower row has a usable entry.
        size_t p = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        // A column without a usable pivot means a singular system. The caller gets false and x is
        // untouched, but a is already partly reduced.
        if (std::fabs(a[p][c]) < 1e-300) return false;
        std::swap(a[c], a[p]);
        // Rows above the pivot are cleared as well as those below. That leaves a diagonal matrix,
        // so each unknown is its last column over its diagonal entry, without back substitution.
        for (size_t r = 0; r < n; ++r) {
            if (r == c) continue;
            double f = a[r][c] / a[c][c];
            for (size_t k = c; k <= n; ++k) a[r][k] -= f * a[c][k];
        }
    }
    x.resize(n);
    for (size_t i = 0; i < n; ++i) x[i] = a[i][n] / a[i][i];
    return true;
}

// Rodrigues' formula: the vector's direction is the axis and its length the angle in radians. For
// (0, 0, pi/2), c = 0, s = 1 and v = 1, so the rows are (0, -1, 0), (1, 0, 0), (0, 0, 1) and the x
// axis turns onto y.
Mat3 RotationFromVector(const Vec3& w) {
    double t = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    Mat3 r{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // A zero vector has no axis to divide out, so it gives the identity.
    if (t < 1e-15) return r;
    double k[3] = {w[0] / t, w[1] / t, w[2] / t};
    double c = std::cos(t), s = std::sin(t), v = 1 - c;
    r[0] = {c + k[0] * k[0] * v, k[0] * k[1] * v - k[2] * s, k[0] * k[2] * v + k[1] * s};
    r[1] = {k[1] * k[0] * v + k[2] * s, c + k[1] * k[1] * v, k[1] * k[2] * v - k[0] * s};
    r[2] = {k[2] * k[0] * v - k[1] * s, k[2] * k[1] * v + k[0] * s, c + k[2] * k[2] * v};
    return r;
}

// Through the unit quaternion, taken from the largest of its four
// components (Shepperd's rule), so turns near half a revolution are exact.
Vec3 VectorFromRotation(const Mat3& r) {
    double tr = r[0][0] + r[1][1] + r[2][2];
    double q[4];  // w, x, y, z
    // The trace exceeds a diagonal entry exactly when w is larger than that entry's component. In
    // each branch s is four times the largest component, hence at least 2 for a rotation, and the
    // divisions stay well conditioned.
    if (tr > r[0][0] && tr > r[1][1] && tr > r[2][2]) {
        double s = 2 * std::sqrt(1 + tr);
        q[0] = s / 4, q[1] = (r[2][1] - r[1][2]) / s, q[2] = (r[0][2] - r[2][0]) / s, q[3] = (r[1][0] - r[0][1]) / s;
    } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
        double s = 2 * std::sqrt(1 + r[0][0] - r[1][1] - r[2][2]);
        q[0] = (r[2][1] - r[1][2]) / s, q[1] = s / 4, q[2] = (r[0][1] + r[1][0]) / s, q[3] = (r[0][2] + r[2][0]) / s;
    } else if (r[1][1] > r[2][2]) {
        double s = 2 * std::sqrt(1 + r[1][1] - r[0][0] - r[2][2]);
        q[0] = (r[0][2] - r[2][0]) / s, q[1] = (r[0][1] + r[1][0]) / s, q[2] = s / 4, q[3] = (r[1][2] + r[2][1]) / s;
    } else {
        double s = 2 * std::sqrt(1 + r[2][2] - r[0][0] - r[1][1]);
        q[0] = (r[1][0] - r[0][1]) / s, q[1] = (r[0][2] + r[2][0]) / s, q[2] = (r[1][2] + r[2][1]) / s, q[3] = s / 4;
    }
    // q and -q are the same rotation; a non-negative w keeps the angle below between 0 and pi.
    if (q[0] < 0)
        for (double& c : q) c = -c;
    double sinHalf = std::sqrt(q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (sinHalf < 1e-15) return {0, 0, 0};
    double angle = 2 * std::atan2(sinHalf, q[0]);
    return {q[1] / sinHalf * angle, q[2] / sinHalf * angle, q[3] / sinHalf * angle};
}

// Parameters: rotation vector (3), translation (3), focal, k1, k2.
using Params = std::array<double, 9>;

// Residuals are computed minus observed pixels, stored as du, dv pairs in the order of the views.
// The board lies at Z = 0, so the rotation's third column drops out. Without the lens p[7] and
// p[8] are ignored.
double SumOfSquares(const Params& p, const std::vector<BoardView>& views, bool lens, std::vector<double>* r) {
    Mat3 rot = RotationFromVector({p[0], p[1], p[2]});
    double sum = 0;
    if (r) r->resize(2 * views.size());
    for (size_t i = 0; i < views.size(); ++i) {
        const BoardView& b = views[i];
        double xc = rot[0][0] * b.X + rot[0][1] * b.Y + p[3];
        double yc = rot[1][0] * b.X + rot[1][1] * b.Y + p[4];
        double zc = rot[2][0] * b.X + rot[2][1] * b.Y + p[5];
        double x = xc / zc, y = yc / zc;
        double r2 = x * x + y * y;
        double d = lens ? 1 + p[7] * r2 + p[8] * r2 * r2 : 1;
        double du = p[6] * x * d - b.u, dv = p[6] * y * d - b.v;
        if (r) {
            (*r)[2 * i] = du;
            (*r)[2 * i + 1] = dv;
        }
        sum += du * du + dv * dv;
    }
    return sum;
}

// Levenberg-Marquardt over the first n parameters (7 without the lens).
double Minimise(Params& p, const std::vector<BoardView>& views, bool lens) {
    // With n = 7 the entries for k1 and k2 are neither varied nor changed.
    const size_t n = lens ? 9 : 7, m = 2 * views.size();
    std::vector<double> r, rp, rm;
    double cost = SumOfSquares(p, views, lens, &r);
    double mu = 1e-4;
    for (int it = 0; it < 500; ++it) {
        std::vector<std::vector<double>> jt(n, std::vector<double>(m));
        for (size_t k = 0; k < n; ++k) {
            // The difference step grows with the parameter: a focal length of 600 is moved by
            // 6e-5, a rotation component below 1 by 1e-7.
            double h = 1e-7 * std::max(1.0, std::fabs(p[k]));
            Params a = p, b = p;
            a[k] += h;
            b[k] -= h;
            SumOfSquares(a, views, lens, &rp);
            SumOfSquares(b, views, lens, &rm);
            for (size_t i = 0; i < m; ++i) jt[k][i] = (rp[i] - rm[i]) / (2 * h);
        }
        std::vector<std::vector<double>> jtj(n, std::vector<double>(n + 1, 0.0));
        for (size_t a = 0; a < n; ++a) {
            for (size_t b = 0; b < n; ++b)
                for (size_t i = 0; i < m; ++i) jtj[a][b] += jt[a][i] * jt[b][i];
            // The extra column holds minus the gradient term, so the solution is a step to add to
            // p.
            for (size_t i = 0; i < m; ++i) jtj[a][n] -= jt[a][i] * r[i];
        }
        bool better = false;
        for (int tries = 0; tries < 40 && !better; ++tries) {
            // SolveSystem destroys its input, so every try starts from a fresh copy of the normal
            // matrix.
            auto sys = jtj;
            // The 1 keeps some damping on a parameter whose diagonal entry is zero. With mu = 1e-4
            // and an entry of 99, 0.01 is added.
            for (size_t a = 0; a < n; ++a) sys[a][a] += mu * (1 + jtj[a][a]);
            std::vector<double> dx;
            if (SolveSystem(sys, dx)) {
                Params q = p;
                for (size_t k = 0; k < n; ++k) q[k] += dx[k];
                std::vector<double> rq;
                double c = SumOfSquares(q, views, lens, &rq);
                // A step that produces NaN fails this comparison and is rejected like one that
                // raises the cost, so p keeps the best parameters found.
                if (c < cost) {
                    bool settled = cost - c < 1e-15 * cost;
                    p = q;
                    cost = c;
                    r = rq;
                    mu = std::max(mu * 0.3, 1e-15);
                    better = true;
                    if (settled) return cost;
                    break;
                }
            }
            mu *= 10;
        }
        // Forty rejected tries, with mu ten times larger after each, end the search.
        if (!better) break;
    }
    return cost;
}

}  // namespace

LensReference CalibrateOneView(const std::vector<BoardView>& views) {
    LensReference out;
    // Nine parameters are refined in the lens fit, and six views supply twelve equations. A
    // refusal returns the defaults, with ok false.
    if (views.size() < 6) return out;
    // Homography with h33 = 1: two linear equations a view.
    std::vector<std::vector<double>> a(8, std::vector<double>(9, 0.0));
    for (const BoardView& b : views) {
        // u = (h0 X + h1 Y + h2) / (h6 X + h7 Y + 1) multiplied out is linear in h, and v
        // likewise. The rows are summed straight into the 8 x 8 normal equations, column 8 being
        // the right side.
        double rows[2][9] = {{b.X, b.Y, 1, 0, 0, 0, -b.u * b.X, -b.u * b.Y, b.u},
                             {0, 0, 0, b.X, b.Y, 1, -b.v * b.X, -b.v * b.Y, b.v}};
        for (auto& row : rows)
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j <= 8; ++j) a[size_t(i)][size_t(j)] += row[i] * row[j];
    }
    std::vector<double> h;
    if (!SolveSystem(a, h)) return out;
    h.push_back(1.0);
    // Columns of H: h1, h2 (board axes) and h3 (board origin).
    Vec3 c1 = {h[0], h[3], h[6]}, c2 = {h[1], h[4], h[7]}, c3 = {h[2], h[5], h[8]};
    // With K = diag(f, f, 1): c1' W c2 = 0 and c1' W c1 = c2' W c2 for
    // W = diag(1/f^2, 1/f^2, 1); least squares in t = 1/f^2.
    double a1 = c1[0] * c2[0] + c1[1] * c2[1], b1 = c1[2] * c2[2];
    double a2 = c1[0] * c1[0] + c1[1] * c1[1] - c2[0] * c2[0] - c2[1] * c2[1], b2 = c1[2] * c1[2] - c2[2] * c2[2];
    // Minimises (a1 t + b1)^2 + (a2 t + b2)^2, the two constraints taken together.
    double t = -(a1 * b1 + a2 * b2) / (a1 * a1 + a2 * a2);
    // Noise or a squarely faced board can make t zero, negative or NaN; 600 then serves as the
    // starting value for the refinement. Otherwise t = 1e-6 gives f = 1000.
    double f = t > 0 ? 1 / std::sqrt(t) : 600.0;
    Vec3 k1 = {c1[0] / f, c1[1] / f, c1[2]}, k2 = {c2[0] / f, c2[1] / f, c2[2]}, k3 = {c3[0] / f, c3[1] / f, c3[2]};
    // The homography is known up to a scale, fixed here by making the first rotation column a unit
    // vector.
    double lambda = 1 / std::sqrt(k1[0] * k1[0] + k1[1] * k1[1] + k1[2] * k1[2]);
    if (k3[2] * lambda < 0) lambda = -lambda;  // the board in front of the camera
    Vec3 r1, r2, r3, tr;
    for (int i = 0; i < 3; ++i) {
        r1[size_t(i)] = k1[size_t(i)] * lambda;
        r2[size_t(i)] = k2[size_t(i)] * lambda;
        tr[size_t(i)] = k3[size_t(i)] * lambda;
    }
    r3 = {r1[1] * r2[2] - r1[2] * r2[1], r1[2] * r2[0] - r1[0] * r2[2], r1[0] * r2[1] - r1[1] * r2[0]};
    Mat3 rot{{{r1[0], r2[0], r3[0]}, {r1[1], r2[1], r3[1]}, {r1[2], r2[2], r3[2]}}};
    // The nearest rotation, by repeated averaging with the inverse transpose.
    for (int it = 0; it < 30; ++it) {
        // Each round takes a singular value s to (s + 1/s) / 2, so 1.25 becomes 1.025 and then
        // about 1.0003. The cross product above makes the determinant positive, so the limit is a
        // rotation and not a reflection.
        Mat3 inv;
        double det = rot[0][0] * (rot[1][1] * rot[2][2] - rot[1][2] * rot[2][1]) -
                     rot[0][1] * (rot[1][0] * rot[2][2] - rot[1][2] * rot[2][0]) +
                     rot[0][2] * (rot[1][0] * rot[2][1] - rot[1][1] * rot[2][0]);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Cyclic indices carry the cofactor's sign with them, so no alternating factor is
                // needed.
                int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
                // Cofactor (i, j) over det: the inverse transpose's (i, j).
                inv[size_t(i)][size_t(j)] = (rot[size_t(i1)][size_t(j1)] * rot[size_t(i2)][size_t(j2)] -
                                             rot[size_t(i1)][size_t(j2)] * rot[size_t(i2)][size_t(j1)]) /
                                            det;
            }
        // The average is taken after inv is complete, because its cofactors read the old entries
        // of rot.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                rot[size_t(i)][size_t(j)] = 0.5 * (rot[size_t(i)][size_t(j)] + inv[size_t(i)][size_t(j)]);
    }
    Vec3 w = VectorFromRotation(rot);
    Params p = {w[0], w[1], w[2], tr[0], tr[1], tr[2], f, 0, 0};
    double pinhole = Minimise(p, views, false);
    out.pinholeError = std::sqrt(pinhole / double(2 * views.size()));
    // Starts from the pinhole result with k1 = k2 = 0, where both models agree. As Minimise
    // accepts nothing but lower costs, the lens error cannot exceed the pinhole error.
    double withLens = Minimise(p, views, true);
    out.error = std::sqrt(withLens / double(2 * views.size()));
    out.focal = p[6];
    out.k1 = p[7];
    out.k2 = p[8];
    // A NaN or infinite cost reaches the caller as ok = false, although the other fields are
    // filled in.
    out.ok = std::isfinite(out.error);
    return out;
}
