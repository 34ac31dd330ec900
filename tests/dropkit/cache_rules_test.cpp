// The thumbnail cache's file rules: where pictures are looked for, the
// cache file's name and recorded source, and making the cache folder.
#include <gtest/gtest.h>

#include "dropkit/cache_entry.h"
#include "dropkit/cache_paths.h"
#include "dropkit/path_hash.h"
#include "temp_folder.h"

namespace {

TEST(CachePaths, CacheFileHasOneSeparator) {
    EXPECT_EQ("D:\\cache\\1bb3.bmp", CacheFilePath("D:\\cache\\", "abc"));
    EXPECT_EQ("D:\\cache\\1bb3.bmp", CacheFilePath("D:\\cache", "abc"));
}

TEST(CachePaths, PreparedPicturesSitInTheThumbFolder) {
    EXPECT_EQ("F\\thumb\\car.bmp", PreparedScenePicture("F\\car.ZTX"));
    EXPECT_EQ("C:\\a.b\\thumb\\x.y.bmp", PreparedScenePicture("C:\\a.b\\x.y.ztx"));
    EXPECT_EQ("C:\\art", FolderOf("C:\\art\\brick.jpg"));
    EXPECT_EQ("brick", StemOf("brick.jpg"));
    EXPECT_EQ("brick.jpg", StemOf("brick.jpg.bmp"));
    EXPECT_EQ("noext", StemOf("noext"));
}

TEST(CachePaths, PreparedImagePictureIsAnyExtensionOfTheStem) {
    TempFolder t;
    t.Write("art/brick.jpg", "x");
    t.Write("art/thumb/brick.jpg.bmp", "x");
    std::string brick = t.WindowsPath("art") + "\\brick.jpg";
    // brick.jpg.bmp has the stem brick.jpg, not brick.
    EXPECT_EQ("", FindPreparedImagePicture(brick));
    t.MakeFolder("art/thumb/brick.dir");
    EXPECT_EQ("", FindPreparedImagePicture(brick));
    t.Write("art/thumb/brick.png", "x");
    EXPECT_EQ(t.WindowsPath("art") + "\\thumb\\brick.png", FindPreparedImagePicture(brick));
    EXPECT_EQ("", FindPreparedImagePicture(t.WindowsPath("art") + "\\stone.jpg"));
}

TEST(CacheEntry, RecordedSourceTellsCollidingPathsApart) {
    TempFolder t;
    const char* ab = "C:\\art\\ab.jpg";
    const char* bZ = "C:\\art\\bZ.jpg";
    ASSERT_EQ(PathHash(ab), PathHash(bZ));
    std::string file = t.WindowsPath(CacheFileName(ab));
    t.Write(CacheFileName(ab), "BM picture bytes");
    EXPECT_EQ(CacheSource::UNKNOWN, CheckCacheSource(file, ab));
    ASSERT_TRUE(RecordCacheSource(file, ab));
    EXPECT_EQ(CacheSource::MATCHES, CheckCacheSource(file, ab));
    EXPECT_EQ(CacheSource::OTHER_PATH, CheckCacheSource(file, bZ));
    EXPECT_EQ(0u, t.Read(CacheFileName(ab)).find("BM picture bytes"));
}

// Footers that are cut, lie about their length or carry no mark read as
// no recorded source.
TEST(CacheEntry, DamagedFootersReadAsUnknown) {
    const std::string path = "C:\\art\\ab.jpg";
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than a footer", "DKSP"},
        {"length beyond the file", std::string("BM") + path + std::string("\xff\x00\x00\x00", 4) + "DKSP"},
        {"huge length", std::string("\xff\xff\xff\xff", 4) + "DKSP"},
        {"no mark", std::string("BM") + path + std::string("\x0d\x00\x00\x00", 4) + "DKSX"},
        {"cut path", std::string("BM") + path.substr(1) + std::string("\x0d\x00\x00\x00", 4) + "DKSP"},
    };
    for (const Case& c : cases) {
        TempFolder t;
        t.Write("1.bmp", c.bytes);
        EXPECT_NE(CacheSource::MATCHES, CheckCacheSource(t.WindowsPath("1.bmp"), path.c_str())) << c.what;
    }
    TempFolder t;
    EXPECT_EQ(CacheSource::UNKNOWN, CheckCacheSource(t.WindowsPath("missing.bmp"), path.c_str()));
}

TEST(CacheEntry, ScratchNameStillEndsInBmp) {
    std::string scratch = CacheScratchName("D:\\cache\\1bb3.bmp");
    EXPECT_EQ(0u, scratch.find("D:\\cache\\1bb3."));
    EXPECT_EQ(".bmp", scratch.substr(scratch.size() - 4));
    EXPECT_NE("D:\\cache\\1bb3.bmp", scratch);
}

TEST(EnsureFolder, MakesMissingFoldersAbove) {
    TempFolder t;
    EXPECT_TRUE(EnsureFolder(t.WindowsPath("a") + "\\b\\c"));
    EXPECT_TRUE(t.Exists("a/b/c"));
    EXPECT_TRUE(EnsureFolder(t.WindowsPath("a")));
    t.Write("file", "x");
    EXPECT_FALSE(EnsureFolder(t.WindowsPath("file") + "\\below"));
    EXPECT_FALSE(EnsureFolder("relative"));
}

}  // namespace
