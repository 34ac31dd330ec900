// The refinement's inner steps over storage that a run allocates once.
// Internal to the solver; the public steps in refinement.h wrap these.
#pragma once

#include <cstddef>
#include <vector>

#include "lensfit/solver/control_point.h"
#include "lensfit/solver/dense_matrix.h"
#include "lensfit/solver/solver_camera.h"

namespace solver_detail {

// The active entries in registry order and their world positions, read once
// per run: neither changes while a solve runs.
struct ActivePoints {
    std::vector<ControlPoint*> entries;
    std::vector<Point3> world;
    int Count() const { return int(entries.size()); }
};
void GatherActive(ControlPointSource& points, ActivePoints& active);

// MeasureResiduals over gathered points; e holds 2N floats.
float MeasureActive(const SolverCamera& camera, const ActivePoints& active, float* e);

// Rows 2n and 2n + 1 of the Jacobian for each of the n world points; row r
// starts at J + r * stride and holds k floats, k being 6 or 7.
void FillJacobian(const SolverCamera& camera, const Point3* world, int n, int k, int stride, float* J);

// The same rows with the eye held (fixed_eye.cpp): the turns about the eye
// and, for k = 4, the focal term; rows of k floats.
void FillFixedEyeJacobian(const SolverCamera& camera, const Point3* world, int n, int k, float* J);
// Turns the camera about its eye by -D; a focal decrease is limited to half
// of f.
void ApplyFixedEyeUpdate(SolverCamera& camera, const DenseMatrix& D, bool freezeFov);

// The Jacobian as the refinement keeps it: rows padded to eight floats (the
// padding zero), so that a row fills two four-lane vectors.
struct PaddedJacobian {
    static constexpr int kStride = 8;
    int rows = 0;
    std::vector<float> data;
    void Resize(int r) {
        rows = r;
        data.assign(std::size_t(r) * kStride, 0.0f);
    }
};

// Solves the normal equations with storage kept across iterations.
class NormalEquations {
public:
    // Allocates the k x k and k x 1 matrices; k is 3, 4, 6 or 7 (3 and 4
    // for a held eye, unpadded rows only).
    explicit NormalEquations(int k);
    // D = (J^T J)^-1 J^T E; answers 1, or 0 when J^T J is singular.
    int Solve(const DenseMatrix& J, const DenseMatrix& E, DenseMatrix& D);
    // The same for a padded Jacobian with E's 2N elements.
    int Solve(const PaddedJacobian& J, const float* E, DenseMatrix& D);

private:
    int InvertAndMultiply(DenseMatrix& D);
    int k;
    DenseMatrix normal;  // J^T J, then its inverse
    DenseMatrix rhs;     // J^T E
};

}  // namespace solver_detail
