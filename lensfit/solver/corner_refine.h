// Sub-pixel refinement of a chessboard-like corner in a grey picture, by the
// gradient method: at the true corner c every gradient g at a nearby pixel
// q is perpendicular to q - c (flat areas have g = 0, edges through c have
// g across q - c), so c solves  sum w g g^T (q - c) = 0  over a window,
// that is  c = (sum w g g^T)^-1 sum w g g^T q.  The window is moved to
// each new c and the solve repeated until the step is small.
//
// Pixel (u, v) of the picture has its centre at (u, v); x grows to the
// right and y downwards. Runs without the host; plain doubles.
#pragma once

#include <cstdint>

struct GreyPicture {
    int width = 0;
    int height = 0;
    const uint8_t* pixels = nullptr;  // width * height bytes, rows from the top
};

struct CornerSettings {
    int halfWindow = 11;      // the window is (2 halfWindow + 1) pixels square
    int maxSteps = 30;        // window moves at most
    double stopStep = 0.001;  // stop once a move is shorter than this, in pixels
};

// Refines (x, y) in place. Answers false, leaving (x, y) as given, when the
// picture is empty, the window holds no corner (its gradients span no two
// directions) or the corner found lies outside the first window.
bool RefineCorner(const GreyPicture& picture, double& x, double& y, const CornerSettings& settings = {});
