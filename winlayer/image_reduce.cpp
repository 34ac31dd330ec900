#include "winlayer/image_reduce.h"

#include <algorithm>

namespace winlayer {

namespace {

// Sums of 256 x 256 pixels of 255 still fit in 32 bits.
constexpr int MAX_FACTOR = 256;

int Factor(int size, int want) {
    if (want <= 0 || size <= want) return 1;
    return std::min(MAX_FACTOR, size / want);
}

}  // namespace

RowReducer::RowReducer(int w, int h, int wantWidth, int wantHeight)
    : width(std::max(w, 0)), height(std::max(h, 0)), factorX(Factor(w, wantWidth)), factorY(Factor(h, wantHeight)) {
    reducedWidth = (width + factorX - 1) / factorX;
    reducedHeight = (height + factorY - 1) / factorY;
    sums.assign(size_t(reducedWidth) * size_t(reducedHeight) * 4, 0);
}

void RowReducer::AddRow(int y, const uint32_t* row) {
    if (y < 0 || y >= height) return;
    uint32_t* sum = sums.data() + size_t(y / factorY) * size_t(reducedWidth) * 4;
    int x = 0;
    for (int bx = 0; bx < reducedWidth; ++bx, sum += 4) {
        const int end = std::min(width, x + factorX);
        // Two channels a word, 16 bits each: up to 256 pixels of 255 fit.
        uint32_t ag = 0, rb = 0;
        for (; x < end; ++x) {
            const uint32_t p = row[x];
            ag += (p >> 8) & 0x00FF00FFu;
            rb += p & 0x00FF00FFu;
        }
        sum[0] += ag >> 16;
        sum[1] += rb >> 16;
        sum[2] += ag & 0xFFFFu;
        sum[3] += rb & 0xFFFFu;
    }
}

namespace {

// One reduced row's block sums from 8-bit samples, channels a pixel:
// grey, grey and alpha, red green blue, or those and alpha.
template <int CHANNELS>
void AddSamples(const uint8_t* row, int width, int factorX, int reducedWidth, uint32_t* sum) {
    int x = 0;
    for (int bx = 0; bx < reducedWidth; ++bx, sum += 4) {
        const int end = std::min(width, x + factorX);
        uint32_t a = 0, r = 0, g = 0, b = 0;
        const uint8_t* p = row + size_t(x) * CHANNELS;
        for (; x < end; ++x, p += CHANNELS) {
            if constexpr (CHANNELS <= 2) {
                r += p[0];
                if constexpr (CHANNELS == 2) a += p[1];
            } else {
                r += p[0];
                g += p[1];
                b += p[2];
                if constexpr (CHANNELS == 4) a += p[3];
            }
        }
        if constexpr (CHANNELS <= 2) g = b = r;
        if constexpr (CHANNELS == 1 || CHANNELS == 3) a = 255u * uint32_t(end - bx * factorX);  // opaque
        sum[0] += a;
        sum[1] += r;
        sum[2] += g;
        sum[3] += b;
    }
}

}  // namespace

void RowReducer::AddRow(int y, const uint8_t* row, int channels) {
    if (y < 0 || y >= height) return;
    uint32_t* sum = sums.data() + size_t(y / factorY) * size_t(reducedWidth) * 4;
    switch (channels) {
        case 1:
            AddSamples<1>(row, width, factorX, reducedWidth, sum);
            break;
        case 2:
            AddSamples<2>(row, width, factorX, reducedWidth, sum);
            break;
        case 3:
            AddSamples<3>(row, width, factorX, reducedWidth, sum);
            break;
        case 4:
            AddSamples<4>(row, width, factorX, reducedWidth, sum);
            break;
        default:
            break;
    }
}

void RowReducer::Finish(DecodedImage& out) {
    out.width = reducedWidth;
    out.height = reducedHeight;
    out.fileWidth = width;
    out.fileHeight = height;
    out.coveredWidth = double(width) / factorX;
    out.coveredHeight = double(height) / factorY;
    out.pixels.resize(size_t(reducedWidth) * size_t(reducedHeight));
    const uint32_t* sum = sums.data();
    for (int by = 0; by < reducedHeight; ++by) {
        const uint32_t rows = uint32_t(std::min(height - by * factorY, factorY));
        for (int bx = 0; bx < reducedWidth; ++bx, sum += 4) {
            const uint32_t count = rows * uint32_t(std::min(width - bx * factorX, factorX));
            uint32_t p = 0;
            for (int c = 0; c < 4; ++c) p = (p << 8) | ((sum[c] + count / 2) / count);
            out.pixels[size_t(by) * size_t(reducedWidth) + size_t(bx)] = p;
        }
    }
    sums = {};
}

void ReduceDecoded(DecodedImage& image, int wantWidth, int wantHeight) {
    RowReducer reducer(image.width, image.height, wantWidth, wantHeight);
    if (!reducer.Reduces()) return;
    for (int y = 0; y < image.height; ++y) reducer.AddRow(y, image.pixels.data() + size_t(y) * size_t(image.width));
    reducer.Finish(image);
}

}  // namespace winlayer
