// Image files of the viewports: background pictures (any format the layer's
// image codec reads) and the PNG files a viewport is rendered to, as
// RgbImage. Failures are values naming the file.
#pragma once

#include <string>

#include "zhost/core/status.h"
#include "zhost/viewport/rgb_image.h"

namespace zhost {

Status LoadImageFile(const std::string& path, RgbImage& out);
// The same, turned upright as a JPEG's EXIF orientation asks: what a
// viewport shows behind the scene.
Status LoadUprightImageFile(const std::string& path, RgbImage& out);
Status WritePngFile(const std::string& path, const RgbImage& image);

}  // namespace zhost
