// The decoder of the images embedded in resource modules, fed BMP files
// whose headers claim more than the file holds.
#include "winlayer/image_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

void Put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(v >> (8 * k));
}

// A 1 x 1 BMP of 8 bits per pixel with the palette entries it holds, the
// colour count its header claims, and the pixel's palette index.
std::vector<unsigned char> Bmp8(int paletteEntries, uint32_t claimedColours, unsigned char index) {
    const size_t paletteAt = 54, dataAt = paletteAt + 4 * static_cast<size_t>(paletteEntries);
    std::vector<unsigned char> b(dataAt + 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, 10, static_cast<uint32_t>(dataAt));
    Put32(b, 14, 40);  // header size
    Put32(b, 18, 1);   // width
    Put32(b, 22, 1);   // height
    b[26] = 1;         // planes
    b[28] = 8;         // bits per pixel
    Put32(b, 46, claimedColours);
    for (int i = 0; i < paletteEntries; ++i) {
        b[paletteAt + 4 * i] = static_cast<unsigned char>(i);  // blue
        b[paletteAt + 4 * i + 2] = 0x80;                       // red
    }
    b[dataAt] = index;
    return b;
}

TEST(DecodeBmp, PaletteMustHoldEveryColourTheHeaderClaims) {
    struct Case {
        const char* what;
        int paletteEntries;
        uint32_t claimedColours;
        bool decodes;
    };
    const Case cases[] = {
        {"palette as claimed", 2, 2, true},
        {"claims more entries than the file holds", 2, 300, false},
        {"claim whose byte count wraps around 32 bits", 2, 0x40000001u, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> file = Bmp8(c.paletteEntries, c.claimedColours, 1);
        winlayer::DecodedImage image;
        std::string message = winlayer::DecodeImage(file.data(), file.size(), image);
        EXPECT_EQ(message.empty(), c.decodes) << message;
        if (c.decodes) {
            ASSERT_EQ(image.pixels.size(), 1u);
            EXPECT_EQ(image.pixels[0], 0xFF800001u);
        } else {
            EXPECT_TRUE(image.pixels.empty());
        }
    }
}

}  // namespace
