// Eigenvectors of small symmetric matrices in double precision, for the
// plane through the points and the homography of a flat target. Internal
// to the solver.
#pragma once

#include <array>

namespace solver_detail {

constexpr int kMaxEigenOrder = 9;

// a holds an n x n symmetric matrix row-major (n <= kMaxEigenOrder). Answers
// the eigenvalue of smallest value and writes its unit eigenvector to v;
// the largest eigenvalue goes to *largest when given.
double SmallestEigenvector(const double* a, int n, double* v, double* largest = nullptr);

// The eigenvalues of a (same form), ascending.
std::array<double, kMaxEigenOrder> Eigenvalues(const double* a, int n);

}  // namespace solver_detail
