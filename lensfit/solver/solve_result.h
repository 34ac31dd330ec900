// Result codes of the camera solve and the texts the user is shown for them.
#pragma once

enum SolveResult : int {
    SOLVE_OK = 1,                // a camera was computed
    SOLVE_SINGULAR = -1,         // the normal-equation matrix is singular
    SOLVE_TOO_FEW_POINTS = -2,   // fewer than five active control points
    SOLVE_DIVERGED = -3,         // the error grew beyond ten times its first value
    SOLVE_TOO_MANY_POINTS = -4,  // 2N k residual-Jacobian elements exceed the matrix limit
    SOLVE_NO_CAMERA_FIXED = -5,  // the points fix no camera: an error, a step or the camera is not
                                 // finite, or the camera sees a flat target edge-on
    SOLVE_POINTS_BEHIND = -6,    // the camera has control points behind it and cannot be mended
    SOLVE_FOV_AT_LIMIT = -7,     // the field of view grew to kWidestFovDegrees or more
    SOLVE_NO_FIT = -8,           // the refined camera is far from a fit
};

constexpr int kMinActivePoints = 5;
// The Jacobian holds 2N x k elements and a matrix at most 10000, so
// N <= 10000 / (2k): 714 points with seven parameters, 833 with six.
constexpr int kMaxActivePointsSolvingFov = 714;
constexpr int kMaxActivePointsFrozenFov = 833;

// A camera that sees this wide or wider is no lens's: the refinement gets
// there only by collapsing the eye onto the points' plane.
constexpr float kWidestFovDegrees = 170.0f;

// The texts of the plug-in's string table for the failure codes (ids 5, 4,
// 6, 7 and 40 to 43), for programs that show them without the plug-in.
constexpr const char* kTextSingular = "Could not invert matrix.  No solution possible.";
constexpr const char* kTextTooFewPoints = "Not enough active control points to make meaningful estimate.";
constexpr const char* kTextDiverged = "The algorithm diverged.  No solution possible.";
constexpr const char* kTextTooManyPoints =
    "Too many active control points.  At most 714 can be used, or 833 with Freeze FOV.";
constexpr const char* kTextNotFinite =
    "The control points do not fix a camera (their image positions or their places lie in one spot or on one "
    "line).  No solution possible.";
constexpr const char* kTextPointsBehind = "The solution puts control points behind the camera.  No solution possible.";
constexpr const char* kTextFovAtLimit =
    "The solution's field of view reached its limit of 170 degrees.  No solution possible.";
constexpr const char* kTextNoFit =
    "The camera found is far from a fit to the control points.  No solution possible.  A rough start camera may "
    "help.";

// The text for a failure code, or null for success and unknown codes.
inline const char* SolveResultText(int code) {
    switch (code) {
        case SOLVE_SINGULAR:
            return kTextSingular;
        case SOLVE_TOO_FEW_POINTS:
            return kTextTooFewPoints;
        case SOLVE_DIVERGED:
            return kTextDiverged;
        case SOLVE_TOO_MANY_POINTS:
            return kTextTooManyPoints;
        case SOLVE_NO_CAMERA_FIXED:
            return kTextNotFinite;
        case SOLVE_POINTS_BEHIND:
            return kTextPointsBehind;
        case SOLVE_FOV_AT_LIMIT:
            return kTextFovAtLimit;
        case SOLVE_NO_FIT:
            return kTextNoFit;
        default:
            return nullptr;
    }
}
