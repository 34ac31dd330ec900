// Turning a picture upright by its EXIF orientation (winlayer's
// jpeg_orientation.h gives the values): mirrors and quarter turns of the
// stored pixels, so a portrait photograph shows as taken.
#pragma once

#include "zhost/viewport/rgb_image.h"

namespace zhost {

// The picture as it is to be shown; orientations 5 to 8 swap width and
// height. Any other value leaves the picture as it is.
RgbImage TurnUpright(const RgbImage& stored, int orientation);

}  // namespace zhost
