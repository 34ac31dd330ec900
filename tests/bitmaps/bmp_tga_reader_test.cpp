// The BMP and TGA readers that walk a file's own bytes, on files that
// GraphicsMagick and ImageMagick write at test time: each layout read by
// them gives, whole and reduced, the pixels GraphicsMagick's coder gives for
// the same file; the layouts they leave go to that coder; damaged files are
// messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "image_fixtures.h"
#include "winlayer/detail/image_readers.h"
#include "winlayer/image_codec.h"
#include "winlayer/image_reduce.h"

namespace {

using fixtures::Bytes;
using winlayer::DecodedImage;
using winlayer::DecodeOptions;
using winlayer::ImageFormat;

// Where our reading differs from the coder's on purpose.
enum class Expect {
    // The coder's picture stands as it is; Amend has no branch for this value and leaves the
    // pixels alone.
    SAME,
    // The coder ignores a TGA's right-to-left origin and shows the picture
    // mirrored.
    MIRRORED,
    // The coder reads alpha out of 24-bit BMP pixels when the header has an
    // alpha mask; 24 bits have none.
    OPAQUE,
    // The coder reads a true-colour TGA's colour map as its first pixels.
    MAP_SKIPPED,
};

// Rewrites applied to the tool's file before reading.
enum class Rewrite { NONE, BMP_TOP_DOWN, TGA_WITH_MAP };

// One file to make and read. The tool, a resized rose: picture, the options and the output become
// one shell command, so the options may carry their own shell quoting.
struct Case {
    const char* tool;  // the command that writes the file
    const char* options;
    const char* output;  // coder prefix and extension of the file written
    // Compared with whether ReadBmp or ReadTga returns a value at all. A layout marked false must
    // come back without one, and DecodeImage must still read the file.
    bool ours;           // read here, not by the fallback
    Expect expect = Expect::SAME;
    Rewrite rewrite = Rewrite::NONE;
};

// Alpha grows from left to right: at 301 pixels wide, column 0 gets 0 and column 300 gets 300/301,
// so a file holds many alpha values and not just clear and solid.
const char* const ALPHA = "-alpha set -channel A -fx 'i/w' +channel";

const Case cases[] = {
    {"gm convert", "", "BMP3:x.bmp", true},
    {"gm convert", "", "BMP2:x.bmp", true},
    {"gm convert", "", "x.bmp", true},
    {"gm convert", "", "BMP3:x.bmp", true, Expect::SAME, Rewrite::BMP_TOP_DOWN},
    {"gm convert", "-type palette -compress None", "x.bmp", true},
    {"gm convert", "-colors 14 -compress None", "x.bmp", true},
    {"gm convert", "-colors 2 -compress None", "x.bmp", true},
    {"gm convert", "-type truecolormatte", "x.bmp", true},
    {"gm convert", "-type palette", "x.bmp", false},  // run lengths
    {"convert", "", "BMP3:x.bmp", true},
    {"convert", "", "BMP2:x.bmp", true},
    {"convert", "", "x.bmp", true, Expect::OPAQUE},
    {"convert", "-define bmp:subtype=RGB565", "x.bmp", true},
    {"convert", "-define bmp:subtype=RGB555", "x.bmp", true},
    {"convert", ALPHA, "x.bmp", true},
    {"convert", "-type truecolormatte", "x.bmp", true},
    {"convert", "-type palette -compress None", "x.bmp", true},
    {"convert", "-type palette -compress None", "BMP2:x.bmp", true},
    {"convert", "-colors 14 -type palette -compress None", "x.bmp", true},
    {"convert", "-colors 2 -type palette -compress None", "x.bmp", true},
    {"convert", "-type grayscale -compress None", "x.bmp", true, Expect::OPAQUE},
    {"convert", "-type palette", "x.bmp", false},  // run lengths
    {"convert", "-alpha set -channel A -fx 'i/w' +channel -define bmp:subtype=ARGB1555", "x.bmp", false},
    // GraphicsMagick writes TGA without run lengths; ImageMagick's files have them.
    {"gm convert", "", "x.tga", true},
    {"gm convert", "-type palette", "x.tga", true},
    {"gm convert", "-type grayscale", "x.tga", true},
    {"gm convert", "-type truecolormatte", "x.tga", true},
    {"gm convert", "-flip", "x.tga", true},
    {"gm convert", "-flop", "x.tga", true},
    {"gm convert", "", "x.tga", true, Expect::MAP_SKIPPED, Rewrite::TGA_WITH_MAP},
    {"convert", "", "x.tga", true},
    {"convert", "-compress RLE", "x.tga", true},
    {"convert", ALPHA, "x.tga", true},
    {"convert", "-compress RLE -alpha set -channel A -fx 'i/w' +channel", "x.tga", true},
    {"convert", "-type palette", "x.tga", true},
    {"convert", "-type grayscale -compress RLE", "x.tga", true},
    {"convert", "-depth 5", "x.tga", true},
    {"convert", "-orient TopLeft", "x.tga", true},
    {"convert", "-orient BottomLeft -compress RLE", "x.tga", true},
    {"convert", "-orient TopRight", "x.tga", true, Expect::MIRRORED},
    {"convert", "-orient BottomRight -compress RLE", "x.tga", true, Expect::MIRRORED},
};

// Returns an empty string on success, so that a failed ASSERT_EQ against "" prints the command. On
// POSIX the number is a wait status: an exit code of 1 reads as 256.
std::string RunTool(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return status == 0 ? "" : command + " failed with " + std::to_string(status);
}

// A file that cannot be opened gives an empty result, not an error, so a missing output shows up
// only where the caller looks at the size or contents.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Put together byte by byte, so neither the host's byte order nor alignment matters. The casts
// come before the shifts because a byte shifted by 24 as an int could reach the sign bit. The
// caller must make sure that at + 3 lies inside the file.
uint32_t Le32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Overwrites four bytes in place, low byte first, and does not grow the file. Signed values are
// passed as uint32_t and keep their two's complement bits.
void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = uint8_t(v >> (8 * k));
}

// A bottom-up BMP with the 40-byte header as the same picture top down.
void RowsTopDown(Bytes& file) {
    // The header gives the pixel offset at byte 10, the width at 18, the height at 22 and the bits
    // per pixel at 28 and 29.
    const size_t at = Le32(file, 10);
    const int width = int(Le32(file, 18)), height = int(Le32(file, 22));
    // Rows are padded to whole 32-bit words: 301 pixels of 24 bits are 7224 bits, (7224 + 31) / 32
    // = 226 words, so 904 bytes for 903 bytes of pixels.
    const size_t stride = (size_t(width) * (file[28] | file[29] << 8) + 31) / 32 * 4;
    // The rows are copied out first, because writing them back in reverse order would overwrite
    // rows that are still to be read.
    Bytes rows(file.begin() + long(at), file.begin() + long(at + stride * size_t(height)));
    for (int i = 0; i < height; ++i)
        std::copy(rows.begin() + long(stride * size_t(i)), rows.begin() + long(stride * size_t(i + 1)),
                  file.begin() + long(at + stride * size_t(height - 1 - i)));
    // A negative height marks a BMP as top down. The 203 rows of the test picture become -203,
    // stored as 0xFFFFFF35.
    Put32(file, 22, uint32_t(-height));
}

// A true-colour TGA given a colour map of 10 entries it does not use.
void AddUnusedMap(Bytes& file) {
    // Only a file without a map can be given one; with a map already there, the insertion below
    // would leave two. On failure the file stays unchanged.
    ASSERT_EQ(file[1], 0);
    // Ten entries of three bytes. The values run from 0 to 203 in steps of 7 without wrapping, so
    // they are all different and would be noticed if they were taken for pixels.
    Bytes map(30);
    for (size_t i = 0; i < map.size(); ++i) map[i] = uint8_t(i * 7);
    // The map belongs after the 18-byte header and the identification field, whose length is in
    // byte 0, and before the pixels.
    file.insert(file.begin() + 18 + file[0], map.begin(), map.end());
    // The header must agree with the inserted bytes: a map is present, its length is 10 as a
    // 16-bit little-endian number, and each entry has 24 bits.
    file[1] = 1;
    file[5] = 10;
    file[6] = 0;
    file[7] = 24;
}

// The width and height are fatal checks because the loop indexes both pictures alike. The covered
// sizes are compared for exact equality, so both sides must arrive at them with the same rounding.
void ExpectSamePicture(const DecodedImage& got, const DecodedImage& want) {
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    EXPECT_EQ(got.fileWidth, want.fileWidth);
    EXPECT_EQ(got.coveredWidth, want.coveredWidth);
    EXPECT_EQ(got.coveredHeight, want.coveredHeight);
    size_t differ = 0, first = 0;
    // Counts the differing pixels and keeps the index of the first, so a wrong picture gives one
    // message and not thousands.
    for (size_t i = 0; i < got.pixels.size(); ++i)
        if (got.pixels[i] != want.pixels[i] && differ++ == 0) first = i;
    // The streamed part is evaluated only when the check fails, so pixels[first] is not touched
    // for equal pictures. The index is turned back into x and y by the width.
    EXPECT_EQ(differ, 0u) << "first at " << first % size_t(got.width) << "," << first / size_t(got.width) << ": "
                          << std::hex << got.pixels[first] << " against " << want.pixels[first];
}

// The coder's whole picture as our reading should give it.
void Amend(DecodedImage& image, Expect expect, const Bytes& file) {
    // Sets the alpha byte to 255 and keeps the colour. This has to happen before any reduction,
    // since the caller reduces the amended picture.
    if (expect == Expect::OPAQUE)
        for (uint32_t& p : image.pixels) p |= 0xFF000000u;
    if (expect == Expect::MIRRORED)
        for (int y = 0; y < image.height; ++y)
            std::reverse(image.pixels.begin() + long(y) * image.width,
                         image.pixels.begin() + long(y + 1) * image.width);
    if (expect == Expect::MAP_SKIPPED) {
        // Decoded again without the map, as the file would be without it.
        Bytes plain = file;
        // Undoes AddUnusedMap: the same 30 bytes after the identification field go, and the map's
        // type, length and entry size return to 0. Byte 6 is 0 already.
        plain.erase(plain.begin() + 18 + plain[0], plain.begin() + 18 + plain[0] + 30);
        plain[1] = plain[5] = plain[7] = 0;
        // Cleared first, so that nothing of the decode with the map is left in the expected
        // picture.
        image = {};
        ASSERT_EQ(winlayer::detail::ReadWithMagick(plain.data(), plain.size(), ImageFormat::Tga, {}, image), "");
    }
}

// For each case a tool writes the file, a rewrite may change it, and the coder's whole picture,
// amended, becomes the expected one. DecodeImage must then match that picture at three wanted
// sizes. The direct call to a reader only shows which side took the file.
TEST(BmpTgaReaders, GiveTheCodersPixelsWholeAndReduced) {
    for (const Case& c : cases) {
        const std::string output = c.output;
        const bool bmp = output.ends_with(".bmp");
        const std::string path = fixtures::TempPath(bmp ? "reader.bmp" : "reader.tga");
        // Without a colon, find gives npos, and npos + 1 wraps to 0, so the prefix is empty.
        // "BMP3:x.bmp" gives "BMP3:", which goes in front of the real path to choose the coder.
        const std::string prefix = output.substr(0, output.find(':') + 1);
        const std::string what = std::string(c.tool) + " " + c.options + " " + output;
        SCOPED_TRACE(what);
        // An odd size, reduced by whole factors that are not powers of two.
        ASSERT_EQ(RunTool(std::string(c.tool) + " rose: -resize 301x203! " + c.options + " '" + prefix + path + "'"),
                  "");
        Bytes file = ReadAll(path);
        std::remove(path.c_str());
        // Shows that the tool wrote more than a TGA header before the code below indexes into the
        // bytes.
        ASSERT_GT(file.size(), 18u);
        // Rewritten before anything is decoded, so the coder and our readers see the same bytes.
        if (c.rewrite == Rewrite::BMP_TOP_DOWN) RowsTopDown(file);
        if (c.rewrite == Rewrite::TGA_WITH_MAP) AddUnusedMap(file);
        const ImageFormat format = bmp ? ImageFormat::Bmp : ImageFormat::Tga;

        // Read once with default options, as the whole picture; each wanted size is reduced from a
        // copy of it further down.
        DecodedImage coder;
        ASSERT_EQ(winlayer::detail::ReadWithMagick(file.data(), file.size(), format, {}, coder), "");
        Amend(coder, c.expect, file);
        if (c.expect == Expect::MIRRORED) {
            // ImageMagick, turning the picture upright by its origin, agrees.
            const std::string raw = path + ".rgba";
            fixtures::WriteFile(path, file);
            ASSERT_EQ(RunTool("convert '" + path + "' -auto-orient -depth 8 'rgba:" + raw + "'"), "");
            const Bytes rgba = ReadAll(raw);
            std::remove(path.c_str());
            std::remove(raw.c_str());
            // Raw output has no header, just four bytes a pixel in the order R, G, B, A. The size
            // must match before the loop indexes it.
            ASSERT_EQ(rgba.size(), coder.pixels.size() * 4);
            for (size_t i = 0; i < coder.pixels.size(); ++i) {
                const uint32_t p = coder.pixels[i];
                // Reorders the bytes into the codec's word: alpha on top, then red, green and
                // blue.
                const uint32_t im = uint32_t(rgba[4 * i + 3]) << 24 | uint32_t(rgba[4 * i]) << 16 |
                                    uint32_t(rgba[4 * i + 1]) << 8 | rgba[4 * i + 2];
                ASSERT_EQ(p, im) << "at " << i;
            }
        }
        // 0 asks for the whole picture. At 32 the factors are 301 / 32 = 9 and 203 / 32 = 6, which
        // leave partial blocks at the right and bottom edges.
        for (int want : {0, 3, 32}) {
            SCOPED_TRACE("wanted " + std::to_string(want));
            DecodeOptions options;
            options.formatHint = format;
            options.wantWidth = options.wantHeight = want;
            DecodedImage direct;
            // Called directly because DecodeImage does not say who read the file: without this, a
            // layout dropped by our reader would still pass through the coder. A missing value
            // means the layout is left to the coder; a value holds the message.
            const auto mine = bmp ? winlayer::detail::ReadBmp(file.data(), file.size(), options, direct)
                                  : winlayer::detail::ReadTga(file.data(), file.size(), options, direct);
            EXPECT_EQ(mine.has_value(), c.ours);
            DecodedImage got;
            ASSERT_EQ(winlayer::DecodeImage(file.data(), file.size(), got, options), "");
            // A fresh copy for each wanted size, since ReduceDecoded works in place and would
            // otherwise reduce an already reduced picture.
            DecodedImage expected = coder;
            if (want > 0) winlayer::ReduceDecoded(expected, want, want);
            // Sizes that are still zero belong to a picture that was not reduced: it covers its
            // own width and height exactly.
            if (expected.fileWidth == 0) {
                expected.fileWidth = expected.width;
                expected.coveredWidth = expected.width;
                expected.coveredHeight = expected.height;
            }
            ExpectSamePicture(got, expected);
        }
    }
}

// Layouts written here byte by byte that the tools do not write: every
// 16-bit value, alpha bits or none.
Bytes Tga16(int bits, int descriptor) {
    Bytes file(18 + 256 * 256 * 2, 0);
    // Type 2 is true colour without run lengths.
    file[2] = 2;
    file[12] = 0;
    file[13] = 1;  // 256 wide
    file[14] = 0;
    file[15] = 1;  // 256 high
    file[16] = uint8_t(bits);
    file[17] = uint8_t(descriptor);
    // The counter is wider than 16 bits so that it can reach 65536 and end the loop.
    for (uint32_t v = 0; v < 65536; ++v) {
        file[18 + 2 * v] = uint8_t(v);
        file[19 + 2 * v] = uint8_t(v >> 8);
    }
    return file;
}

Bytes Bmp16(bool masked565) {
    // Pixels start at byte 54 with the plain header and at 66 when three 4-byte masks follow it.
    // Rows are 512 bytes, a multiple of four, so they need no padding.
    const size_t at = 14 + 40 + (masked565 ? 12 : 0);
    Bytes file(at + 256 * 256 * 2, 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, uint32_t(file.size()));
    Put32(file, 10, uint32_t(at));
    Put32(file, 14, 40);
    Put32(file, 18, 256);
    Put32(file, 22, 256);
    file[26] = 1;
    file[28] = 16;
    if (masked565) {
        // Compression 3 says that masks follow the header: five bits of red, six of green, five of
        // blue. Left at 0, 16 bits mean 5-5-5.
        Put32(file, 30, 3);
        Put32(file, 54, 0xF800);
        Put32(file, 58, 0x7E0);
        Put32(file, 62, 0x1F);
    }
    for (uint32_t v = 0; v < 65536; ++v) {
        file[at + 2 * v] = uint8_t(v);
        file[at + 1 + 2 * v] = uint8_t(v >> 8);
    }
    return file;
}

TEST(BmpTgaReaders, EverySixteenBitValueScalesAsTheCoderScalesIt) {
    struct Made {
        const char* name;
        ImageFormat format;
        Bytes file;
    };
    const Made made[] = {
        {"TGA 16 bits, no alpha", ImageFormat::Tga, Tga16(16, 0x20)},
        {"TGA 16 bits, one alpha bit", ImageFormat::Tga, Tga16(16, 0x21)},
        {"TGA 15 bits, bottom up", ImageFormat::Tga, Tga16(15, 0x00)},
        {"BMP 5-5-5", ImageFormat::Bmp, Bmp16(false)},
        {"BMP 5-6-5", ImageFormat::Bmp, Bmp16(true)},
    };
    for (const Made& m : made) {
        SCOPED_TRACE(m.name);
        DecodedImage coder, got;
        ASSERT_EQ(winlayer::detail::ReadWithMagick(m.file.data(), m.file.size(), m.format, {}, coder), "");
        DecodeOptions options;
        options.formatHint = m.format;
        DecodedImage direct;
        const auto mine = m.format == ImageFormat::Bmp
                              ? winlayer::detail::ReadBmp(m.file.data(), m.file.size(), options, direct)
                              : winlayer::detail::ReadTga(m.file.data(), m.file.size(), options, direct);
        // Without this check a reader that declined the file would go unnoticed, and the coder
        // would be compared with itself.
        ASSERT_TRUE(mine.has_value());
        ASSERT_EQ(winlayer::DecodeImage(m.file.data(), m.file.size(), got, options), "");
        // ReadWithMagick's result is completed by hand as a whole picture, to match the sizes that
        // DecodeImage fills in.
        coder.fileWidth = coder.width;
        coder.coveredWidth = coder.width;
        coder.coveredHeight = coder.height;
        ExpectSamePicture(got, coder);
    }
}

// Damage to files of the layouts read here: a message, no picture.
TEST(BmpTgaReaders, DamagedFilesAreMessages) {
    const std::string bmpPath = fixtures::TempPath("damaged.bmp"), tgaPath = fixtures::TempPath("damaged.tga");
    // Compression is turned off because run-length BMPs go to the coder, and this test is about
    // our own readers' messages.
    ASSERT_EQ(RunTool("gm convert rose: -colors 14 -compress None '" + bmpPath + "'"), "");
    ASSERT_EQ(RunTool("convert rose: -compress RLE '" + tgaPath + "'"), "");
    const Bytes bmp = ReadAll(bmpPath), tga = ReadAll(tgaPath);
    std::remove(bmpPath.c_str());
    std::remove(tgaPath.c_str());
    // The damages below write to fixed offsets that fit these layouts only, so a tool that chose
    // another layout must stop the test here.
    ASSERT_EQ(bmp[28], 4);  // a 4-bit palette
    ASSERT_EQ(tga[2], 10);  // run lengths

    struct Damage {
        const char* what;
        bool bmp;
        void (*apply)(Bytes&);
    };
    // Each entry breaks a fresh copy in one place. For the BMP, 30 bytes end inside the 54 bytes
    // of headers and 60 end six bytes into the palette; byte 46 holds the number of palette
    // colours, and 1 leaves the pixels pointing past it. For the TGA, 17 is one byte short of the
    // header.
    const Damage damages[] = {
        {"cut inside the header", true, [](Bytes& f) { f.resize(30); }},
        {"cut inside the palette", true, [](Bytes& f) { f.resize(60); }},
        {"cut before the pixels", true, [](Bytes& f) { f.resize(Le32(f, 10)); }},
        {"cut inside the pixels", true, [](Bytes& f) { f.pop_back(); }},
        {"pixels past the end", true, [](Bytes& f) { Put32(f, 10, uint32_t(f.size() + 10)); }},
        {"a palette too short for its pixels", true, [](Bytes& f) { Put32(f, 46, 1); }},
        {"cut inside the header", false, [](Bytes& f) { f.resize(17); }},
        {"cut inside a packet", false, [](Bytes& f) { f.resize(f.size() / 2); }},
        {"cut after a packet's head", false, [](Bytes& f) { f.resize(18 + 1); }},
        {"a colour map past the end", false,
         [](Bytes& f) {
             // Claims 65535 entries of three bytes, 196605 bytes of map, far more than a file of
             // the small rose: picture holds.
             f[1] = 1;
             f[5] = f[6] = 0xFF;
             f[7] = 24;
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(std::string(d.bmp ? "BMP " : "TGA ") + d.what);
        Bytes file = d.bmp ? bmp : tga;
        d.apply(file);
        for (int want : {0, 32}) {
            DecodeOptions options;
            options.formatHint = d.bmp ? ImageFormat::Bmp : ImageFormat::Tga;
            options.wantWidth = options.wantHeight = want;
            DecodedImage image;
            const auto mine = d.bmp ? winlayer::detail::ReadBmp(file.data(), file.size(), options, image)
                                    : winlayer::detail::ReadTga(file.data(), file.size(), options, image);
            // A value must come back: a damaged file of a known layout is answered here with a
            // message and not handed to the coder as a layout left alone.
            ASSERT_TRUE(mine.has_value());
            EXPECT_NE(*mine, "");
            DecodedImage decoded;
            EXPECT_NE(winlayer::DecodeImage(file.data(), file.size(), decoded, options), "");
            EXPECT_TRUE(decoded.pixels.empty());
        }
    }
}

}  // namespace

namespace {

// Packed rows sum as the same pixels given as words do, whatever the
// layout, width (around the sixteen-byte steps), factors and row order.
TEST(RowReducer, PackedRowsGiveTheSumsOfWordRows) {
    // Two reducers take the same rows, one as packed bytes and one as words, and must finish with
    // equal pictures. This checks that they agree; the means themselves are checked by the other
    // RowReducer test.
    struct Shape {
        int width, height, want;
    };
    // Widths 1 and 5 stay below a step of sixteen, 17 goes one past it, and 257 ends one past a
    // multiple of it, so the leftover pixels at a row's end are tried too.
    const Shape shapes[] = {{1, 1, 1}, {5, 3, 2}, {17, 9, 4}, {301, 203, 32}, {300, 7, 3}, {257, 256, 1}};
    const winlayer::PackedPixels layouts[] = {winlayer::PackedPixels::Bgr, winlayer::PackedPixels::Bgrx,
                                              winlayer::PackedPixels::Bgra};
    for (const Shape& s : shapes)
        for (winlayer::PackedPixels layout : layouts)
            for (bool bottomUp : {false, true}) {
                SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " layout " +
                             std::to_string(int(layout)) + (bottomUp ? " bottom up" : " top down"));
                const int stride = layout == winlayer::PackedPixels::Bgr ? 3 : 4;
                winlayer::RowReducer packed(s.width, s.height, s.want, s.want);
                winlayer::RowReducer words(s.width, s.height, s.want, s.want);
                std::vector<uint8_t> bytes(size_t(s.width) * size_t(stride));
                std::vector<uint32_t> row(size_t(s.width));
                for (int i = 0; i < s.height; ++i) {
                    // Only the order of arrival changes; y still names the row's place in the
                    // picture, so the result must not depend on the order.
                    const int y = bottomUp ? s.height - 1 - i : i;
                    for (int x = 0; x < s.width; ++x) {
                        // Every byte's value, the largest too.
                        const uint32_t v = uint32_t(x * 7 + y * 13) * 2654435761u | (x == y ? 0xFFFFFFFFu : 0u);
                        // On a little-endian machine the low bytes come first, which gives B, G, R
                        // and then the fourth byte. With a stride of 3 the top byte is simply not
                        // copied.
                        std::memcpy(&bytes[size_t(x) * size_t(stride)], &v, size_t(stride));
                        // Only Bgra carries alpha. For Bgrx the packed row keeps a varying fourth
                        // byte while the word says 255, so a reducer that took that byte for alpha
                        // would differ.
                        row[size_t(x)] = layout == winlayer::PackedPixels::Bgra ? v : (v | 0xFF000000u);
                    }
                    packed.AddPackedRow(y, bytes.data(), layout);
                    words.AddRow(y, row.data());
                }
                DecodedImage a, b;
                packed.Finish(a);
                words.Finish(b);
                ExpectSamePicture(a, b);
            }
}

// A file too large for the buffer a thread keeps, between smaller ones:
// each reads as itself.
TEST(ImageFiles, LargeAndSmallFilesInTurnReadAsThemselves) {
    const std::string path = fixtures::TempPath("turns.bmp");
    // The sides go up and down so that a small file follows a large one; bytes or a length left
    // over from the larger file would give a wrong picture.
    for (int side : {40, 1700, 60, 1800, 30}) {
        SCOPED_TRACE(side);
        fixtures::WriteFile(path, fixtures::MakeBmp(side, side / 2 + 1));
        DecodedImage image;
        ASSERT_EQ(winlayer::ReadImageFile(path, image), "");
        ASSERT_EQ(image.width, side);
        ASSERT_EQ(image.height, side / 2 + 1);
        // The four corners are enough to show a shifted or stale picture. The last row is side / 2
        // because the height is side / 2 + 1: for 40 that is 21 rows, the last one 20. Alpha is
        // masked off.
        for (int y : {0, side / 2})
            for (int x : {0, side - 1})
                EXPECT_EQ(image.pixels[size_t(y) * size_t(side) + size_t(x)] & 0xFFFFFF,
                          fixtures::PatternPixel(x, y) & 0xFFFFFF);
    }
    std::remove(path.c_str());
}

// The smallest pictures the codec's own writer makes: a 40-byte header with
// no masks after it, so a one-pixel file is 58 bytes in all.
TEST(BmpTgaReaders, ReadsTheSmallestPicturesOfTheCodecsWriter) {
    // Rows of 3, 6 and 9 bytes are padded to 4, 8 and 12, so the files are 58, 62, 62 and 66 bytes
    // long.
    const struct { int width, height; } sizes[] = {{1, 1}, {2, 1}, {1, 2}, {3, 1}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        std::vector<uint8_t> rgb(size_t(s.width) * size_t(s.height) * 3);
        // At most nine bytes are needed, and they all differ even after wrapping: 40 * 8 + 7 = 327
        // becomes 71. Swapped channels or pixels therefore show.
        for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(40 * i + 7);
        std::vector<uint8_t> file;
        ASSERT_EQ(winlayer::EncodeBmp24(rgb.data(), s.width, s.height, file), "");
        DecodedImage image;
        ASSERT_EQ(winlayer::DecodeImage(file.data(), file.size(), image), "");
        ASSERT_EQ(image.width, s.width);
        ASSERT_EQ(image.height, s.height);
        EXPECT_EQ(winlayer::PackRgb(image), rgb);
    }
}

}  // namespace
