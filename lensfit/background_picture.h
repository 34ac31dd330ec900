// The active viewport's background photograph as the utility reads it from
// the host, and where its pixels lie in the viewport: stretched over the
// whole view, or (for the image's own aspect) the largest centred rectangle
// of that aspect, as the host draws it. Positions are in pixels with the
// centre of a pixel at whole numbers, in the view and in the picture.
#pragma once

#include <cstdint>
#include <vector>

#include "host/zentrax.h"
#include "lensfit/solver/corner_refine.h"

class BackgroundPicture {
public:
    // Reads the background of the active viewport, viewWidth x viewHeight
    // pixels; false without one.
    bool Read(Interface& ip, int viewWidth, int viewHeight);

    int Width() const { return width; }
    int Height() const { return height; }
    const BYTE* Rgb() const { return rgb; }
    // Grey levels of the picture, for the corner refinement.
    GreyPicture Grey();

    void ViewToPicture(double vx, double vy, double& px, double& py) const;
    void PictureToView(double px, double py, double& vx, double& vy) const;

private:
    const BYTE* rgb = nullptr;
    int width = 0, height = 0;
    // The picture's rectangle in the view.
    double left = 0, top = 0, shownWidth = 0, shownHeight = 0;
    std::vector<uint8_t> grey;
};
