// Small image files for the browser's tests, written byte by byte: 24-bit
// BMP files of one colour or of two halves, and files that only look like
// images.
#pragma once

#include <cstdint>
#include <string>

// Colours as 0xRRGGBB.
std::string BmpBytes(int width, int height, uint32_t colour);
// Left half one colour, right half another.
std::string TwoColourBmpBytes(int width, int height, uint32_t left, uint32_t right);
