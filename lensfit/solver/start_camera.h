// The start camera of a solve: the one selected scene camera, or a rough
// camera estimated from the active control points.
#pragma once

#include "lensfit/solver/camera_source.h"
#include "lensfit/solver/control_point.h"
#include "lensfit/solver/solver_camera.h"

// Index in the selection of the one selected camera, or -1 when there is no
// source, or when none or more than one selected node is a camera.
int FindStartCamera(const CameraSource* cameras);

// Loads the camera from selected node `selected` (focal, position, rotation
// without scale, valid = 1). Does nothing without a source.
void StartFromCamera(SolverCamera& camera, const CameraSource* cameras, int selected);

// Faces the active points from the side their screen layout puts the viewer
// on, at four times the largest bounding-box side from the box centre, with
// a 45 degree field of view; valid = 1. Needs at least three active entries
// (fewer is a programmer's mistake and reaches assert1, camera untouched).
void EstimateFromPoints(SolverCamera& camera, ControlPointSource& points);
