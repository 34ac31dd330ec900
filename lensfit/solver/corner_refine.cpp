#include "lensfit/solver/corner_refine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The picture's grey value at (x, y) by bilinear interpolation, with the
// edge pixels repeated outside the picture.
double Sample(const GreyPicture& p, double x, double y) {
    double fx = std::floor(x), fy = std::floor(y);
    double ax = x - fx, ay = y - fy;
    auto at = [&](double u, double v) {
        int iu = std::clamp(int(u), 0, p.width - 1);
        int iv = std::clamp(int(v), 0, p.height - 1);
        return double(p.pixels[size_t(iv) * size_t(p.width) + size_t(iu)]);
    };
    double top = at(fx, fy) * (1.0 - ax) + at(fx + 1.0, fy) * ax;
    double bottom = at(fx, fy + 1.0) * (1.0 - ax) + at(fx + 1.0, fy + 1.0) * ax;
    return top * (1.0 - ay) + bottom * ay;
}

}  // namespace

bool RefineCorner(const GreyPicture& picture, double& x, double& y, const CornerSettings& settings) {
    const int h = settings.halfWindow;
    if (!picture.pixels || picture.width < 1 || picture.height < 1 || h < 1) return false;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const int side = 2 * h + 1;
    // Gaussian weights across the window, heavier near its centre, so that
    // far edges of neighbouring squares count less.
    std::vector<double> weight(static_cast<size_t>(side));
    for (int i = -h; i <= h; ++i) {
        double t = double(i) / double(h);
        weight[size_t(i + h)] = std::exp(-t * t);
    }
    // The window with a one-pixel border for the central differences.
    const int border = side + 2;
    std::vector<double> values(static_cast<size_t>(border * border));

    double cx = x, cy = y;
    for (int step = 0; step < settings.maxSteps; ++step) {
        for (int j = 0; j < border; ++j)
            for (int i = 0; i < border; ++i)
                values[size_t(j) * size_t(border) + size_t(i)] =
                    Sample(picture, cx + double(i - h - 1), cy + double(j - h - 1));
        double a = 0, b = 0, c = 0, bx = 0, by = 0;
        for (int j = 0; j < side; ++j) {
            const double* row = &values[size_t(j + 1) * size_t(border) + 1];
            double py = double(j - h);
            for (int i = 0; i < side; ++i) {
                double w = weight[size_t(i)] * weight[size_t(j)];
                double gx = row[i + 1] - row[i - 1];
                double gy = row[i + border] - row[i - border];
                double gxx = w * gx * gx, gxy = w * gx * gy, gyy = w * gy * gy;
                double px = double(i - h);
                a += gxx;
                b += gxy;
                c += gyy;
                bx += gxx * px + gxy * py;
                by += gxy * px + gyy * py;
            }
        }
        // The 2 x 2 system is singular when all gradients share a direction
        // (an edge, no corner) or vanish (a flat patch).
        double det = a * c - b * b;
        if (!(std::fabs(det) > 1e-12 * (a + c) * (a + c)) || !(a + c > 0)) return false;
        double dx = (c * bx - b * by) / det;
        double dy = (a * by - b * bx) / det;
        cx += dx;
        cy += dy;
        if (dx * dx + dy * dy < settings.stopStep * settings.stopStep) break;
    }
    if (!std::isfinite(cx) || !std::isfinite(cy) || std::fabs(cx - x) > double(h) || std::fabs(cy - y) > double(h))
        return false;
    x = cx;
    y = cy;
    return true;
}
