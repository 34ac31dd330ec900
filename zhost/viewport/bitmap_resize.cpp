/*
 * Scales packed 32-bit pictures by averaging areas, one axis at a time. Spans works out which
 * source pixels feed each destination pixel and with what weights. The first pass applies them
 * across each source row and keeps the sums as floats; the second combines those rows downwards,
 * and only then does Join round to bytes. The four channels are averaged independently, so alpha
 * does not weight the colours.
 */
#include "zhost/viewport/bitmap_resize.h"

#include <algorithm>
#include <array>

namespace zhost {

namespace {

// For one axis: the source pixels each destination pixel covers, with
// their weights (summing to 1).
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Going from 3 pixels to 2, scale is 1.5: destination 0 covers 0 to 1.5 and gets weights 0.667 and
// 0.333 from pixels 0 and 1, destination 1 gets 0.333 and 0.667 from pixels 1 and 2. When
// enlarging, several destinations share one source pixel.
std::vector<Span> Spans(int sourceSize, double covered, int size) {
    std::vector<Span> spans(static_cast<size_t>(size));
    const double scale = covered / size;
    for (int i = 0; i < size; ++i) {
        const double a = i * scale, b = (i + 1) * scale;
        Span& s = spans[size_t(i)];
        s.first = std::min(int(a), sourceSize - 1);
        // The 1e-9 keeps an end on a pixel boundary from pulling in the next pixel with no cover:
        // b = 2.0 gives last = 1. The bound by s.first leaves at least one pixel in the span.
        const int last = std::min(sourceSize - 1, std::max(s.first, int(b - 1e-9)));
        for (int k = s.first; k <= last; ++k) {
            const double cover = std::min(b, double(k + 1)) - std::max(a, double(k));
            s.weights.push_back(float(cover / scale));
        }
    }
    return spans;
}

using Channels = std::array<float, 4>;

Channels Split(uint32_t p) { return {float(p >> 24), float((p >> 16) & 255), float((p >> 8) & 255), float(p & 255)}; }

uint32_t Join(const Channels& c) {
    uint32_t p = 0;
    for (int k = 0; k < 4; ++k) {
        // Adding 0.5 rounds to nearest, and the clamp stops a value out of range from spilling
        // into the neighbouring channel's bits.
        const int v = std::clamp(int(c[size_t(k)] + 0.5f), 0, 255);
        p |= uint32_t(v) << (24 - 8 * k);
    }
    return p;
}

}  // namespace

std::vector<uint32_t> ResizeBox(const uint32_t* source, int sourceWidth, int sourceHeight, int width, int height) {
    return ResizeBox(source, sourceWidth, sourceHeight, sourceWidth, sourceHeight, width, height);
}

std::vector<uint32_t> ResizeBox(const uint32_t* source, int sourceWidth, int sourceHeight, double coveredWidth,
                                double coveredHeight, int width, int height) {
    if (!source || sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return {};
    // The lower bound of one pixel keeps the scale above zero, since Spans divides by it; the
    // upper bound keeps spans within the source.
    coveredWidth = std::clamp(coveredWidth, std::min(1.0, double(sourceWidth)), double(sourceWidth));
    coveredHeight = std::clamp(coveredHeight, std::min(1.0, double(sourceHeight)), double(sourceHeight));
    const std::vector<Span> across = Spans(sourceWidth, coveredWidth, width),
                            down = Spans(sourceHeight, coveredHeight, height);
    // Across first, into rows of the destination's width.
    std::vector<Channels> rows(size_t(sourceHeight) * width);
    for (int y = 0; y < sourceHeight; ++y) {
        const uint32_t* row = source + size_t(y) * sourceWidth;
        for (int x = 0; x < width; ++x) {
            const Span& s = across[size_t(x)];
            Channels sum{};
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const Channels c = Split(row[size_t(s.first) + k]);
                for (size_t j = 0; j < 4; ++j) sum[j] += c[j] * s.weights[k];
            }
            rows[size_t(y) * width + x] = sum;
        }
    }
    std::vector<uint32_t> out(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const Span& s = down[size_t(y)];
        for (int x = 0; x < width; ++x) {
            Channels sum{};
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const Channels& c = rows[(size_t(s.first) + k) * width + x];
                for (size_t j = 0; j < 4; ++j) sum[j] += c[j] * s.weights[k];
            }
            out[size_t(y) * width + x] = Join(sum);
        }
    }
    return out;
}

}  // namespace zhost
