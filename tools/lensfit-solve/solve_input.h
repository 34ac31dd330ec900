// The command-line solver's input: an image size, control points with their
// world and pixel positions, and optional start camera and settings, read
// from JSON and checked field by field.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "lensfit/solver/refinement.h"

struct InputPoint {
    Point3 world;
    float pixelX = 0, pixelY = 0;
    bool used = true;
};

struct InputCamera {
    Point3 position;
    Matrix3 rotation;  // rows: right, up, backward
    float fovDeg = 45;
};

struct SolveInput {
    int width = 0, height = 0;
    std::vector<InputPoint> points;
    std::optional<InputCamera> camera;
    SolveSettings settings;
};

// Parses and checks the text; on failure answers false with a message that
// names the offending field.
bool ParseSolveInput(const std::string& text, SolveInput& input, std::string& message);
