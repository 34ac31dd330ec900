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
    // Row y of width pixels of 8-bit samples, channels (1 to 4) a pixel:
    // grey, grey and alpha, red green blue, red green blue alpha.
    void AddRow(int y, const uint8_t* row, int channels);
    // The reduced picture into out (width, height, pixels, covered size;
    // the file's size as fileWidth/fileHeight).
    void Finish(DecodedImage& out);

private:
    int width, height;
    int factorX = 1, factorY = 1;
    int reducedWidth = 0, reducedHeight = 0;
    std::vector<uint32_t> sums;  // four channels (a, r, g, b) a reduced pixel
};

// Reduces a decoded picture in place when the want allows a factor above 1.
void ReduceDecoded(DecodedImage& image, int wantWidth, int wantHeight);

}  // namespace winlayer
