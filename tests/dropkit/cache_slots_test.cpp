// Finding and storing an image's cache file among the names of its hash:
// colliding paths, changed images, damaged files and two writers that race
// for one free name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

#include "dropkit/cache_format.h"
#include "dropkit/cache_slots.h"
#include "dropkit/path_hash.h"
#include "temp_folder.h"

namespace {

class CacheSlots : public testing::Test {
protected:
    void SetUp() override {
        images.MakeFolder("art");
        // ab, bZ and cR hash alike, and so do the paths that end in them.
        for (const char* name : {"ab", "bZ", "cR"}) {
            paths.push_back(images.WindowsPath("art") + "\\" + name + ".jpg");
            images.Write(std::string("art/") + name + ".jpg", std::string("image ") + name);
        }
        ASSERT_EQ(PathHash(paths[0].c_str()), PathHash(paths[1].c_str()));
        ASSERT_EQ(PathHash(paths[0].c_str()), PathHash(paths[2].c_str()));
    }
    std::string Folder() const { return cache.WindowsPath(); }
    std::string Hash() const {
        std::string name = CacheFileName(paths[0].c_str());
        return name.substr(0, name.size() - 4);
    }
    // Stores "picture <text>" as the thumbnail.
    bool Store(const CacheLookup& miss, const std::string& path, const std::string& text) {
        std::string picture = "picture " + text + "|";
        return StoreInCache(miss, path.c_str(), std::vector<uint8_t>(picture.begin(), picture.end()));
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(cache.LinuxPath()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Picture(const CacheLookup& hit) const {
        std::string name = hit.file.substr(hit.file.rfind('\\') + 1);
        std::string bytes = cache.Read(name);
        return bytes.substr(0, bytes.find('|'));
    }

    TempFolder images, cache;
    std::vector<std::string> paths;
};

TEST_F(CacheSlots, CollidingPathsTakeTheNextNamesInOrder) {
    const std::string names[] = {Hash() + ".bmp", Hash() + "-1.bmp", Hash() + "-2.bmp"};
    for (int i = 0; i < 3; ++i) {
        CacheLookup look = LookUpCache(Folder(), paths[i].c_str());
        EXPECT_FALSE(look.hit);
        EXPECT_EQ(Folder() + "\\" + names[i], look.file);
        ASSERT_TRUE(Store(look, paths[i], std::to_string(i)));
    }
    EXPECT_EQ((std::vector<std::string>{names[1], names[2], names[0]}), Files());
    // Each finds its own, in any order of asking.
    for (int i : {2, 0, 1}) {
        CacheLookup look = LookUpCache(Folder(), paths[i].c_str());
        EXPECT_TRUE(look.hit) << i;
        EXPECT_EQ("picture " + std::to_string(i), Picture(look));
    }
}

TEST_F(CacheSlots, ChangedImageReplacesItsOwnNameOnly) {
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Store(LookUpCache(Folder(), paths[i].c_str()), paths[i], "old"));
    images.Write("art/ab.jpg", "image ab, edited");
    CacheLookup look = LookUpCache(Folder(), paths[0].c_str());
    EXPECT_FALSE(look.hit);
    EXPECT_EQ(Folder() + "\\" + Hash() + ".bmp", look.file);
    ASSERT_TRUE(Store(look, paths[0], "new"));
    EXPECT_EQ("picture new", Picture(LookUpCache(Folder(), paths[0].c_str())));
    EXPECT_TRUE(LookUpCache(Folder(), paths[1].c_str()).hit);
    EXPECT_EQ(2u, Files().size());
}

TEST_F(CacheSlots, DamagedOrUnreadableFilesAreMadeAgainInPlace) {
    cache.Write(Hash() + ".bmp", "garbage");
    CacheLookup look = LookUpCache(Folder(), paths[0].c_str());
    EXPECT_FALSE(look.hit);
    EXPECT_EQ(Folder() + "\\" + Hash() + ".bmp", look.file);
    ASSERT_TRUE(Store(look, paths[0], "made"));
    look = LookUpCache(Folder(), paths[0].c_str());
    ASSERT_TRUE(look.hit);
    // A hit whose picture will not load is replaced, not moved along.
    MarkUnreadable(look);
    ASSERT_TRUE(Store(look, paths[0], "again"));
    EXPECT_EQ("picture again", Picture(LookUpCache(Folder(), paths[0].c_str())));
    EXPECT_EQ(std::vector<std::string>{Hash() + ".bmp"}, Files());
}

// Two writers that both found the first name free: the second to store
// goes on to the next name instead of replacing the first's picture; two
// writers of the same image leave one file.
TEST_F(CacheSlots, WritersRacingForAFreeNameKeepBothPictures) {
    CacheLookup ab = LookUpCache(Folder(), paths[0].c_str());
    CacheLookup bZ = LookUpCache(Folder(), paths[1].c_str());
    CacheLookup abAgain = LookUpCache(Folder(), paths[0].c_str());
    ASSERT_EQ(ab.file, bZ.file);
    ASSERT_TRUE(Store(ab, paths[0], "ab"));
    ASSERT_TRUE(Store(bZ, paths[1], "bZ"));
    EXPECT_TRUE(Store(abAgain, paths[0], "ab twice"));
    EXPECT_EQ("picture ab", Picture(LookUpCache(Folder(), paths[0].c_str())));
    EXPECT_EQ("picture bZ", Picture(LookUpCache(Folder(), paths[1].c_str())));
    EXPECT_EQ((std::vector<std::string>{Hash() + "-1.bmp", Hash() + ".bmp"}), Files());
}

// 10 000 numbered photographs of one folder: about half share a hash with
// others, up to eight alike. Each is stored once and found again.
TEST_F(CacheSlots, NumberedPhotographsAreEachCachedOnce) {
    constexpr int COUNT = 10000;
    std::vector<std::string> numbered;
    std::set<uint32_t> hashes;
    for (int i = 0; i < COUNT; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "t%04d.jpg", i);
        images.Write(std::string("art/") + name, "image");
        numbered.push_back(images.WindowsPath("art") + "\\" + name);
        hashes.insert(PathHash(numbered.back().c_str()));
    }
    EXPECT_LT(hashes.size(), size_t(COUNT) * 6 / 10);
    for (const std::string& path : numbered) {
        CacheLookup look = LookUpCache(Folder(), path.c_str());
        ASSERT_FALSE(look.hit) << path;
        ASSERT_TRUE(Store(look, path, path)) << path;
    }
    EXPECT_EQ(size_t(COUNT), Files().size());
    for (const std::string& path : numbered) {
        CacheLookup look = LookUpCache(Folder(), path.c_str());
        ASSERT_TRUE(look.hit) << path;
        EXPECT_EQ("picture " + path, Picture(look));
    }
}

TEST_F(CacheSlots, WhatCannotBeCachedLeavesNoFile) {
    // Every name taken by other paths.
    for (int slot = 0; slot < cache_format::MAX_SLOTS; ++slot) {
        std::string name = SlotFileName(paths[0].c_str(), slot);
        cache.Write(name, "picture");
        ASSERT_TRUE(RecordCacheSource(cache.WindowsPath(name), ("other " + std::to_string(slot)).c_str(), {}));
    }
    CacheLookup full = LookUpCache(Folder(), paths[0].c_str());
    EXPECT_FALSE(full.hit);
    EXPECT_EQ("", full.file);
    EXPECT_FALSE(Store(full, paths[0], "x"));
    EXPECT_EQ(size_t(cache_format::MAX_SLOTS), Files().size());
    // An image that is gone, a picture that could not be encoded, and a
    // cache folder removed before the store.
    std::string gone = images.WindowsPath("art") + "\\gone.jpg";
    EXPECT_EQ("", LookUpCache(Folder(), gone.c_str()).file);
    TempFolder empty;
    empty.MakeFolder("cache");
    CacheLookup miss = LookUpCache(empty.WindowsPath("cache"), paths[0].c_str());
    ASSERT_FALSE(miss.file.empty());
    EXPECT_FALSE(StoreInCache(miss, paths[0].c_str(), {}));
    EXPECT_TRUE(std::filesystem::is_empty(empty.LinuxPath() + "/cache"));
    std::filesystem::remove(empty.LinuxPath() + "/cache");
    EXPECT_FALSE(Store(miss, paths[0], "x"));
    EXPECT_TRUE(std::filesystem::is_empty(empty.LinuxPath()));
}

}  // namespace
