// An independent single-view calibration with the same lens model, the
// reference the solver's lens fit is held to: the board's homography by the
// direct linear method, the focal length from the homography's two
// constraints with the principal point at the image centre, the pose from
// the homography, then Levenberg-Marquardt over an absolute rotation
// vector, the translation, the focal length and k1, k2 in pixels, with a
// camera that looks along +z and y downwards. Shares no code with the
// solver.
#pragma once

#include <vector>

struct BoardView {
    double X, Y;  // on the board's plane
    double u, v;  // pixels from the principal point
};

struct LensReference {
    bool ok = false;
    double focal = 0;  // pixels
    double k1 = 0, k2 = 0;
    double pinholeError = 0;  // root mean square over both coordinates, pixels, with k1 = k2 = 0
    double error = 0;         // the same with the lens
};

LensReference CalibrateOneView(const std::vector<BoardView>& views);
