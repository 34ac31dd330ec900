// Small image files of every format the codec reads, made in memory, and
// the offsets of the size fields each format stores, so tests can make a
// file lie about its size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "winlayer/image_codec.h"

namespace fixtures {

using Bytes = std::vector<uint8_t>;

// The test picture: width x height, each pixel a colour of its position.
uint32_t PatternPixel(int x, int y);

Bytes MakePng(int width, int height);
Bytes MakeBmp(int width, int height);
Bytes MakeJpeg(int width, int height);
Bytes MakeGif(int width, int height);
Bytes MakeTiff(int width, int height);
Bytes MakeTga(int width, int height);
Bytes MakeSunRaster(int width, int height);

// Rewrites the size fields of a file of the format to claim width x height.
// PNG gets its header checksum mended, so only the claim is wrong.
void ClaimSize(winlayer::ImageFormat format, Bytes& file, uint32_t width, uint32_t height);

struct Maker {
    const char* name;
    winlayer::ImageFormat format;
    const char* extension;
    Bytes (*make)(int, int);
    bool lossy;
};
// One of each format.
const std::vector<Maker>& AllMakers();

std::string TempPath(const std::string& name);
void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace fixtures
