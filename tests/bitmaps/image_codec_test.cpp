// The image codec on a fixture of every format: valid files decode to the
// picture they hold; truncated, corrupt and lying files fail with a message.
#include "winlayer/image_codec.h"
#include "winlayer/image_reduce.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "image_fixtures.h"

namespace {

using fixtures::Bytes;
using winlayer::DecodedImage;
using winlayer::DecodeImage;
using winlayer::DecodeOptions;

// A TGA file has no signature at its start, so without the hint its bytes could not be told from
// unknown data.
DecodeOptions Hint(winlayer::ImageFormat format) {
    DecodeOptions options;
    options.formatHint = format;
    return options;
}

// Pixels are words with blue at shift 0, green at 8, red at 16 and alpha at 24.
int Channel(uint32_t p, int shift) { return int((p >> shift) & 255); }

TEST(ImageCodec, EveryFormatDecodesThePictureItHolds) {
    for (const fixtures::Maker& m : fixtures::AllMakers()) {
        SCOPED_TRACE(m.name);
        Bytes file = m.make(12, 8);
        DecodedImage image;
        std::string message = DecodeImage(file.data(), file.size(), image, Hint(m.format));
        ASSERT_EQ(message, "");
        ASSERT_EQ(image.width, 12);
        ASSERT_EQ(image.height, 8);
        // The pattern's patches are four pixels wide and high. For a lossy format only columns and
        // rows 1 and 2 of each patch are compared, 24 of the 96 pixels; for the others all of them
        // are.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) {
                // A lossy file keeps colours inside the patches, not at their edges.
                if (m.lossy && (x % 4 == 0 || x % 4 == 3 || y % 4 == 0 || y % 4 == 3)) continue;
                const uint32_t got = image.pixels[size_t(y) * 12 + x], want = fixtures::PatternPixel(x, y);
                for (int shift : {0, 8, 16, 24}) {
                    // Exact formats must give back each channel to the last bit, alpha included.
                    // Lossy ones may be off by 64.
                    const int tolerance = m.lossy ? 64 : 0;
                    EXPECT_NEAR(Channel(got, shift), Channel(want, shift), tolerance) << x << "," << y;
                }
            }
    }
}

TEST(ImageCodec, TruncatedFilesFail) {
    for (const fixtures::Maker& m : fixtures::AllMakers()) {
        Bytes whole = m.make(12, 8);
        // The cuts leave nothing, one byte, a start of eight bytes, half the file, and all but the
        // last 20 bytes. The last one needs fixtures of at least 20 bytes, or the subtraction
        // would wrap.
        for (size_t keep : {size_t(0), size_t(1), size_t(8), whole.size() / 2, whole.size() - 20}) {
            SCOPED_TRACE(std::string(m.name) + " cut to " + std::to_string(keep));
            // A new vector of just the kept bytes, so that a sanitizer build can see a read past
            // the cut. For 0 bytes its data pointer may be null.
            Bytes file(whole.begin(), whole.begin() + long(keep));
            DecodedImage image;
            EXPECT_NE(DecodeImage(file.data(), file.size(), image, Hint(m.format)), "");
            // A failure must leave no half-decoded picture behind: no pixels, and a width of 0.
            EXPECT_TRUE(image.pixels.empty());
            EXPECT_EQ(image.width, 0);
        }
    }
}

TEST(ImageCodec, ClaimsBeyondTheLimitsOrTheFileFailBeforeAllocating) {
    struct Claim {
        uint32_t width, height;
    };
    // 60000 x 60000 is 3.6 billion pixels, which fits in 32 bits, but its size at four bytes a
    // pixel does not. 4000 x 3000 has modest sides, and is wrong only because the file holds 12 x
    // 8 pixels.
    const Claim claims[] = {{60000, 60000}, {16384, 16384}, {16385, 1}, {4000, 3000}};
    for (const fixtures::Maker& m : fixtures::AllMakers()) {
        for (const Claim& c : claims) {
            // GIF, TGA and JPEG keep each side in 16 bits, so a claim above 65535 could not be
            // written into their headers.
            if (m.format == winlayer::ImageFormat::Gif && c.width > 65535) continue;
            if ((m.format == winlayer::ImageFormat::Gif || m.format == winlayer::ImageFormat::Tga ||
                 m.format == winlayer::ImageFormat::Jpeg) &&
                (c.width > 65535 || c.height > 65535))
                continue;
            SCOPED_TRACE(std::string(m.name) + " claiming " + std::to_string(c.width) + " x " +
                         std::to_string(c.height));
            Bytes file = m.make(12, 8);
            // Only the claimed size changes; the pixel data remains that of a 12 x 8 picture.
            fixtures::ClaimSize(m.format, file, c.width, c.height);
            DecodedImage image;
            EXPECT_NE(DecodeImage(file.data(), file.size(), image, Hint(m.format)), "");
            EXPECT_TRUE(image.pixels.empty());
        }
    }
}

TEST(ImageCodec, ZeroSizeClaimsFail) {
    for (const fixtures::Maker& m : fixtures::AllMakers()) {
        SCOPED_TRACE(m.name);
        Bytes file = m.make(12, 8);
        // The width alone is zero, so a check on the height or on the file's length would not
        // catch it.
        fixtures::ClaimSize(m.format, file, 0, 8);
        DecodedImage image;
        EXPECT_NE(DecodeImage(file.data(), file.size(), image, Hint(m.format)), "");
    }
}

// Every byte of every fixture flipped in turn: a decode may fail or give a
// picture, but never one beyond the limits, and never a crash (the
// sanitizer builds watch the memory).
TEST(ImageCodec, FlippedBytesNeverCrash) {
    for (const fixtures::Maker& m : fixtures::AllMakers()) {
        SCOPED_TRACE(m.name);
        // A very small picture, because each byte of the file costs two complete decodes.
        const Bytes whole = m.make(9, 5);
        for (size_t i = 0; i < whole.size(); ++i) {
            // 0xFF turns over all eight bits and 0x80 only the highest: a stored width of 9
            // becomes 246 with the first and 137 with the second.
            for (uint8_t mask : {uint8_t(0xFF), uint8_t(0x80)}) {
                Bytes file = whole;
                file[i] ^= mask;
                DecodedImage image;
                std::string message = DecodeImage(file.data(), file.size(), image, Hint(m.format));
                if (message.empty()) {
                    // A flip in the pixel data may well decode, so success is allowed. The picture
                    // must then be consistent, with as many pixels as its sides say.
                    EXPECT_EQ(image.pixels.size(), size_t(image.width) * size_t(image.height));
                    EXPECT_LE(image.width, winlayer::IMAGE_MAX_SIDE);
                } else {
                    EXPECT_TRUE(image.pixels.empty());
                }
            }
        }
    }
}

TEST(ImageCodec, JpegDecodesAtTheSmallestScaleAtLeastTheWantedSize) {
    const Bytes file = fixtures::MakeJpeg(64, 48);
    struct Case {
        int wantWidth, wantHeight, width, height;
    };
    // Scales go in eighths of 64 x 48, and both sides must reach the wanted size. For 32 x 32,
    // five eighths give 40 x 30, too low, so six eighths give 48 x 36. For 9 x 6, one eighth is 8
    // wide, so two eighths give 16 x 12. A wish beyond the file gives the file's own size, not an
    // enlargement.
    const Case cases[] = {
        {0, 0, 64, 48},   {8, 6, 8, 6},     {9, 6, 16, 12},     {32, 32, 48, 36},
        {32, 24, 32, 24}, {64, 48, 64, 48}, {100, 100, 64, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wantWidth) + " x " + std::to_string(c.wantHeight));
        DecodeOptions options;
        options.wantWidth = c.wantWidth;
        options.wantHeight = c.wantHeight;
        DecodedImage image;
        ASSERT_EQ(DecodeImage(file.data(), file.size(), image, options), "");
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
    }
}

TEST(ImageCodec, SignatureWinsOverTheExtensionAndUnknownBytesFail) {
    const Bytes png = fixtures::MakePng(4, 4);
    DecodedImage image;
    // The hint says TGA but the bytes begin with the PNG signature, and the bytes decide.
    EXPECT_EQ(DecodeImage(png.data(), png.size(), image, Hint(winlayer::ImageFormat::Tga)), "");
    const Bytes text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    EXPECT_NE(DecodeImage(text.data(), text.size(), image), "");
}

TEST(ImageCodec, FileNamesSayTheFormat) {
    using winlayer::ImageFormat;
    // Case does not matter, and only the last part of the path counts: the dot in "dir.png/file"
    // belongs to the folder, so the file has no extension.
    const std::pair<const char*, ImageFormat> cases[] = {
        {"a.PNG", ImageFormat::Png},     {"b.jpeg", ImageFormat::Jpeg},
        {"c.Jpg", ImageFormat::Jpeg},    {"d.vda", ImageFormat::Tga},
        {"e.ICB", ImageFormat::Tga},     {"f.vst", ImageFormat::Tga},
        {"g.rla", ImageFormat::Rla},     {"h.ras", ImageFormat::SunRaster},
        {"i.tiff", ImageFormat::Tiff},   {"dir.png/file", ImageFormat::Unknown},
        {"j.yuv", ImageFormat::Unknown}, {"noext", ImageFormat::Unknown},
    };
    for (const auto& [name, format] : cases) EXPECT_EQ(winlayer::FormatFromFileName(name), format) << name;
}

TEST(ImageEncoders, BmpIs24BitsBottomUpWithPaddedRows) {
    const uint8_t rgb[] = {10, 20, 30, 40, 50, 60, 70, 80, 90,  // top row: 3 pixels
                           1,  2,  3,  4,  5,  6,  7,  8,  9};
    Bytes file;
    ASSERT_EQ(winlayer::EncodeBmp24(rgb, 3, 2, file), "");
    ASSERT_EQ(file.size(), 54u + 2 * 12);  // 9 bytes a row, padded to 12
    EXPECT_EQ(file[28], 24);
    EXPECT_EQ(file[22], 2);  // positive height: bottom up
    // First stored row is the bottom one, in B, G, R order.
    EXPECT_EQ(file[54], 3);
    EXPECT_EQ(file[55], 2);
    EXPECT_EQ(file[56], 1);
    // The second stored row starts at 54 + 12 = 66 and is the top one; its first byte is the blue
    // 30 of the pixel 10, 20, 30.
    EXPECT_EQ(file[66], 30);
    DecodedImage image;
    ASSERT_EQ(DecodeImage(file.data(), file.size(), image), "");
    // Reading back restores the order: 10, 20, 30 are 0A, 14, 1E at the top left, and 7, 8, 9 are
    // the last pixel of the bottom row. Alpha is filled in as 255.
    EXPECT_EQ(image.pixels[0], 0xFF0A141Eu);
    EXPECT_EQ(image.pixels[5], 0xFF070809u);
}

// Both packings hold the same pixels, for our reader and for
// GraphicsMagick's; an odd width tries the filter's row ends.
TEST(ImageEncoders, PngOfEitherPackingReadsBackTheSamePixels) {
    const int w = 37, h = 23;
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t((i * 7919u) >> 3);
    for (winlayer::PngPacking packing : {winlayer::PngPacking::Small, winlayer::PngPacking::Fast}) {
        SCOPED_TRACE(int(packing));
        Bytes file;
        ASSERT_EQ(winlayer::EncodePng(rgb.data(), w, h, file, packing), "");
        DecodedImage image;
        ASSERT_EQ(DecodeImage(file.data(), file.size(), image), "");
        ASSERT_EQ(image.width, w);
        ASSERT_EQ(image.height, h);
        EXPECT_EQ(winlayer::PackRgb(image), rgb);
        // The file is written out so that a second decoder reads it; a mistake shared by our
        // writer and our reader would pass the check above.
        const std::string png = fixtures::TempPath("packing.png"), raw = fixtures::TempPath("packing.rgb");
        FILE* f = std::fopen(png.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
        ASSERT_EQ(std::system(("gm convert " + png + " -depth 8 rgb:" + raw).c_str()), 0);
        // One byte more than the 37 * 23 * 3 = 2553 expected, so that output that is too long is
        // seen as a different size and not silently cut.
        Bytes read(rgb.size() + 1);
        f = std::fopen(raw.c_str(), "rb");
        ASSERT_TRUE(f);
        read.resize(std::fread(read.data(), 1, read.size(), f));
        std::fclose(f);
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of bytes.
        EXPECT_TRUE(read == Bytes(rgb.begin(), rgb.end()));
    }
}

TEST(ImageEncoders, EmptyPicturesAreRefused) {
    Bytes file;
    // The buffer holds a single pixel although the calls name other sizes, so an encoder has to
    // refuse a zero side before it reads any pixels.
    const uint8_t rgb[3] = {};
    EXPECT_NE(winlayer::EncodePng(rgb, 0, 4, file), "");
    EXPECT_NE(winlayer::EncodePng(rgb, 4, 0, file, winlayer::PngPacking::Fast), "");
    // The size is valid here and the pointer is null, which must also be a message.
    EXPECT_NE(winlayer::EncodeBmp24(nullptr, 4, 4, file), "");
    // One vector serves all three calls, so this shows that none of them left output in it.
    EXPECT_TRUE(file.empty());
}

TEST(ImageFiles, FailuresNameTheFile) {
    const std::string folder = fixtures::TempPath("folder");
    // With -p the command also succeeds when an earlier run left the folder behind.
    std::system(("mkdir -p " + folder).c_str());
    struct Case {
        std::string path;
        const char* what;
    };
    const std::string empty = fixtures::TempPath("empty.png");
    fixtures::WriteFile(empty, {});
    const Case cases[] = {
        {fixtures::TempPath("missing.png"), "cannot be opened"},
        {folder, "not a file"},
        {empty, "empty"},
    };
    for (const Case& c : cases) {
        DecodedImage image;
        std::string message = winlayer::ReadImageFile(c.path, image);
        // A result of 0 from rfind with start 0 means that the message begins with the path and a
        // colon.
        EXPECT_EQ(message.rfind(c.path + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.what), std::string::npos) << message;
    }
    std::remove(empty.c_str());
    // On POSIX, remove also deletes an empty directory, so it works for the folder too.
    std::remove(folder.c_str());
}

TEST(ImageFiles, AFailedWriteSaysWhyAndLeavesNoFile) {
    const uint8_t rgb[12] = {};
    // The folder in the path is not created, so opening the file for writing fails whatever the
    // pixels are.
    const std::string path = fixtures::TempPath("no-such-folder") + "/out.png";
    std::string message = winlayer::WriteImageFile(path, rgb, 2, 2);
    EXPECT_NE(message.find(path), std::string::npos);
    EXPECT_NE(message.find("cannot be written"), std::string::npos) << message;
    const std::string bmp = fixtures::TempPath("written.bmp");
    ASSERT_EQ(winlayer::WriteImageFile(bmp, rgb, 2, 2), "");
    DecodedImage image;
    ASSERT_EQ(winlayer::ReadImageFile(bmp, image), "");
    EXPECT_EQ(image.width, 2);
    std::remove(bmp.c_str());
}

}  // namespace

// Reduction as rows come: each pixel the mean of its block, the blocks at
// the right and bottom edges of the pixels they really hold, and the
// covered size the file's size over the factors.
TEST(RowReducer, EachPixelIsTheMeanOfTheBlockItHolds) {
    // 5 x 3, want 2 x 1: blocks of 2 x 3; the last column a block of 1 x 3.
    const std::vector<uint32_t> source = {
        0xFF000000, 0xFF020202, 0xFF040404, 0xFF060606, 0xFF640A00,  //
        0xFF000000, 0xFF020202, 0xFF040404, 0xFF060606, 0xFF640A00,  //
        0xFF0C0C0C, 0xFF0E0E0E, 0xFF101010, 0xFF121212, 0x00C81400,  //
    };
    // The factors are 5 / 2 = 2 and 3 / 1 = 3, rounded down. Five columns in steps of two give
    // three reduced columns, the last from one source column.
    winlayer::RowReducer reducer(5, 3, 2, 1);
    ASSERT_TRUE(reducer.Reduces());
    // Each row is added once under its own number, and Finish comes after the last of them.
    for (int y : {2, 0, 1}) reducer.AddRow(y, source.data() + y * 5);  // any order
    winlayer::DecodedImage out;
    reducer.Finish(out);
    EXPECT_EQ(out.width, 3);
    EXPECT_EQ(out.height, 1);
    EXPECT_EQ(out.fileWidth, 5);
    // The three reduced columns stand for 5 / 2 = 2.5 full blocks, since the last is only half
    // filled. The height of 3 / 3 is exact.
    EXPECT_DOUBLE_EQ(out.coveredWidth, 2.5);
    EXPECT_DOUBLE_EQ(out.coveredHeight, 1.0);
    // (0+2+0+2+12+14)/6 = 5; (4+6+4+6+16+18)/6 = 9; red (100+100+200)/3,
    // green 40/3 rounded, alpha (255+255+0)/3.
    EXPECT_EQ(out.pixels, (std::vector<uint32_t>{0xFF050505, 0xFF090909, 0xAA850D00}));

    struct Case {
        int width, height, wantWidth, wantHeight, reducedWidth, reducedHeight;
    };
    // Factors round down and reduced sizes round up: 437 / 128 gives 3, and 437 / 3 gives 146.
    // 16384 / 32 would be 512 but stops at 256, which leaves 64. 9000 / 128 gives 70 and 129 rows,
    // while the width of 7 is already below 128 and stays.
    const Case sizes[] = {
        {100, 100, 100, 100, 100, 100},  // nothing to reduce
        {437, 291, 128, 128, 146, 146},  // factors 3 and 2, partial last blocks
        {16384, 3, 32, 32, 64, 3},       // at most 256 to a block
        {7, 9000, 128, 128, 7, 129},     // each side on its own
    };
    for (const Case& c : sizes) {
        winlayer::RowReducer r(c.width, c.height, c.wantWidth, c.wantHeight);
        EXPECT_EQ(r.ReducedWidth(), c.reducedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(r.ReducedHeight(), c.reducedHeight) << c.width << "x" << c.height;
        // Reduces must be true as soon as one side shrinks, as for 7 x 9000, and false only when
        // both stay as they were.
        EXPECT_EQ(r.Reduces(), c.reducedWidth != c.width || c.reducedHeight != c.height);
    }
}
