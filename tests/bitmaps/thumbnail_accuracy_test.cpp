// Thumbnails as the browser makes them (load, then a resizing copy into a
// 32 x 32 bitmap) against an exact area average of the full decode, on
// files that GraphicsMagick and libjpeg-turbo's cjpeg write at test time:
// every format, odd sizes, portrait and landscape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "image_fixtures.h"
#include "winlayer/image_codec.h"
#include "zhost/viewport/bitmap_manager.h"
#include "zhost/viewport/host_bitmap.h"

namespace {

constexpr int SIDE = 32;

// The exact area average: each thumbnail pixel the mean of the part of the
// picture it covers, each source pixel weighted by the part of it inside,
// in double precision. Separable, so one axis's weights serve every row.
struct Share {
    int to;
    double weight;
};

std::vector<std::vector<Share>> Shares(int sourceSize, int size) {
    std::vector<std::vector<Share>> shares{size_t(sourceSize)};
    const double scale = double(size) / sourceSize;  // thumbnail units per source pixel
    for (int s = 0; s < sourceSize; ++s) {
        const double a = s * scale, b = (s + 1) * scale;
        for (int d = int(a); d < size && d < b; ++d) {
            const double cover = std::min(b, double(d + 1)) - std::max(a, double(d));
            if (cover > 0) shares[size_t(s)].push_back({d, cover});
        }
    }
    return shares;
}

std::vector<double> AreaAverage(const winlayer::DecodedImage& image) {
    const auto across = Shares(image.width, SIDE), down = Shares(image.height, SIDE);
    std::vector<double> sum(size_t(SIDE) * SIDE * 3, 0.0), row(size_t(SIDE) * 3);
    for (int y = 0; y < image.height; ++y) {
        std::fill(row.begin(), row.end(), 0.0);
        const uint32_t* src = image.pixels.data() + size_t(y) * image.width;
        for (int x = 0; x < image.width; ++x)
            for (const Share& s : across[size_t(x)])
                for (int c = 0; c < 3; ++c)
                    row[size_t(s.to) * 3 + c] += s.weight * double((src[x] >> (16 - 8 * c)) & 255);
        for (const Share& s : down[size_t(y)])
            for (size_t i = 0; i < row.size(); ++i) sum[size_t(s.to) * SIDE * 3 + i] += s.weight * row[i];
    }
    return sum;  // the weights of each thumbnail pixel sum to 1
}

std::string Run(const std::string& command) {
    const int status = std::system((command + " 2>&1").c_str());
    return status == 0 ? "" : command + " failed with " + std::to_string(status);
}

// The shared source picture: a photograph of a chessboard, whose sharp
// edges show at once any shift between a reduced decode and the resize.
std::string SourcePicture() { return std::string(ZT_EXAMPLES_DIR) + "/chessboard/left01.jpg"; }

// Writes the picture at width x height in the format the extension names,
// with GraphicsMagick, or with cjpeg for ".cjpeg.jpg".
std::string MakeFile(const std::string& path, int width, int height, const std::string& kind) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "!";
    const std::string from = "gm convert '" + SourcePicture() + "' -resize " + size + " ";
    if (kind == "cjpeg") return Run(from + "ppm:- | cjpeg -quality 90 > '" + path + "'");
    if (kind == "cjpeg-progressive")
        return Run(from + "ppm:- | cjpeg -quality 90 -progressive -sample 1x1 > '" + path + "'");
    if (kind == "cjpeg-progressive-420") return Run(from + "ppm:- | cjpeg -quality 90 -progressive > '" + path + "'");
    if (kind == "gif") return Run(from + "-colors 256 '" + path + "'");
    if (kind == "tiff") return Run(from + "-compress LZW '" + path + "'");
    // Other layouts of the same picture, which some readers take apart.
    const struct {
        const char* kind;
        const char* options;
    } layouts[] = {
        {"png-palette", "-colors 64 -type Palette"},
        {"png-interlaced", "-interlace Line"},
        {"png-16", "-depth 16 -type TrueColor"},
        {"gif-transparent", "-colors 64 -transparent '#404040' -fuzz 20%"},
        {"tiff-alpha", "-matte -type TrueColorMatte -compress LZW"},
        {"tiff-tiled", "-define tiff:tile-geometry=64x64"},
        {"tiff-grey", "-type Grayscale"},
    };
    for (const auto& layout : layouts)
        if (kind == layout.kind) return Run(from + layout.options + " '" + path + "'");
    return Run(from + "'" + path + "'");
}

struct Difference {
    double mean = 0;  // over every channel of every pixel
    double largest = 0;
};

Difference Compare(const std::vector<double>& expected, const std::vector<uint32_t>& thumbnail) {
    Difference d;
    for (size_t i = 0; i < size_t(SIDE) * SIDE; ++i)
        for (int c = 0; c < 3; ++c) {
            const double e = std::abs(expected[i * 3 + size_t(c)] - double((thumbnail[i] >> (16 - 8 * c)) & 255));
            d.mean += e;
            d.largest = std::max(d.largest, e);
        }
    d.mean /= double(SIDE * SIDE * 3);
    return d;
}

struct Case {
    const char* kind;  // how the file is written
    const char* extension;
    int width, height;
};

// Sides that are not multiples of 8 (nor of 16, the block of subsampled
// colour), around the reduced scales' steps, from one pixel to the largest
// JPEG of the browser's sets.
const Case cases[] = {
    {"cjpeg", ".jpg", 437, 291},
    {"cjpeg", ".jpg", 291, 437},
    {"cjpeg", ".jpg", 1, 1},
    {"cjpeg", ".jpg", 7, 5},
    {"cjpeg", ".jpg", 33, 31},
    {"cjpeg", ".jpg", 63, 65},
    {"cjpeg", ".jpg", 257, 129},
    {"cjpeg", ".jpg", 255, 17},
    {"cjpeg", ".jpg", 17, 601},
    {"cjpeg", ".jpg", 1001, 999},
    {"cjpeg", ".jpg", 4001, 2999},
    {"cjpeg", ".jpg", 8191, 45},
    {"cjpeg", ".jpg", 45, 8191},
    {"cjpeg", ".jpg", 8191, 8191},
    {"cjpeg-progressive", ".jpg", 517, 389},
    {"gm", ".jpg", 333, 250},
    {"gm", ".png", 437, 291},
    {"gm", ".png", 1, 1},
    {"gm", ".png", 31, 1003},
    {"gm", ".bmp", 437, 291},
    {"gm", ".bmp", 3, 5},
    {"gm", ".bmp", 2049, 1537},
    {"gm", ".tga", 437, 291},
    {"gm", ".tga", 33, 65},
    {"gif", ".gif", 437, 291},
    {"gif", ".gif", 65, 33},
    {"tiff", ".tif", 437, 291},
    {"tiff", ".tif", 1023, 33},
    {"gm", ".ras", 291, 437},
    {"cjpeg-progressive-420", ".jpg", 517, 389},
    {"png-palette", ".png", 437, 291},
    {"png-interlaced", ".png", 291, 437},
    {"png-16", ".png", 437, 291},
    {"gif-transparent", ".gif", 437, 291},
    {"tiff-alpha", ".tif", 437, 291},
    {"tiff-tiled", ".tif", 291, 437},
    {"tiff-grey", ".tif", 437, 291},
};

TEST(ThumbnailAccuracy, StaysNearTheAreaAverageOfTheFullDecode) {
    TheManager->SetSilentMode(true);
    for (const Case& c : cases) {
        const std::string what = std::string(c.kind) + " " + std::to_string(c.width) + "x" + std::to_string(c.height);
        SCOPED_TRACE(what);
        const std::string path = fixtures::TempPath("accuracy" + std::string(c.extension));
        ASSERT_EQ(MakeFile(path, c.width, c.height, c.kind), "");

        winlayer::DecodedImage full;
        ASSERT_EQ(winlayer::ReadImageFile(path, full), "");
        ASSERT_EQ(full.width, c.width);
        ASSERT_EQ(full.height, c.height);
        const std::vector<double> expected = AreaAverage(full);
        full = {};

        BitmapInfo info;
        info.SetName(path.c_str());
        std::unique_ptr<Bitmap> image(TheManager->Load(&info));
        ASSERT_TRUE(image);
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(info.height, c.height);
        BitmapInfo small;
        small.width = small.height = SIDE;
        std::unique_ptr<Bitmap> thumb(TheManager->Create(&small));
        ASSERT_TRUE(thumb->Storage()->Copy(image.get(), STORAGE_COPY_RESIZE));
        auto* host = static_cast<zhost::HostBitmap*>(thumb.get());
        ASSERT_EQ(host->PixelData().size(), size_t(SIDE) * SIDE);

        const Difference d = Compare(expected, host->PixelData());
        EXPECT_LE(d.mean, 1.0) << "largest " << d.largest;
        EXPECT_LE(d.largest, 12.0) << "mean " << d.mean;
        std::remove(path.c_str());
    }
}

}  // namespace
