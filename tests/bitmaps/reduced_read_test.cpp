// Reduced reads against other decoders of the same files, written at test
// time by cjpeg, ImageMagick and GraphicsMagick: a progressive JPEG read
// for a thumbnail, which may stop before its last scans, against djpeg at
// the same scale; PNG and TIFF rows read straight into the reduction
// against the whole-picture read reduced afterwards and against libtiff's
// RGBA read; truncated files still fail.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "image_fixtures.h"
#include "winlayer/image_codec.h"
#include "winlayer/image_reduce.h"

namespace {

using fixtures::Bytes;

std::string Shell(const std::string& command) {
    const int status = std::system((command + " 2>&1").c_str());
    return status == 0 ? "" : command + " failed with " + std::to_string(status);
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A colour picture with sharp edges (a photographed chessboard under a
// red to blue gradient) as PPM on standard output, for a pipe.
std::string ColourPicture(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    return "convert '" + std::string(ZT_EXAMPLES_DIR) + "/chessboard/left01.jpg' -colorspace sRGB -resize " + size +
           "! \\( -size " + size + " gradient:red-blue \\) -compose multiply -composite -type TrueColor ppm:-";
}

// The same with an alpha falling from opaque at the top to clear at the
// bottom, as ImageMagick's MIFF on standard output.
std::string ColourPictureWithAlpha(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    return ColourPicture(width, height) + " | convert ppm:- \\( -size " + size +
           " gradient:white-black \\) -alpha off -compose copy_opacity -composite miff:-";
}

// A binary PPM or PGM as 0xFFRRGGBB words.
bool ReadNetpbm(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char kind[3] = {};
    int maxValue = 0;
    const bool header = std::fscanf(f, "%2s %d %d %d", kind, &width, &height, &maxValue) == 4 && maxValue == 255 &&
                        (kind[1] == '5' || kind[1] == '6') && std::fgetc(f) != EOF;
    const int channels = kind[1] == '6' ? 3 : 1;
    std::vector<uint8_t> bytes(header ? size_t(width) * size_t(height) * size_t(channels) : 0);
    const bool read = header && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    if (!read) return false;
    pixels.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint8_t* p = &bytes[i * size_t(channels)];
        pixels[i] = channels == 3 ? 0xFF000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]
                                  : 0xFF000000u | uint32_t(p[0]) * 0x010101u;
    }
    return true;
}

winlayer::DecodedImage Decode(const Bytes& file, int want, std::string& message) {
    winlayer::DecodedImage image;
    winlayer::DecodeOptions options;
    options.wantWidth = options.wantHeight = want;
    message = winlayer::DecodeImage(file.data(), file.size(), image, options);
    return image;
}

struct JpegCase {
    const char* encoder;  // reads a PPM on standard input, writes the JPEG
    int width, height, want;
};

// Progressive files of every sampling cjpeg writes, ImageMagick's
// progressive files, and sequential ones, at 1/8 and at larger scales:
// each pixel as djpeg decodes it with the same settings.
TEST(ReducedJpeg, ProgressiveReadsMatchTheWholeDecodeAtTheirScale) {
    const JpegCase cases[] = {
        {"cjpeg -quality 85 -progressive", 517, 389, 32},  // 4:2:0
        {"cjpeg -quality 85 -progressive -sample 1x1", 517, 389, 32},
        {"cjpeg -quality 85 -progressive -sample 2x1", 301, 263, 32},
        {"cjpeg -quality 85 -progressive -grayscale", 333, 270, 32},
        {"cjpeg -quality 85 -progressive -grayscale", 333, 250, 32},    // 2/8,
        {"cjpeg -quality 85 -progressive", 517, 389, 100},              // 3/8
        {"cjpeg -quality 85 -progressive -sample 1x1", 1001, 267, 60},  // 2/8
        {"convert ppm:- -quality 80 -interlace Plane jpg:-", 437, 291, 32},
        {"convert ppm:- -quality 80 -interlace Plane -sampling-factor 1x1 jpg:-", 640, 480, 32},
        {"cjpeg -quality 85", 437, 291, 32},
        {"cjpeg -quality 85 -grayscale", 95, 47, 32},
    };
    const std::string path = fixtures::TempPath("reduced.jpg"), reference = fixtures::TempPath("reduced.pnm");
    for (const JpegCase& c : cases) {
        SCOPED_TRACE(std::string(c.encoder) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                     " want " + std::to_string(c.want));
        ASSERT_EQ(Shell(ColourPicture(c.width, c.height) + " | " + c.encoder + " > '" + path + "'"), "");
        std::string message;
        const winlayer::DecodedImage image = Decode(ReadBytes(path), c.want, message);
        ASSERT_EQ(message, "");
        ASSERT_EQ(image.fileWidth, c.width);
        const int eighths = int(image.coveredWidth * 8 / c.width + 0.5);
        ASSERT_LT(eighths, 8);
        ASSERT_EQ(Shell("djpeg -scale " + std::to_string(eighths) + "/8 -dct fast -nosmooth '" + path + "' > '" +
                        reference + "'"),
                  "");
        int width = 0, height = 0;
        std::vector<uint32_t> expected;
        ASSERT_TRUE(ReadNetpbm(reference, width, height, expected));
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        EXPECT_EQ(image.pixels, expected);
    }
    std::remove(path.c_str());
    std::remove(reference.c_str());
}

// Offsets of a JPEG's start-of-scan markers, and its length as the last.
std::vector<size_t> ScanStarts(const Bytes& file) {
    std::vector<size_t> starts;
    for (size_t i = 2; i + 1 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xDA) starts.push_back(i);
    starts.push_back(file.size());
    return starts;
}

// cjpeg's progression for colour without subsampling: the DC coefficients
// are complete after the seventh of ten scans. A thumbnail needs nothing
// after that, so a file cut later still gives the exact thumbnail, while
// the whole picture fails; a file cut before fails either way.
TEST(ReducedJpeg, TruncatedProgressiveFilesFailWhereTheirThumbnailIsIncomplete) {
    const std::string path = fixtures::TempPath("truncated.jpg");
    ASSERT_EQ(Shell(ColourPicture(517, 389) + " | cjpeg -quality 85 -progressive -sample 1x1 > '" + path + "'"), "");
    const Bytes whole = ReadBytes(path);
    std::remove(path.c_str());
    const std::vector<size_t> starts = ScanStarts(whole);
    ASSERT_EQ(starts.size(), 11u);
    std::string message;
    const winlayer::DecodedImage exact = Decode(whole, 32, message);
    ASSERT_EQ(message, "");

    struct Case {
        int scan;  // cut in the middle of this scan (1 is the first)
        bool thumbnail;
    };
    const Case cases[] = {{1, false}, {6, false}, {7, false}, {8, true}, {10, true}};
    const std::string truncated = "the JPEG data ends early (the file is truncated)";
    for (const Case& c : cases) {
        SCOPED_TRACE("cut in scan " + std::to_string(c.scan));
        const size_t from = starts[size_t(c.scan - 1)], to = starts[size_t(c.scan)];
        const Bytes cut(whole.begin(), whole.begin() + long(from + (to - from) / 2));
        const winlayer::DecodedImage image = Decode(cut, 32, message);
        if (c.thumbnail) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(image.pixels, exact.pixels);
        } else {
            EXPECT_EQ(message, truncated);
            EXPECT_TRUE(image.pixels.empty());
        }
        Decode(cut, 0, message);
        EXPECT_EQ(message, truncated);
    }
}

// The thumbnail read and the whole picture reduced afterwards give the
// same pixels.
void ExpectReducedReadMatchesWholeRead(const Bytes& file, int want) {
    std::string message;
    winlayer::DecodedImage whole = Decode(file, 0, message);
    ASSERT_EQ(message, "");
    const winlayer::DecodedImage reduced = Decode(file, want, message);
    ASSERT_EQ(message, "");
    winlayer::ReduceDecoded(whole, want, want);
    EXPECT_EQ(reduced.width, whole.width);
    EXPECT_EQ(reduced.height, whole.height);
    EXPECT_DOUBLE_EQ(reduced.coveredWidth, whole.coveredWidth);
    EXPECT_EQ(reduced.pixels, whole.pixels);
}

struct FileCase {
    const char* what;
    std::string command;  // writes the file to standard output
};

TEST(ReducedRead, PngRowsMatchTheWholePicture) {
    const std::string colour = ColourPicture(437, 291) + " | convert ppm:- ";
    const std::string alpha = ColourPictureWithAlpha(437, 291) + " | convert miff:- ";
    const FileCase cases[] = {
        {"colour", colour + "PNG24:-"},
        {"grey", colour + "-colorspace Gray PNG:-"},
        {"grey and alpha", alpha + "-colorspace Gray -define png:color-type=4 PNG:-"},
        {"colour and alpha", alpha + "PNG32:-"},
        {"palette", colour + "-colors 200 PNG8:-"},
        {"palette with transparency", alpha + "-colors 64 PNG8:-"},
        {"one bit", colour + "-monochrome PNG:-"},
        {"interlaced", colour + "-interlace PNG PNG24:-"},
        {"16 bits", colour + "-depth 16 PNG48:-"},
        {"16 bits with alpha", alpha + "-depth 16 PNG64:-"},
    };
    const std::string path = fixtures::TempPath("reduced.png");
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Shell(c.command + " > '" + path + "'"), "");
        ExpectReducedReadMatchesWholeRead(ReadBytes(path), 32);
    }
    std::remove(path.c_str());
}

// libtiff's RGBA read of the first directory, as 0xAARRGGBB words.
bool ReadTiffRgba(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels) {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (!tif) return false;
    uint32_t w = 0, h = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    pixels.assign(size_t(w) * h, 0);
    const bool read = TIFFReadRGBAImageOriented(tif, w, h, pixels.data(), ORIENTATION_TOPLEFT, 1);
    TIFFClose(tif);
    for (uint32_t& p : pixels) p = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    width = int(w);
    height = int(h);
    return read;
}

TEST(ReducedRead, TiffRowsMatchLibtiffsRgbaRead) {
    const std::string colour = ColourPicture(437, 291) + " | convert ppm:- ";
    const std::string alpha = ColourPictureWithAlpha(437, 291) + " | convert miff:- ";
    const FileCase cases[] = {
        {"colour", colour + "-compress None tif:-"},
        {"colour, LZW, rows per strip 7", colour + "-compress LZW -define tiff:rows-per-strip=7 tif:-"},
        {"colour, deflate", colour + "-compress Zip tif:-"},
        {"grey", colour + "-colorspace Gray -compress LZW tif:-"},
        {"colour and unassociated alpha", alpha + "-compress LZW tif:-"},
        {"colour and associated alpha", alpha + "-define tiff:alpha=associated tif:-"},
        {"grey and alpha", alpha + "-colorspace Gray tif:-"},
        {"tiled", colour + "-define tiff:tile-geometry=64x64 tif:-"},
        {"16 bits", colour + "-depth 16 tif:-"},
        {"palette", colour + "-colors 50 -type Palette tif:-"},
        {"planes apart", colour + "-interlace Plane tif:-"},
        {"bottom row first", colour + "-orient BottomLeft tif:-"},
        {"GraphicsMagick, LZW", ColourPicture(437, 291) + " | gm convert ppm:- -compress LZW tif:-"},
    };
    const std::string path = fixtures::TempPath("reduced.tif");
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Shell(c.command + " > '" + path + "'"), "");
        int width = 0, height = 0;
        std::vector<uint32_t> expected;
        ASSERT_TRUE(ReadTiffRgba(path, width, height, expected));
        const Bytes file = ReadBytes(path);
        std::string message;
        const winlayer::DecodedImage whole = Decode(file, 0, message);
        ASSERT_EQ(message, "");
        EXPECT_EQ(whole.width, width);
        EXPECT_EQ(whole.height, height);
        EXPECT_EQ(whole.pixels, expected);
        ExpectReducedReadMatchesWholeRead(file, 32);
        // A file cut short fails, whole or reduced.
        const Bytes cut(file.begin(), file.begin() + long(file.size() * 2 / 3));
        Decode(cut, 32, message);
        EXPECT_NE(message, "");
    }
    std::remove(path.c_str());
}

TEST(ReducedRead, GifWithTransparencyMatchesTheWholePicture) {
    const std::string path = fixtures::TempPath("reduced.gif");
    ASSERT_EQ(Shell(ColourPictureWithAlpha(437, 291) + " | convert miff:- -colors 64 gif:- > '" + path + "'"), "");
    const Bytes file = ReadBytes(path);
    std::remove(path.c_str());
    std::string message;
    const winlayer::DecodedImage whole = Decode(file, 0, message);
    ASSERT_EQ(message, "");
    size_t clear = 0;
    for (uint32_t p : whole.pixels) clear += p == 0;
    EXPECT_GT(clear, whole.pixels.size() / 20);  // the bottom rows are transparent
    ExpectReducedReadMatchesWholeRead(file, 32);
}

}  // namespace
