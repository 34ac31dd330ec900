// Result codes of the camera solve and the texts the user is shown for them.
#pragma once

enum SolveResult : int {
    SOLVE_OK = 1,                // a camera was computed
    SOLVE_SINGULAR = -1,         // the normal-equation matrix is singular
    SOLVE_TOO_FEW_POINTS = -2,   // fewer than five active control points
    SOLVE_DIVERGED = -3,         // the error grew beyond ten times its first value
    SOLVE_TOO_MANY_POINTS = -4,  // 2N k residual-Jacobian elements exceed the matrix limit
};

constexpr int kMinActivePoints = 5;
// The Jacobian holds 2N x k elements and a matrix at most 10000, so
// N <= 10000 / (2k): 714 points with seven parameters, 833 with six.
constexpr int kMaxActivePointsSolvingFov = 714;
constexpr int kMaxActivePointsFrozenFov = 833;

// The texts of the plug-in's string table for the failure codes (ids 5, 4,
// 6 and 7), for programs that show them without the plug-in.
constexpr const char* kTextSingular = "Could not invert matrix.  No solution possible.";
constexpr const char* kTextTooFewPoints = "Not enough active control points to make meaningful estimate.";
constexpr const char* kTextDiverged = "The algorithm diverged.  No solution possible.";
constexpr const char* kTextTooManyPoints =
    "Too many active control points.  At most 714 can be used, or 833 with Freeze FOV.";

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
        default:
            return nullptr;
    }
}
