/*
 * Builds uncompressed 24-bit BMP files in a string: headers first, then the rows, with numbers
 * written low byte first. A picture of one colour is the two-colour one with equal halves.
 */
#include "test_images.h"

namespace {

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}

}  // namespace

std::string TwoColourBmpBytes(int width, int height, uint32_t left, uint32_t right) {
    // Rows are padded to a multiple of 4 bytes: width 3 gives 9 bytes, padded to 12.
    uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
    std::string s = "BM";
    Put32(s, 54 + stride * height);
    Put32(s, 0);
    Put32(s, 54);
    Put32(s, 40);
    Put32(s, uint32_t(width));
    Put32(s, uint32_t(height));
    Put16(s, 1);
    Put16(s, 24);
    Put32(s, 0);
    Put32(s, stride * height);
    Put32(s, 2835);
    Put32(s, 2835);
    Put32(s, 0);
    Put32(s, 0);
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            // With an odd width the middle column goes right: width 3 has one left pixel and two
            // right.
            uint32_t c = x < width / 2 ? left : right;
            // BMP stores blue first, then green and red.
            row.push_back(char(c & 0xFF));
            row.push_back(char((c >> 8) & 0xFF));
            row.push_back(char((c >> 16) & 0xFF));
        }
        row.resize(stride, '\0');
        s += row;
    }
    return s;
}

std::string BmpBytes(int width, int height, uint32_t colour) {
    return TwoColourBmpBytes(width, height, colour, colour);
}
