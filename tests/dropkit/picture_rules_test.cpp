// Each file's picture: prepared pictures in "thumb", the cache and its
// source check, unreadable files, pictures of other sizes, and both display
// depths.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "browser_fixture.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/path_hash.h"
#include "dropkit/thumbnail_cache.h"
#include "memory_limit.h"
#include "test_images.h"

namespace {

class Pictures : public BrowserFixture {
protected:
    // The colour (0xRRGGBB) in the middle of an item's picture.
    uint32_t MiddleColour(const std::string& itemText) {
        const Item* item = FindItem(itemText);
        EXPECT_NE(nullptr, item) << itemText;
        if (!item) return 0;
        std::vector<uint32_t> pixels = Picture(item->image);
        EXPECT_EQ(32u * 32u, pixels.size());
        return pixels.size() == 32 * 32 ? pixels[16 * 32 + 16] & 0xFFFFFF : 0;
    }
    void Build() {
        OpenPanel();
        WaitForWorker();
    }
};

// Within the 5-6-5 bits a channel of a 16-bit image list keeps.
void ExpectNear(uint32_t expected, uint32_t actual, const std::string& what) {
    for (int shift : {0, 8, 16}) {
        int a = int((expected >> shift) & 0xFF), b = int((actual >> shift) & 0xFF);
        EXPECT_LE(std::abs(a - b), 8) << what << std::hex << " expected " << expected << " got " << actual;
    }
}

TEST_F(Pictures, ThumbnailShowsTheImageAndIsCachedWithItsSource) {
    WriteFile("art/red.bmp", BmpBytes(64, 48, 0xC01010));
    WriteSettings({"C:\\art"});
    Build();
    ExpectNear(0xC01010, MiddleColour("red.bmp"), "new thumbnail");
    std::vector<std::string> cache = CacheFiles();
    ASSERT_EQ(std::vector<std::string>{CacheFileName("C:\\art\\red.bmp")}, cache);
    ClosePanel();
    Build();
    ExpectNear(0xC01010, MiddleColour("red.bmp"), "cached thumbnail");
    // The image is replaced by another of the same size: its picture is
    // made again and replaces the old one.
    ClosePanel();
    WriteFile("art/red.bmp", BmpBytes(64, 48, 0x1010C0));
    Build();
    ExpectNear(0x1010C0, MiddleColour("red.bmp"), "remade thumbnail");
    EXPECT_EQ(cache, CacheFiles());
    // And so when only its time changes (within the same second too).
    ClosePanel();
    WriteFile("art/red.bmp", BmpBytes(64, 48, 0x10C010));
    Build();
    ExpectNear(0x10C010, MiddleColour("red.bmp"), "remade again");
}

// A cache file of the earlier form (path, length, "DKSP") records no size
// or time, so its picture may be of the image before an edit: it is made
// again and replaced by one of the present form.
TEST_F(Pictures, CacheFilesOfTheOldFormAreMadeAgain) {
    const std::string path = "C:\\art\\red.bmp";
    const std::string cacheFile = "zentrax/cache/dropkit/cache/" + CacheFileName(path.c_str());
    WriteFile("art/red.bmp", BmpBytes(64, 48, 0xC01010));
    std::string length(4, '\0');
    length[0] = static_cast<char>(path.size());
    WriteFile(cacheFile, BmpBytes(32, 32, 0x10C010) + path + length + "DKSP");
    WriteSettings({"C:\\art"});
    Build();
    ExpectNear(0xC01010, MiddleColour("red.bmp"), "remade");
    std::string remade = drive.Read(cacheFile);
    EXPECT_EQ("DKS2", remade.substr(remade.size() - 4));
}

TEST_F(Pictures, CollidingPathsEachShowTheirOwnImage) {
    // ab and bZ hash alike: the second takes the hash's second name, never
    // stored over the first, never shown as the first.
    WriteFile("art/ab.bmp", BmpBytes(32, 32, 0xE00000));
    WriteFile("art/bZ.bmp", BmpBytes(32, 32, 0x0000E0));
    WriteSettings({"C:\\art"});
    for (int round = 0; round < 2; ++round) {
        Build();
        ExpectNear(0xE00000, MiddleColour("ab.bmp"), "ab");
        ExpectNear(0x0000E0, MiddleColour("bZ.bmp"), "bZ");
        EXPECT_EQ(2u, CacheFiles().size());
        ClosePanel();
    }
}

// Numbered photographs share hashes in long runs (about half of them).
// Every one is cached at the first opening; at the second none is made
// again: each cache file is still the very file stored the first time.
// (cache_slots_test runs 10 000 names through the cache alone.)
TEST_F(Pictures, NumberedPhotographsAreEachCachedOnce) {
    constexpr int COUNT = 1000;
    const std::string picture = BmpBytes(2, 2, 0x806040);
    for (int i = 0; i < COUNT; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "art/t%03d.bmp", i);
        WriteFile(name, picture);
    }
    WriteSettings({"C:\\art"});
    auto cacheFileIdentities = [this] {
        std::map<std::string, ino_t> files;
        for (const std::string& name : CacheFiles()) {
            struct stat st {};
            EXPECT_EQ(0, ::stat((drive.LinuxPath() + "/zentrax/cache/dropkit/cache/" + name).c_str(), &st));
            files[name] = st.st_ino;
        }
        return files;
    };
    Build();
    std::map<std::string, ino_t> first = cacheFileIdentities();
    EXPECT_EQ(size_t(COUNT), first.size());
    ClosePanel();
    Build();
    EXPECT_EQ(first, cacheFileIdentities());
    int shown = 0;
    for (const Item& item : Items())
        if (item.record) shown += item.image > TheDropTool().folderOpenIcon;
    EXPECT_EQ(COUNT, shown);
}

TEST_F(Pictures, PreparedPicturesComeFirst) {
    WriteFile("art/brick.bmp", BmpBytes(64, 64, 0x808080));
    WriteFile("art/thumb/brick.tga.bmp", BmpBytes(32, 32, 0x00FF00));
    WriteFile("art/stone.bmp", BmpBytes(64, 64, 0x808080));
    WriteFile("art/thumb/stone.png.bmp", BmpBytes(32, 32, 0x00FF00));
    WriteFile("art/thumb/stone.bmp", BmpBytes(32, 32, 0xFFFF00));
    WriteFile("art/car.ZTX", "scene");
    WriteFile("art/thumb/car.bmp", BmpBytes(32, 32, 0x00C0C0));
    WriteFile("art/van.ZTX", "scene");
    WriteFile("art/thumb/van.jpg", BmpBytes(32, 32, 0x00C0C0));
    WriteSettings({"C:\\art"});
    Build();
    ExpectNear(0x808080, MiddleColour("brick.bmp"), "brick.tga.bmp is not brick's");
    ExpectNear(0xFFFF00, MiddleColour("stone.bmp"), "stone's own prepared picture");
    ExpectNear(0x00C0C0, MiddleColour("car.ZTX"), "scene picture");
    EXPECT_EQ(TheDropTool().sceneIcon, FindItem("van.ZTX")->image);
    // Prepared pictures are not cached; brick's thumbnail is.
    EXPECT_EQ(std::vector<std::string>{CacheFileName("C:\\art\\brick.bmp")}, CacheFiles());
}

// Pictures that are not 32 x 32 are scaled; unreadable ones give an icon;
// an unreadable cache file is made again.
TEST_F(Pictures, OddAndUnreadablePicturesNeverStopTheTree) {
    WriteFile("art/big.bmp", BmpBytes(20, 20, 0x404040));
    WriteFile("art/thumb/big.bmp", TwoColourBmpBytes(100, 10, 0xFF0000, 0x0000FF));
    WriteFile("art/empty.bmp", "");
    WriteFile("art/cut.bmp", BmpBytes(64, 64, 0x123456).substr(0, 300));
    WriteFile("art/cached.bmp", BmpBytes(16, 16, 0x20A020));
    WriteFile("art/car.ZTX", "scene");
    WriteFile("art/thumb/car.bmp", "not a picture");
    WriteFile("zentrax/cache/dropkit/cache/" + CacheFileName("C:\\art\\cached.bmp"), "garbage");
    WriteSettings({"C:\\art"});
    Build();
    const DropTool& tool = TheDropTool();
    std::vector<uint32_t> big = Picture(FindItem("big.bmp")->image);
    ASSERT_EQ(32u * 32u, big.size());
    ExpectNear(0xFF0000, big[16 * 32 + 2] & 0xFFFFFF, "left half");
    ExpectNear(0x0000FF, big[16 * 32 + 29] & 0xFFFFFF, "right half");
    EXPECT_EQ(tool.questionIcon, FindItem("empty.bmp")->image);
    EXPECT_EQ(tool.questionIcon, FindItem("cut.bmp")->image);
    EXPECT_EQ(tool.sceneIcon, FindItem("car.ZTX")->image);
    ExpectNear(0x20A020, MiddleColour("cached.bmp"), "remade over a garbage cache file");
}

// A 3 KB cache file whose footer claims a 4 GB path, read by the worker
// under a memory limit a few hundred megabytes above what the process
// holds: the worker neither allocates for it nor ends the host; the
// picture is made again in its place. Runs in a child process, so the
// limit ends with it.
TEST_F(Pictures, DamagedCacheFileUnderAMemoryLimitIsMadeAgain) {
    const std::string path = "C:\\art\\red.bmp";
    const std::string cacheFile = "zentrax/cache/dropkit/cache/" + CacheFileName(path.c_str());
    WriteFile("art/red.bmp", BmpBytes(64, 48, 0xC01010));
    WriteFile(cacheFile, std::string(3000, 'B') + std::string(24, '\0') + std::string(4, '\xff') + "DKS2");
    WriteSettings({"C:\\art"});
    pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        if (!LimitMemoryToCurrentAnd(256u << 20)) _exit(2);
        Build();
        const Item* red = FindItem("red.bmp");
        _exit(red && red->image > TheDropTool().folderOpenIcon ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "the host died (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(0, WEXITSTATUS(status));
    std::string remade = drive.Read(cacheFile);
    EXPECT_EQ("DKS2", remade.substr(remade.size() - 4));
    EXPECT_EQ(3126u + path.size() + 28u, remade.size());
}

// The colour (0xRRGGBB) in the middle of an image's picture as the worker
// gets it; 0 for none.
uint32_t PictureMiddle(const char* path) {
    Bitmap* bitmap = ImagePictureBitmap(path);
    if (!bitmap) return 0;
    BITMAPINFOHEADER* dib = bitmap->ToDib();
    delete bitmap;
    if (!dib) return 0;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(dib + 1) + 16 * 96 + 16 * 3;
    uint32_t colour = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    zfree(dib);
    return colour;
}

// While a run lasts, a folder found without a thumb folder is not searched
// again and the cache folder is not asked for again, until a store fails;
// the next run sees the thumb folder that appeared meanwhile.
TEST_F(Pictures, ARunLearnsOnceWhatEachFileWouldAskAgain) {
    const std::string cache = "zentrax/cache/dropkit/cache";
    for (const char* name : {"a", "b", "c"}) WriteFile(std::string("art/") + name + ".bmp", BmpBytes(64, 48, 0xC01010));
    WriteSettings({"C:\\art"});
    Build();
    ClosePanel();
    ASSERT_EQ(3u, CacheFiles().size());
    {
        PictureRun run;
        ExpectNear(0xC01010, PictureMiddle("C:\\art\\a.bmp"), "cached");
        WriteFile("art/thumb/a.png", BmpBytes(32, 32, 0x10C010));
        WriteFile("art/thumb/b.png", BmpBytes(32, 32, 0x10C010));
        ExpectNear(0xC01010, PictureMiddle("C:\\art\\b.bmp"), "no thumb folder, as learned");
        // The cache folder goes: the first store fails, the next makes the
        // folder again.
        std::filesystem::remove_all(drive.LinuxPath() + "/" + cache);
        ExpectNear(0xC01010, PictureMiddle("C:\\art\\c.bmp"), "made, not stored");
        EXPECT_FALSE(Exists(cache));
        ExpectNear(0xC01010, PictureMiddle("C:\\art\\a.bmp"), "made and stored");
        EXPECT_EQ(std::vector<std::string>{CacheFileName("C:\\art\\a.bmp")}, CacheFiles());
    }
    ExpectNear(0x10C010, PictureMiddle("C:\\art\\b.bmp"), "the thumb folder, found by the next run");
    Build();
    ExpectNear(0x10C010, MiddleColour("a.bmp"), "prepared picture at the next opening");
    ExpectNear(0xC01010, MiddleColour("c.bmp"), "cached again");
    EXPECT_EQ(2u, CacheFiles().size());
}

TEST_F(Pictures, PaletteDisplayMapsThumbnailsOntoThePalette) {
    SetDisplayBitsPerPixel(8);
    WriteFile("art/odd.bmp", BmpBytes(32, 32, 0x3A7B5C));
    WriteSettings({"C:\\art"});
    Build();
    const Item* item = FindItem("odd.bmp");
    ASSERT_NE(nullptr, item);
    ASSERT_GT(item->image, TheDropTool().folderOpenIcon);
    uint32_t colour = MiddleColour("odd.bmp");
    COLORREF asRef = RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
    EXPECT_EQ(asRef, NearestPaletteColour(asRef));
    EXPECT_EQ(NearestPaletteColour(RGB(0x3A, 0x7B, 0x5C)), asRef);
}

TEST_F(Pictures, ClearingTheCacheDeletesOnlyItsBmpFiles) {
    const std::string cache = "zentrax/cache/dropkit/cache/";
    WriteFile(cache + "1bb3.bmp", "x");
    WriteFile(cache + "notes.txt", "x");
    WriteFile(cache + "deeper/2.bmp", "x");
    WriteFile("zentrax/elsewhere/3.bmp", "x");
    ClearCache(GetHostInterface());
    EXPECT_FALSE(Exists(cache + "1bb3.bmp"));
    EXPECT_TRUE(Exists(cache + "notes.txt"));
    EXPECT_TRUE(Exists(cache + "deeper/2.bmp"));
    EXPECT_TRUE(Exists("zentrax/elsewhere/3.bmp"));
}

}  // namespace
