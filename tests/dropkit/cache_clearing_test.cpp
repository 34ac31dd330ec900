// Which files Clear Cache deletes: only the cache's own, in the folder in
// use, whatever else the user keeps there.
#include "dropkit/cache_clearing.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(CacheFileName, OnlyTheCachesOwnNamesHaveItsForm) {
    struct Case {
        const char* name;
        bool cache;
    };
    const Case cases[] = {
        {"1bb3.bmp", true},
        {"b42f9b54.bmp", true},
        {"B42F9B54.BMP", true},
        {"0badf00d.saving12.bmp", true},
        {"1bb3-1.bmp", true},
        {"1bb3-63.bmp", true},
        {"1bb3.saving4021-7.bmp", true},
        {"1bb3-2.saving4021-7.bmp", true},
        {"1bb3-.bmp", false},
        {"1bb3-x.bmp", false},
        {"1bb3.saving4021-.bmp", false},
        {"1bb3-1-2.bmp", false},
        {"photo.bmp", false},
        {"b42f9b54a.bmp", false},  // nine digits: no 32-bit hash
        {".bmp", false},
        {"cafe.bmp.txt", false},
        {"cafe.saving.bmp", false},
        {"cafe.savingx1.bmp", false},
        {"cafe bmp", false},
        {"cafe.bmpx", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.cache, IsCacheFileName(c.name)) << c.name;
    EXPECT_FALSE(IsCacheFileName(nullptr));
}

TEST(ClearCacheFolder, DeletesTheCacheFilesAndKeepsTheUsersAndDeeperOnes) {
    TempFolder folder;
    for (const char* name : {"1bb3.bmp", "0badf00d.saving12.bmp", "photo.bmp", "notes.txt", "deeper/2.bmp"})
        folder.Write(name, "x");
    folder.MakeFolder("abc.bmp");
    EXPECT_EQ(2, ClearCacheFolder(folder.WindowsPath()));
    EXPECT_FALSE(folder.Exists("1bb3.bmp"));
    EXPECT_FALSE(folder.Exists("0badf00d.saving12.bmp"));
    for (const char* kept : {"photo.bmp", "notes.txt", "deeper/2.bmp", "abc.bmp"})
        EXPECT_TRUE(folder.Exists(kept)) << kept;
    // With a trailing backslash, a missing folder, or none at all.
    folder.Write("ff.bmp", "x");
    EXPECT_EQ(1, ClearCacheFolder(folder.WindowsPath() + "\\"));
    EXPECT_EQ(0, ClearCacheFolder(folder.WindowsPath("gone")));
    EXPECT_EQ(0, ClearCacheFolder(""));
}

}  // namespace
