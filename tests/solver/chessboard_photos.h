// The 26 chessboard photographs of tests/chessboards: each one's grey pixels
// and its corners as a standard detector found them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "lensfit/solver/corner_refine.h"

struct PhotoCorner {
    Point3 world;
    double px, py;
};

struct ChessboardPhoto {
    std::string name;  // "left01"
    int width = 0, height = 0;
    std::vector<uint8_t> grey;
    std::vector<PhotoCorner> corners;
    std::string error;  // what could not be read, "" when all was

    GreyPicture Picture() const { return {width, height, grey.data()}; }
};

std::vector<std::string> ChessboardPhotoNames();
ChessboardPhoto LoadChessboardPhoto(const std::string& name);
