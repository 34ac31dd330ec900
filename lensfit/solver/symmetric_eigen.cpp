// Cyclic Jacobi rotations: slow for large matrices, exact enough and simple
// for the 3 x 3 and 9 x 9 ones the solver asks about.
#include "lensfit/solver/symmetric_eigen.h"

#include <cmath>

namespace solver_detail {
namespace {

// Diagonalises m in place; the columns of q become the eigenvectors.
void Diagonalise(double (&m)[kMaxEigenOrder][kMaxEigenOrder], double (&q)[kMaxEigenOrder][kMaxEigenOrder], int n) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) q[i][j] = i == j ? 1.0 : 0.0;
    // Clearing one pair can refill another cleared earlier, so the sweeps repeat; after 60 the
    // result is used as it stands.
    for (int sweep = 0; sweep < 60; ++sweep) {
        double off = 0.0, diag = 0.0;
        for (int i = 0; i < n; ++i) {
            diag += m[i][i] * m[i][i];
            for (int j = i + 1; j < n; ++j) off += m[i][j] * m[i][j];
        }
        // The bound is relative to the diagonal, so the matrix's scale does not matter. An
        // all-zero matrix stops here with q still the identity.
        if (!(off > 1e-30 * diag)) return;  // also ends on a no-number
        for (int p = 0; p < n; ++p)
            for (int r = p + 1; r < n; ++r) {
                if (m[p][r] == 0.0) continue;
                // t is the tangent of the turn that zeroes m[p][r], taken as the smaller root so
                // the turn stays within 45 degrees. For rows (2, 1) and (1, 2), theta is 0, t is
                // 1, c and s are about 0.707, and the diagonal becomes 1 and 3.
                const double theta = (m[r][r] - m[p][p]) / (2.0 * m[p][r]);
                const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (int k = 0; k < n; ++k) {
                    const double mkp = m[k][p], mkr = m[k][r];
                    m[k][p] = c * mkp - s * mkr;
                    m[k][r] = s * mkp + c * mkr;
                }
                // Works on what the column pass just wrote; only both passes together keep m
                // symmetric and its eigenvalues unchanged.
                for (int k = 0; k < n; ++k) {
                    const double mpk = m[p][k], mrk = m[r][k];
                    m[p][k] = c * mpk - s * mrk;
                    m[r][k] = s * mpk + c * mrk;
                }
                // q takes the column pass alone, which keeps its column k matched to m[k][k].
                for (int k = 0; k < n; ++k) {
                    const double qkp = q[k][p], qkr = q[k][r];
                    q[k][p] = c * qkp - s * qkr;
                    q[k][r] = s * qkp + c * qkr;
                }
            }
    }
}

void Load(const double* a, int n, double (&m)[kMaxEigenOrder][kMaxEigenOrder]) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) m[i][j] = a[i * n + j];
}

}  // namespace

double SmallestEigenvector(const double* a, int n, double* v, double* largest) {
    double m[kMaxEigenOrder][kMaxEigenOrder], q[kMaxEigenOrder][kMaxEigenOrder];
    Load(a, n, m);
    Diagonalise(m, q, n);
    int lo = 0, hi = 0;
    for (int i = 1; i < n; ++i) {
        if (m[i][i] < m[lo][lo]) lo = i;
        if (m[i][i] > m[hi][hi]) hi = i;
    }
    for (int k = 0; k < n; ++k) v[k] = q[k][lo];
    if (largest) *largest = m[hi][hi];
    return m[lo][lo];
}

// Only the first n values count: for a smaller n the remaining slots stay zero, after the
// ascending ones. Diagonal entries 3, 1, 2 come out as 1, 2, 3.
std::array<double, kMaxEigenOrder> Eigenvalues(const double* a, int n) {
    double m[kMaxEigenOrder][kMaxEigenOrder], q[kMaxEigenOrder][kMaxEigenOrder];
    Load(a, n, m);
    Diagonalise(m, q, n);
    std::array<double, kMaxEigenOrder> values{};
    // Insertion into place: n is at most nine.
    for (int i = 0; i < n && i < kMaxEigenOrder; ++i) {
        int j = i;
        for (; j > 0 && values[size_t(j - 1)] > m[i][i]; --j) values[size_t(j)] = values[size_t(j - 1)];
        values[size_t(j)] = m[i][i];
    }
    return values;
}

}  // namespace solver_detail
