/*
 * Borrows the host's background pixels, works out the rectangle they cover in the view, and maps
 * positions both ways through it. The mappings need a successful Read first, because they divide
 * by sizes that start at zero.
 */
#include "lensfit/background_picture.h"

#include <algorithm>

bool BackgroundPicture::Read(Interface& ip, int viewWidth, int viewHeight) {
    rgb = ip.GetBackgroundPixels(width, height);
    // Grey() refills only an empty buffer, so the levels of an earlier picture must go.
    grey.clear();
    if (!rgb || width < 1 || height < 1 || viewWidth < 1 || viewHeight < 1) {
        rgb = nullptr;
        return false;
    }
    left = top = 0;
    shownWidth = viewWidth;
    shownHeight = viewHeight;
    if (ip.GetBackgroundAspect() == BACKGROUND_FIT_IMAGE) {
        // The smaller ratio fits the whole picture: 200 x 100 in a 400 x 400 view gives scale 2
        // and top 100.
        double scale = std::min(double(viewWidth) / width, double(viewHeight) / height);
        shownWidth = width * scale;
        shownHeight = height * scale;
        left = (viewWidth - shownWidth) * 0.5;
        top = (viewHeight - shownHeight) * 0.5;
    }
    return true;
}

GreyPicture BackgroundPicture::Grey() {
    if (grey.empty() && rgb) {
        grey.resize(size_t(width) * size_t(height));
        // The usual luma weights.
        for (size_t i = 0; i < grey.size(); ++i) {
            const BYTE* p = rgb + 3 * i;
            grey[i] = uint8_t(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2] + 0.5);
        }
    }
    // The result points into grey, so the next Read invalidates it.
    return {width, height, grey.data()};
}

// A view pixel's centre m + 1/2 lies at (m + 1/2 - left) * width / shownWidth
// on the picture, whose pixel p has its centre at p + 1/2.
void BackgroundPicture::ViewToPicture(double vx, double vy, double& px, double& py) const {
    px = (vx + 0.5 - left) * width / shownWidth - 0.5;
    py = (vy + 0.5 - top) * height / shownHeight - 0.5;
}

void BackgroundPicture::PictureToView(double px, double py, double& vx, double& vy) const {
    vx = (px + 0.5) * shownWidth / width + left - 0.5;
    vy = (py + 0.5) * shownHeight / height + top - 0.5;
}
