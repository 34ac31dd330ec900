// Where the rows of a reader that walks a file's own bytes go: into the
// reduction when the wanted size allows one, else into the whole picture.
// Used by the BMP and TGA readers.
#pragma once

#include <cstdint>
#include <vector>

#include "winlayer/image_codec.h"
#include "winlayer/image_reduce.h"

namespace winlayer::detail {

class RowSink {
public:
    // width and height already checked against the limits.
    RowSink(int width, int height, const DecodeOptions& options)
        : width(width), height(height), reducer(width, height, options.wantWidth, options.wantHeight) {
        if (reducer.Reduces())
            row.resize(size_t(width));
        else
            pixels.resize(size_t(width) * size_t(height));
    }

    // Row y (0 top) as packed bytes.
    void AddPacked(int y, const uint8_t* bytes, PackedPixels layout) {
        if (reducer.Reduces()) {
            reducer.AddPackedRow(y, bytes, layout);
            return;
        }
        WidenPackedRow(bytes, width, layout, pixels.data() + size_t(y) * size_t(width));
    }

    // Where row y's width 0xAARRGGBB words are to be written, then
    // handed on by RowDone(y).
    uint32_t* Row(int y) { return reducer.Reduces() ? row.data() : pixels.data() + size_t(y) * size_t(width); }
    void RowDone(int y) {
        if (reducer.Reduces()) reducer.AddRow(y, row.data());
    }

    void Finish(DecodedImage& out) {
        if (reducer.Reduces()) {
            reducer.Finish(out);
            return;
        }
        out.width = width;
        out.height = height;
        out.pixels = std::move(pixels);
    }

private:
    int width, height;
    RowReducer reducer;
    std::vector<uint32_t> row;
    std::vector<uint32_t> pixels;
};

}  // namespace winlayer::detail
