// The convergence table: control points made by projecting known world
// points through known cameras, over fields of view, distances, point
// counts and layouts, each solved from a start that the case names.
#pragma once

#include <string>
#include <vector>

#include "lensfit/solver/refinement.h"
#include "scene_fixture.h"

enum class Layout { Box, Plane };
enum class Start { Estimate, Oblique };

struct ConvergenceCase {
    float fovDeg;
    bool far;  // the points fill a tenth of the frame instead of most of it
    int count;
    Layout layout;
    Start start;
    bool freezeFov;

    std::string Name() const;
};

// The whole table, in a fixed order.
std::vector<ConvergenceCase> ConvergenceTable();

// The scene of one case: the true camera, its points, and (for an oblique
// start) a selection holding a camera some way off the true one.
struct ConvergenceScene {
    SolverCamera truth;
    ArrayPoints points;
    ArraySelection selection;
    SolveSettings settings;
    float distance = 0;  // eye to the centre of the points
};
ConvergenceScene MakeScene(const ConvergenceCase& c);
