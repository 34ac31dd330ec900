// Reducing a picture by whole factors as its rows come: each reduced pixel
// the mean of a block of fx x fy pixels (fewer at the right and bottom
// edges), so a thumbnail never holds the whole picture. The reduced
// picture's covered size (DecodedImage) is the file's size divided by the
// factors, exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "winlayer/image_codec.h"

namespace winlayer {

// Rows as files and libraries give them, 8 bits a sample: B, G, R a pixel,
// then for Bgrx an unused byte (the pixel opaque) and for Bgra its alpha;
// R, G, B and for Rgba its alpha; grey, and for GreyAlpha its alpha.
enum class PackedPixels { Bgr, Bgrx, Bgra, Rgb, Rgba, Grey, GreyAlpha };

class RowReducer {
public:
    // For a width x height picture, the largest factors (up to 256) that
    // keep at least wantWidth x wantHeight pixels of picture.
    RowReducer(int width, int height, int wantWidth, int wantHeight);
    // True when a factor is more than 1 (else rows pass through as they are).
    bool Reduces() const { return factorX > 1 || factorY > 1; }
    int ReducedWidth() const { return reducedWidth; }
    int ReducedHeight() const { return reducedHeight; }
    // Row y (0 top) of width pixels 0xAARRGGBB; rows in any order, each once.
    void AddRow(int y, const uint32_t* row);
    // Row y of width packed pixels, the same sums as AddRow. Rows of one
    // block are added up per column first and spread into the blocks once,
    // so a large picture costs little more than one addition a byte.
    void AddPackedRow(int y, const uint8_t* row, PackedPixels layout);
    // The same for samples in R, G, B order: channels 1 (grey), 2 (grey and
    // alpha), 3 (colour) or 4 (colour and alpha).
    void AddRow(int y, const uint8_t* row, int channels);
    // The reduced picture into out (width, height, pixels, covered size;
    // the file's size as fileWidth/fileHeight).
    void Finish(DecodedImage& out);

private:
    int width, height;
    int factorX = 1, factorY = 1;
    int reducedWidth = 0, reducedHeight = 0;
    std::vector<uint32_t> sums;  // four channels (a, r, g, b) a reduced pixel
    // The packed rows of one block row so far, summed per byte (256 rows of
    // 255 fit in 16 bits).
    std::vector<uint16_t> columns;
    int columnsBlockRow = -1;
    int columnRows = 0;
    PackedPixels columnsLayout = PackedPixels::Bgr;
    void FlushColumns();
};

// A packed row of width pixels widened to 0xAARRGGBB words, for readers
// that keep the whole picture.
void WidenPackedRow(const uint8_t* row, int width, PackedPixels layout, uint32_t* out);

// Reduces a decoded picture in place when the want allows a factor above 1.
void ReduceDecoded(DecodedImage& image, int wantWidth, int wantHeight);

}  // namespace winlayer
