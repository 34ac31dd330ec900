/*
 * Shrinks a picture by averaging whole blocks of pixels as its rows arrive, so only the block sums
 * are held and not the full picture. Rows of 32-bit words go straight into the 32-bit sums, while
 * packed byte rows first gather in 16-bit column sums that are spread over the blocks when a block
 * row is full or changes. Rows may come in any order, but each must come exactly once before
 * Finish, which divides by the full pixel count of each block.
 */
#include "winlayer/image_reduce.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace winlayer {

namespace {

// Sums of 256 x 256 pixels of 255 still fit in 32 bits.
constexpr int MAX_FACTOR = 256;

// The division rounds down, so unless the cap applies the reduced side is no smaller than asked:
// 1000 for a wanted 300 gives 3, and 334 blocks.
int Factor(int size, int want) {
    if (want <= 0 || size <= want) return 1;
    return std::min(MAX_FACTOR, size / want);
}

// Where a layout keeps each channel within a pixel; alpha -1 when opaque.
struct Places {
    int stride, red, green, blue, alpha;
};

Places PlacesOf(PackedPixels layout) {
    switch (layout) {
        case PackedPixels::Bgr:
            return {3, 2, 1, 0, -1};
        case PackedPixels::Bgrx:
            return {4, 2, 1, 0, -1};
        case PackedPixels::Bgra:
            return {4, 2, 1, 0, 3};
        case PackedPixels::Rgb:
            return {3, 0, 1, 2, -1};
        case PackedPixels::Rgba:
            return {4, 0, 1, 2, 3};
        case PackedPixels::Grey:
            return {1, 0, 0, 0, -1};
        case PackedPixels::GreyAlpha:
            return {2, 0, 0, 0, 1};
    }
    // Reached only by a value outside the enumeration, which is then read as Bgra.
    return {4, 2, 1, 0, 3};
}

}  // namespace

RowReducer::RowReducer(int w, int h, int wantWidth, int wantHeight)
    : width(std::max(w, 0)), height(std::max(h, 0)), factorX(Factor(w, wantWidth)), factorY(Factor(h, wantHeight)) {
    // Rounding up gives the leftover columns and rows a smaller block of their own.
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
        uint32_t a = 0, r = 0, g = 0, b = 0;
        for (; x < end; ++x) {
            const uint32_t p = row[x];
            a += p >> 24;
            r += (p >> 16) & 255;
            g += (p >> 8) & 255;
            b += p & 255;
        }
        sum[0] += a;
        sum[1] += r;
        sum[2] += g;
        sum[3] += b;
    }
}

void RowReducer::AddPackedRow(int y, const uint8_t* row, PackedPixels layout) {
    if (y < 0 || y >= height) return;
    const int blockRow = y / factorY;
    // The pending sums carry one block row and one layout, so they must be spread before either
    // changes.
    if (blockRow != columnsBlockRow || layout != columnsLayout) FlushColumns();
    // Four samples a pixel is the widest layout, so the buffer fits a later change of layout.
    if (columns.empty()) columns.assign(size_t(width) * 4, 0);
    columnsBlockRow = blockRow;
    columnsLayout = layout;
    const size_t count = size_t(width) * size_t(PlacesOf(layout).stride);
    uint16_t* column = columns.data();
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step, widened to 16 bits.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i* to = reinterpret_cast<__m128i*>(column + i);
        // Low and high halves keep the samples in file order. A lane holds at most 256 rows of
        // 255, which is 65280 and fits 16 bits.
        _mm_storeu_si128(to, _mm_add_epi16(_mm_loadu_si128(to), _mm_unpacklo_epi8(bytes, zero)));
        _mm_storeu_si128(to + 1, _mm_add_epi16(_mm_loadu_si128(to + 1), _mm_unpackhi_epi8(bytes, zero)));
    }
#endif
    // The tail of the row, or all of it without SSE2.
    for (; i < count; ++i) column[i] = uint16_t(column[i] + row[i]);
    // A whole block row is spread at once, which also keeps a caller that
    // gives a row twice from overflowing the 16-bit sums.
    if (++columnRows >= factorY) FlushColumns();
}

void RowReducer::AddRow(int y, const uint8_t* row, int channels) {
    static constexpr PackedPixels byChannels[] = {PackedPixels::Grey, PackedPixels::GreyAlpha, PackedPixels::Rgb,
                                                  PackedPixels::Rgba};
    if (channels >= 1 && channels <= 4) AddPackedRow(y, row, byChannels[channels - 1]);
}

void RowReducer::FlushColumns() {
    if (columnRows == 0) return;
    const Places at = PlacesOf(columnsLayout);
    uint32_t* sum = sums.data() + size_t(columnsBlockRow) * size_t(reducedWidth) * 4;
    const uint16_t* column = columns.data();
    int x = 0;
    for (int bx = 0; bx < reducedWidth; ++bx, sum += 4) {
        const int end = std::min(width, x + factorX);
        uint32_t a = 0, r = 0, g = 0, b = 0;
        // Opaque layouts store no alpha, so 255 is counted for each pixel: 3 rows of 4 columns add
        // 3060, which averages back to 255.
        if (at.alpha < 0) a = 255u * uint32_t(columnRows) * uint32_t(end - x);
        for (; x < end; ++x, column += at.stride) {
            r += column[at.red];
            g += column[at.green];
            b += column[at.blue];
            if (at.alpha >= 0) a += column[at.alpha];
        }
        sum[0] += a;
        sum[1] += r;
        sum[2] += g;
        sum[3] += b;
    }
    // Clearing only the samples this layout used is enough, since the rest are still zero.
    std::fill(columns.begin(), columns.begin() + ptrdiff_t(width) * at.stride, uint16_t(0));
    columnRows = 0;
}

void RowReducer::Finish(DecodedImage& out) {
    // A last block row with fewer than factorY rows is still pending here.
    FlushColumns();
    out.width = reducedWidth;
    out.height = reducedHeight;
    out.fileWidth = width;
    out.fileHeight = height;
    // The fraction tells how much of the last block is real: 1000 columns by 3 cover 333.33 of
    // 334.
    out.coveredWidth = double(width) / factorX;
    out.coveredHeight = double(height) / factorY;
    out.pixels.resize(size_t(reducedWidth) * size_t(reducedHeight));
    const uint32_t* sum = sums.data();
    for (int by = 0; by < reducedHeight; ++by) {
        const uint32_t rows = uint32_t(std::min(height - by * factorY, factorY));
        for (int bx = 0; bx < reducedWidth; ++bx, sum += 4) {
            const uint32_t count = rows * uint32_t(std::min(width - bx * factorX, factorX));
            uint32_t p = 0;
            // Adding half the count rounds to nearest, and the order alpha, red, green, blue
            // builds 0xAARRGGBB.
            for (int c = 0; c < 4; ++c) p = (p << 8) | ((sum[c] + count / 2) / count);
            out.pixels[size_t(by) * size_t(reducedWidth) + size_t(bx)] = p;
        }
    }
    // With the sums emptied the reducer is spent, so no row may follow.
    sums = {};
    columns = {};
}

void WidenPackedRow(const uint8_t* row, int width, PackedPixels layout, uint32_t* out) {
    const Places at = PlacesOf(layout);
    for (int x = 0; x < width; ++x, row += at.stride) {
        // Grey layouts point all three colours at one sample, so grey 0x80 becomes 0xFF808080.
        const uint32_t a = at.alpha < 0 ? 255u : row[at.alpha];
        out[x] = (a << 24) | (uint32_t(row[at.red]) << 16) | (uint32_t(row[at.green]) << 8) | row[at.blue];
    }
}

void ReduceDecoded(DecodedImage& image, int wantWidth, int wantHeight) {
    RowReducer reducer(image.width, image.height, wantWidth, wantHeight);
    if (!reducer.Reduces()) return;
    for (int y = 0; y < image.height; ++y) reducer.AddRow(y, image.pixels.data() + size_t(y) * size_t(image.width));
    // Overwriting the source is sound here because its rows are all summed already.
    reducer.Finish(image);
}

}  // namespace winlayer
