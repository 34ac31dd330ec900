// Decoding of the image files embedded in resource modules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace winlayer {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top down
};

// PNG and uncompressed BMP (1, 4, 8, 24 and 32 bits per pixel). Answers an
// empty message on success, else what was wrong.
std::string DecodeImage(const unsigned char* bytes, size_t size, DecodedImage& out);

}  // namespace winlayer
