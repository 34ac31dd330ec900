// A plain, literal implementation of the camera refinement's steps, kept as
// the reference the solver's fast path must match bit for bit: it reads the
// registry through the interface on every pass, transposes and multiplies
// with DenseMatrix, and makes its normal-equation matrices every iteration.
#pragma once

#include "lensfit/solver/camera_source.h"
#include "lensfit/solver/control_point.h"
#include "lensfit/solver/dense_matrix.h"
#include "lensfit/solver/refinement.h"
#include "lensfit/solver/solver_camera.h"

namespace reference {

float MeasureResiduals(const SolverCamera& camera, ControlPointSource& points, DenseMatrix& E);
void BuildJacobian(const SolverCamera& camera, ControlPointSource& points, DenseMatrix& J);
int SolveNormalEquations(const DenseMatrix& J, const DenseMatrix& E, DenseMatrix& D);
void ApplyUpdate(SolverCamera& camera, const DenseMatrix& D, bool freezeFov);
int RefineCamera(SolverCamera& camera, ControlPointSource& points, const SolveSettings& settings);
int SolveCamera(SolverCamera& camera, ControlPointSource& points, const CameraSource* cameras,
                const SolveSettings& settings);

}  // namespace reference
