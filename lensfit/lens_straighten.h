// "Lens Distortion": after a solve, the lens is fitted too (k1, k2, with
// the camera that goes with them), and the photograph and the points are
// straightened to what a pinhole camera would have seen, so the scene's
// camera fits both. The straightened photograph is written beside the
// photograph as NAME-undistorted.png and becomes the view's background;
// every point's image position moves with it. Both changes are part of the
// camera command's undo step through LensRestore.
#pragma once

#include <string>
#include <vector>

#include "host/hold.h"

class LensfitUtility;

// Every point's image position and the background's name before the
// straightening, exchanged on undo and redo.
class LensRestore : public RestoreObj {
public:
    explicit LensRestore(LensfitUtility& u);
    void Restore(int isUndo) override;
    void Redo() override;
    int Size() override { return int(positions.size() * sizeof(Position) + background.size()); }
    CStr Description() override;

private:
    struct Position {
        uint32_t pointId;
        float screenX, screenY;
    };
    void Exchange();
    LensfitUtility& utility;
    std::vector<Position> positions;
    std::string background;
};

// The name of the straightened copy of the picture name:
// "dir/left07.jpg" -> "dir/left07-undistorted.png"; a copy's own name
// stays as it is, so straightening again rewrites the same file.
std::string StraightenedName(const std::string& name);
