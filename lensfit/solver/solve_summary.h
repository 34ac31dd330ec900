// SolveSummary: how a solve went, next to its result code: the steps taken,
// whether the error settled or the steps ran out, the first and the last
// error, and which start camera the answer came from.
#pragma once

enum class StartKind {
    SelectedCamera,  // the one selected scene camera
    Estimate,        // the rough camera that faces the points
    Homography,      // the camera taken from the points' plane and its image
};

struct SolveSummary {
    int steps = 0;            // Gauss-Newton steps applied
    bool converged = false;   // the error stopped changing before the steps ran out
    float firstError = 0.0f;  // root-mean-square error of the start camera, screen units
    float lastError = 0.0f;   // that of the last measurement
    StartKind start = StartKind::Estimate;
    bool mirrored = false;  // the result was reflected through the points' plane
};

// "selected camera", "estimate" or "homography".
const char* StartKindName(StartKind start);
