// The bitmap manager: loads of every format (and of files that must fail),
// new bitmaps, the resizing copy, the packed DIB, writing and silent mode.
#include "zhost/viewport/bitmap_manager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <thread>

#include "host/tab.h"
#include "image_fixtures.h"
#include "winlayer/automation.h"
#include "winlayer/image_codec.h"
#include "winlayer/message_box.h"
#include "zhost/viewport/bitmap_resize.h"
#include "zhost/viewport/host_bitmap.h"

namespace {

using fixtures::Bytes;

// Answers an empty vector when the file cannot be opened, so a comparison with encoded bytes then
// fails instead of crashing.
Bytes ReadBytes(const std::string& path) {
    Bytes bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    uint8_t chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}

// The block from ToDib is released with zfree, not delete. unique_ptr does not call the deleter
// for a null pointer, so a failed ToDib needs no extra check.
struct FreeDib {
    void operator()(BITMAPINFOHEADER* dib) const { zfree(dib); }
};
using DibPtr = std::unique_ptr<BITMAPINFOHEADER, FreeDib>;

// The record of message boxes and the silent mode outlive a single test, so SetUp resets both
// before the counts below can mean anything. Files whose paths are in written are removed
// afterwards, even when an assertion has left the test early.
class BitmapManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearMessageBoxesShown();
        TheManager->SetSilentMode(false);
    }
    void TearDown() override {
        for (const std::string& path : written) std::remove(path.c_str());
    }
    // Writes a fixture file and answers its path.
    std::string Fixture(const std::string& name, const Bytes& bytes) {
        std::string path = fixtures::TempPath(name);
        fixtures::WriteFile(path, bytes);
        written.push_back(path);
        return path;
    }
    // The caller owns the bitmap and keeps info, where it can read the size and type that the load
    // has filled in. A failed load gives an empty pointer.
    std::unique_ptr<Bitmap> Load(const std::string& path, BitmapInfo& info) {
        info.SetName(path.c_str());
        return std::unique_ptr<Bitmap>(TheManager->Load(&info));
    }
    std::vector<std::string> written;
};

TEST_F(BitmapManagerTest, EveryFormatLoadsWithItsSizeAndTrueColourType) {
    for (const fixtures::Maker& m : fixtures::AllMakers()) {
        SCOPED_TRACE(m.name);
        BitmapInfo info;
        // Cleared first, so that the type checked below must have been set by the load.
        info.type = 0;
        std::unique_ptr<Bitmap> bitmap = Load(Fixture(std::string("valid") + m.extension, m.make(40, 24)), info);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->Width(), 40);
        EXPECT_EQ(bitmap->Height(), 24);
        EXPECT_EQ(info.width, 40);
        EXPECT_EQ(info.height, 24);
        EXPECT_EQ(info.type, BITMAP_TRUE_COLOUR);
        EXPECT_EQ(bitmap->Type(), BITMAP_TRUE_COLOUR);
    }
    EXPECT_TRUE(MessageBoxesShown().empty());
}

// Each bad file of each format fails its load with a message box that
// names the file, and no bitmap.
TEST_F(BitmapManagerTest, DamagedFilesFailTheLoadAndSayWhichFile) {
    // Each damage edits the encoded bytes in place. It is given the format because the place of
    // the width and height in the header depends on it; the lambdas capture nothing and so convert
    // to plain function pointers.
    struct Damage {
        const char* what;
        void (*apply)(winlayer::ImageFormat, Bytes&);
    };
    const Damage damages[] = {
        {"truncated", [](winlayer::ImageFormat, Bytes& b) { b.resize(b.size() / 2); }},
        {"empty", [](winlayer::ImageFormat, Bytes& b) { b.clear(); }},
        {"huge header", [](winlayer::ImageFormat f, Bytes& b) { fixtures::ClaimSize(f, b, 30000, 30000); }},
        {"zero size", [](winlayer::ImageFormat f, Bytes& b) { fixtures::ClaimSize(f, b, 0, 0); }},
        {"corrupt",
         [](winlayer::ImageFormat, Bytes& b) {
             // The value depends on the position, so runs of equal bytes are broken up too. At
             // index 0 a PNG's first byte 0x89 becomes 0xBF, which already spoils the signature.
             for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(b[i] * 7 + i);
         }},
    };
    for (const fixtures::Maker& m : fixtures::AllMakers()) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(m.name) + " " + d.what);
            Bytes file = m.make(40, 24);
            d.apply(m.format, file);
            const std::string path = Fixture(std::string("bad-") + d.what + m.extension, file);
            // The record is emptied for each damaged file, since exactly one box is expected per
            // load.
            ClearMessageBoxesShown();
            BitmapInfo info;
            EXPECT_FALSE(Load(path, info));
            std::vector<MessageBoxRecord> boxes = MessageBoxesShown();
            ASSERT_EQ(boxes.size(), 1u);
            // Searching backwards from position 0 can match only at the very start, so this tests
            // that the message begins with the path.
            EXPECT_EQ(boxes[0].text.rfind(path + ": ", 0), 0u) << boxes[0].text;
            EXPECT_EQ(zhost::LastBitmapLoadError(), boxes[0].text);
        }
    }
}

// A file's bytes already in memory load as the file itself does, of every
// format: the same size and, once the whole picture is asked for (a JPEG
// read at a smaller scale first, decoded again from the kept bytes), the
// same pixels; damaged bytes fail as the file does, naming the name given.
TEST_F(BitmapManagerTest, BytesInMemoryLoadAsTheirFileDoes) {
    // Gives the header and the pixel rows as one block for comparison. ToDib needs the picture at
    // full size, so calling it also brings about the second decode of a picture that was loaded
    // reduced.
    auto dibBytes = [](Bitmap* b) {
        DibPtr dib(b->ToDib());
        const uint8_t* p = reinterpret_cast<const uint8_t*>(dib.get());
        return dib ? Bytes(p, p + sizeof(BITMAPINFOHEADER) + dib->biSizeImage) : Bytes{};
    };
    for (const fixtures::Maker& m : fixtures::AllMakers()) {
        // A side of 40 gives 40 x 30, small enough to be decoded whole. A side of 1100 gives 1100
        // x 825, which is first decoded reduced and again in full for the DIB.
        for (int side : {40, 1100}) {
            SCOPED_TRACE(std::string(m.name) + " " + std::to_string(side));
            const Bytes file = m.make(side, side * 3 / 4);
            const std::string name = std::string("memory") + m.extension;
            BitmapInfo fromFile, fromMemory;
            std::unique_ptr<Bitmap> loaded = Load(Fixture(name, file), fromFile);
            ASSERT_TRUE(loaded);
            fromMemory.SetName(name.c_str());
            std::unique_ptr<Bitmap> held(TheManager->LoadFromMemory(&fromMemory, file.data(), file.size()));
            ASSERT_TRUE(held);
            EXPECT_EQ(fromMemory.width, fromFile.width);
            EXPECT_EQ(fromMemory.height, fromFile.height);
            EXPECT_EQ(fromMemory.type, BITMAP_TRUE_COLOUR);
            Bytes expected = dibBytes(loaded.get());
            // Without this check two failed conversions would both give empty bytes and compare as
            // equal.
            ASSERT_FALSE(expected.empty());
            EXPECT_TRUE(expected == dibBytes(held.get()));
        }
        SCOPED_TRACE(m.name);
        Bytes half = m.make(40, 24);
        half.resize(half.size() / 2);
        // Nothing is written under this path. The bytes come from the buffer, and the name has to
        // turn up at the start of the message.
        const std::string name = std::string("C:\\pictures\\half") + m.extension;
        BitmapInfo info;
        info.SetName(name.c_str());
        ClearMessageBoxesShown();
        EXPECT_EQ(TheManager->LoadFromMemory(&info, half.data(), half.size()), nullptr);
        std::vector<MessageBoxRecord> boxes = MessageBoxesShown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.rfind(name + ": ", 0), 0u) << boxes[0].text;
        // An empty buffer and a null one must both fail. In silent mode they add no box, so the
        // count below is still the one from the halved file.
        TheManager->SetSilentMode(true);
        EXPECT_EQ(TheManager->LoadFromMemory(&info, half.data(), 0), nullptr);
        EXPECT_EQ(TheManager->LoadFromMemory(&info, nullptr, 0), nullptr);
        TheManager->SetSilentMode(false);
        EXPECT_EQ(MessageBoxesShown().size(), 1u);
    }
    // The bytes are a good PNG in both calls, so the refusal comes from the missing name or the
    // missing info alone.
    BitmapInfo unnamed;
    const Bytes png = fixtures::MakePng(4, 4);
    EXPECT_EQ(TheManager->LoadFromMemory(&unnamed, png.data(), png.size()), nullptr);
    EXPECT_EQ(TheManager->LoadFromMemory(nullptr, png.data(), png.size()), nullptr);
}

// Encoding into memory gives the bytes Write puts in the file, in the
// format the name's extension asks for.
TEST_F(BitmapManagerTest, WritingToMemoryGivesTheBytesOfTheFile) {
    BitmapInfo info;
    std::unique_ptr<Bitmap> image = Load(Fixture("encode.png", fixtures::MakePng(37, 21)), info);
    ASSERT_TRUE(image);
    for (const char* name : {"out.bmp", "out.png", "out.tga"}) {
        SCOPED_TRACE(name);
        const std::string path = fixtures::TempPath(name);
        written.push_back(path);
        BitmapInfo out;
        out.SetName(path.c_str());
        // Write needs an output opened before it. WriteToMemory is called after Close, so it does
        // not depend on an open output and uses the info only for its name.
        ASSERT_TRUE(image->OpenOutput(&out));
        ASSERT_TRUE(image->Write(&out, BITMAP_SINGLE_FRAME));
        image->Close(&out);
        // Filled beforehand to show that the encoder replaces the contents instead of appending to
        // them.
        Bytes bytes{1, 2, 3};
        ASSERT_TRUE(image->WriteToMemory(&out, bytes));
        EXPECT_TRUE(bytes == ReadBytes(path));
        // Of these three names only the .bmp one gives a BMP; the .tga name is encoded as PNG,
        // just like .png.
        const bool bmp = std::string(name).ends_with(".bmp");
        EXPECT_EQ(winlayer::SniffImageFormat(bytes.data(), bytes.size()),
                  bmp ? winlayer::ImageFormat::Bmp : winlayer::ImageFormat::Png);
    }
    // With no name there is no extension to choose a format by. The call fails and also clears the
    // vector, so old bytes cannot be taken for a result.
    Bytes bytes{1, 2, 3};
    BitmapInfo unnamed;
    EXPECT_FALSE(image->WriteToMemory(&unnamed, bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(BitmapManagerTest, ListedExtensionsNoLibraryReadsFailCleanly) {
    // The content is the same 600 bytes under each name, and no extension may lead to a bitmap.
    for (const char* extension : {".avi", ".yuv", ".rla", ".txt"}) {
        SCOPED_TRACE(extension);
        BitmapInfo info;
        EXPECT_FALSE(Load(Fixture(std::string("other") + extension, Bytes(600, 0x41)), info));
    }
    BitmapInfo unnamed;
    EXPECT_EQ(TheManager->Load(&unnamed), nullptr);
    EXPECT_EQ(TheManager->Load(nullptr), nullptr);
}

TEST_F(BitmapManagerTest, SilentModeShowsNothingAndAnswersThePreviousMode) {
    // The answer is the mode before the call: false here, as SetUp left it, and true at the end of
    // the test.
    EXPECT_FALSE(TheManager->SetSilentMode(true));
    EXPECT_TRUE(TheManager->SilentMode());
    BitmapInfo info;
    EXPECT_FALSE(Load(Fixture("silent.png", Bytes{1, 2, 3}), info));
    EXPECT_TRUE(MessageBoxesShown().empty());
    // Silent mode holds back only the box. The error text is still recorded, so a caller can ask
    // for the reason afterwards.
    EXPECT_NE(zhost::LastBitmapLoadError(), "");
    EXPECT_TRUE(TheManager->SetSilentMode(false));
}

TEST_F(BitmapManagerTest, SilentModeBelongsToTheThreadThatSetIt) {
    const std::string bad = Fixture("thread.png", Bytes{1, 2, 3});
    // Both start as the opposite of what is expected, so a worker that never assigned them would
    // fail the test.
    bool workerLoaded = true, workerSilent = false;
    std::thread worker([&] {
        TheManager->SetSilentMode(true);
        BitmapInfo info;
        info.SetName(bad.c_str());
        std::unique_ptr<Bitmap> bitmap(TheManager->Load(&info));
        workerLoaded = bitmap != nullptr;
        workerSilent = TheManager->SilentMode();
    });
    // The join has to come before the results are read: it ends the worker's writes and makes them
    // visible to this thread.
    worker.join();
    EXPECT_FALSE(workerLoaded);
    EXPECT_TRUE(workerSilent);
    EXPECT_TRUE(MessageBoxesShown().empty());
    // This thread was never silenced.
    EXPECT_FALSE(TheManager->SilentMode());
    // The same bad file now shows a box on this thread. The count of 1 is this load's alone, since
    // the worker's failure left none.
    BitmapInfo info;
    EXPECT_FALSE(Load(bad, info));
    EXPECT_EQ(MessageBoxesShown().size(), 1u);
}

TEST_F(BitmapManagerTest, CreateRefusesSizesAndTypesItCannotHold) {
    struct Case {
        int width, height, type;
        bool made;
    };
    // One bad side is enough for a refusal: 0, -1 and 16385 are each paired with a valid side. The
    // last case has a good size and fails for its type alone.
    const Case cases[] = {
        {32, 32, BITMAP_TRUE_COLOUR, true},  {1, 1, BITMAP_TRUE_COLOUR, true},      {0, 32, BITMAP_TRUE_COLOUR, false},
        {32, -1, BITMAP_TRUE_COLOUR, false}, {16385, 1, BITMAP_TRUE_COLOUR, false}, {32, 32, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " type " + std::to_string(c.type));
        BitmapInfo info;
        info.width = c.width;
        info.height = c.height;
        info.type = c.type;
        std::unique_ptr<Bitmap> bitmap(TheManager->Create(&info));
        EXPECT_EQ(bitmap != nullptr, c.made);
    }
}

TEST(ResizeBox, EachPixelIsTheMeanOfTheAreaItCovers) {
    struct Case {
        const char* what;
        std::vector<uint32_t> source;
        int sw, sh, w, h;
        std::vector<uint32_t> expected;
    };
    // Pixels are written as 0xAARRGGBB. From three to two, each result covers one and a half
    // source pixels: the first is (0 + 0x5A / 2) / 1.5 = 30, or 0x1E, and the second is (0x5A / 2
    // + 0xB4) / 1.5 = 150, or 0x96. The alpha case averages 0 and 255 to 127.5, which is rounded
    // up to 0x80.
    const Case cases[] = {
        {"2 x 2 blocks to one pixel each",
         {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF},
         4,
         2,
         2,
         1,
         {0xFF000000, 0xFFFFFFFF}},
        {"three to two weighs two thirds and one third",
         {0xFF000000, 0xFF5A5A5A, 0xFFB4B4B4},
         3,
         1,
         2,
         1,
         {0xFF1E1E1E, 0xFF969696}},
        {"alpha averages too", {0x00000000, 0xFF000000}, 2, 1, 1, 1, {0x80000000}},
        {"one to many repeats", {0xFF102030}, 1, 1, 2, 2, {0xFF102030, 0xFF102030, 0xFF102030, 0xFF102030}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zhost::ResizeBox(c.source.data(), c.sw, c.sh, c.w, c.h), c.expected);
    }
    EXPECT_TRUE(zhost::ResizeBox(nullptr, 1, 1, 2, 2).empty());
}

TEST_F(BitmapManagerTest, ResizingCopyMakesAThumbnailOfTheWholeImage) {
    // Left half red, right half blue.
    const int w = 128, h = 64;
    // Three bytes a pixel in the order red, green, blue, so offset 0 sets red in the left half and
    // offset 2 sets blue in the right.
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rgb[(size_t(y) * w + x) * 3 + (x < w / 2 ? 0 : 2)] = 255;
    for (const char* extension : {".png", ".jpg"}) {
        SCOPED_TRACE(extension);
        Bytes file;
        if (std::string(extension) == ".png")
            ASSERT_EQ(winlayer::EncodePng(rgb.data(), w, h, file), "");
        else
            file = fixtures::MakeJpeg(w, h);  // the pattern; only its size matters here
        BitmapInfo info;
        std::unique_ptr<Bitmap> image = Load(Fixture(std::string("thumb") + extension, file), info);
        ASSERT_TRUE(image);
        BitmapInfo small;
        small.width = small.height = 32;
        std::unique_ptr<Bitmap> thumb(TheManager->Create(&small));
        ASSERT_TRUE(thumb);
        // The copy stretches each axis on its own and does not keep the proportions: 128 x 64
        // fills all of 32 x 32, each result pixel covering 4 x 2 of the source. The colour edge at
        // column 64 falls exactly between result columns 15 and 16, so no pixel mixes red and
        // blue.
        ASSERT_TRUE(thumb->Storage()->Copy(image.get(), STORAGE_COPY_RESIZE));
        EXPECT_EQ(thumb->Width(), 32);
        EXPECT_EQ(image->Width(), w);  // the source keeps its size
        auto* host = static_cast<zhost::HostBitmap*>(thumb.get());
        ASSERT_TRUE(host->Pixels(32, 32));
        ASSERT_EQ(host->PixelData().size(), 32u * 32u);
        if (std::string(extension) == ".png") {
            // Indices 0 and 31 are the two ends of the top row, opaque red and opaque blue.
            EXPECT_EQ(host->PixelData()[0], 0xFFFF0000u);
            EXPECT_EQ(host->PixelData()[31], 0xFF0000FFu);
        }
    }
    BitmapInfo small;
    small.width = small.height = 4;
    // The copy has to refuse a missing source, the bitmap's own storage as its source, and an
    // operation number it does not know.
    std::unique_ptr<Bitmap> thumb(TheManager->Create(&small));
    EXPECT_FALSE(thumb->Storage()->Copy(nullptr, STORAGE_COPY_RESIZE));
    EXPECT_FALSE(thumb->Storage()->Copy(thumb.get(), STORAGE_COPY_RESIZE));
    EXPECT_FALSE(thumb->Storage()->Copy(thumb.get(), 5));
}

TEST_F(BitmapManagerTest, LoadsDecodeOnlyAsLargeAsAThumbnailNeedsAndMoreWhenAUseNeedsIt) {
    // A JPEG at the DCT scale with 128 pixels of picture a side (four to
    // each of a thumbnail's 32), other formats reduced by whole factors.
    struct Case {
        const char* name;
        fixtures::Bytes (*make)(int, int);
        int width, height, loadedWidth, loadedHeight;
    };
    // The PNG sizes follow from dividing each side by 128, rounding down, with at least 1 as the
    // block size. For 437 x 291 that gives blocks of 3 x 2, and the sides become 437 / 3 and 291 /
    // 2, both rounded up to 146. The axes are reduced separately, so the decoded picture may have
    // other proportions than the file.
    const Case cases[] = {
        {"large.jpg", fixtures::MakeJpeg, 2048, 1536, 256, 192},  // 1/8
        {"small.jpg", fixtures::MakeJpeg, 256, 192, 192, 144},    // 6/8: 5/8 spans 120 rows
        {"large.png", fixtures::MakePng, 2048, 1536, 128, 128},   // blocks of 16 x 12
        {"odd.png", fixtures::MakePng, 437, 291, 146, 146},       // 3 x 2, the last ones partial
        {"small.png", fixtures::MakePng, 100, 60, 100, 60},       // whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapInfo info;
        std::unique_ptr<Bitmap> image = Load(Fixture(c.name, c.make(c.width, c.height)), info);
        ASSERT_TRUE(image);
        // The info and the bitmap report the size of the file's picture; only PixelWidth and
        // PixelHeight tell how much was decoded.
        EXPECT_EQ(info.width, c.width);
        EXPECT_EQ(image->Height(), c.height);
        auto* host = static_cast<zhost::HostBitmap*>(image.get());
        EXPECT_EQ(host->PixelWidth(), c.loadedWidth);
        EXPECT_EQ(host->PixelHeight(), c.loadedHeight);
        BitmapInfo small;
        small.width = small.height = 32;
        std::unique_ptr<Bitmap> thumb(TheManager->Create(&small));
        ASSERT_TRUE(thumb->Storage()->Copy(image.get(), STORAGE_COPY_RESIZE));
        EXPECT_EQ(host->PixelWidth(), c.loadedWidth);  // no second decode
        // The DIB has to hold the whole picture, so this call replaces the reduced pixels with a
        // full decode, as the two pixel sizes below show.
        DibPtr dib(image->ToDib());
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->biWidth, c.width);
        EXPECT_EQ(host->PixelWidth(), c.width);
        EXPECT_EQ(host->PixelHeight(), c.height);
        if (c.make == fixtures::MakePng) {
            const uint8_t* row = reinterpret_cast<const uint8_t*>(dib.get() + 1);
            // The second pixel of the top row starts at byte 3, stored as blue, green, red. Byte 3
            // is therefore the low byte of the pattern value, and byte 5 is bits 16 to 23.
            const uint32_t p = fixtures::PatternPixel(1, 0);
            EXPECT_EQ(row[3], uint8_t(p));  // the full picture again, pixel for pixel
            EXPECT_EQ(row[5], uint8_t(p >> 16));
        }
    }
}

TEST_F(BitmapManagerTest, ToDibIsAHeaderFollowedByPaddedTopDownRowsOfBlueGreenRed) {
    // 3 x 2: the top row red, green, blue; the bottom row white, black, grey.
    const uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
    Bytes file;
    ASSERT_EQ(winlayer::EncodePng(rgb, 3, 2, file), "");
    BitmapInfo info;
    std::unique_ptr<Bitmap> image = Load(Fixture("dib.png", file), info);
    ASSERT_TRUE(image);
    DibPtr dib(image->ToDib());
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->biSize, sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(dib->biWidth, 3);
    // In a DIB a negative height means that the first row in memory is the top one.
    EXPECT_EQ(dib->biHeight, -2);
    EXPECT_EQ(dib->biBitCount, 24);
    EXPECT_EQ(dib->biCompression, BI_RGB);
    EXPECT_EQ(dib->biSizeImage, 24u);  // 9 bytes a row, padded to 12
    const uint8_t* rows = reinterpret_cast<const uint8_t*>(dib.get() + 1);
    // The colours are swapped against the source: red, 255 0 0, is stored as 0 0 255. The first
    // row takes bytes 0 to 8, three bytes of padding follow, and the second row takes bytes 12 to
    // 20. The padding's value is not checked, and the last row's padding is left out of the array.
    const uint8_t expected[] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 128, 128, 128};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(rows[i], expected[i]) << i;  // then 3 bytes of padding
    for (size_t i = 12; i < 21; ++i) EXPECT_EQ(rows[i], expected[i]) << i;
}

TEST_F(BitmapManagerTest, WritingABmpNameGivesA24BitBmpOfOneFrame) {
    BitmapInfo small;
    small.width = 5;
    small.height = 3;
    std::unique_ptr<Bitmap> bitmap(TheManager->Create(&small));
    const std::string path = fixtures::TempPath("out.bmp");
    written.push_back(path);
    BitmapInfo out;
    out.SetName(path.c_str());
    EXPECT_FALSE(bitmap->Write(&out, BITMAP_SINGLE_FRAME));  // not open
    ASSERT_TRUE(bitmap->OpenOutput(&out));
    EXPECT_FALSE(bitmap->Write(&out, 7));  // one frame only
    ASSERT_TRUE(bitmap->Write(&out, BITMAP_SINGLE_FRAME));
    EXPECT_TRUE(bitmap->Close(&out));
    // The first Close has ended the output, so a second one has nothing to close and reports
    // failure.
    EXPECT_FALSE(bitmap->Close(&out));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(f);
    uint8_t header[30] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    EXPECT_EQ(header[0], 'B');
    EXPECT_EQ(header[1], 'M');
    // The BMP file header takes 14 bytes and the bit count lies 14 bytes into the info header
    // after it, so byte 28 is its low byte.
    EXPECT_EQ(header[28], 24);
    BitmapInfo back;
    std::unique_ptr<Bitmap> reread = Load(path, back);
    ASSERT_TRUE(reread);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    // A folder that does not exist: the write fails.
    BitmapInfo nowhere;
    nowhere.SetName((fixtures::TempPath("missing-folder") + "/x.bmp").c_str());
    // Opening succeeds even though the folder is missing; the failure appears only at Write, so
    // callers have to check that result as well.
    ASSERT_TRUE(bitmap->OpenOutput(&nowhere));
    EXPECT_FALSE(bitmap->Write(&nowhere, BITMAP_SINGLE_FRAME));
}

}  // namespace
