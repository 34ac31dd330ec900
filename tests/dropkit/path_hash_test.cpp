// PathHash and the cache file name.
#include <gtest/gtest.h>

#include "dropkit/path_hash.h"

namespace {

TEST(PathHash, RotatesAndAddsSignedBytes) {
    struct Case {
        const char* text;
        uint32_t hash;
    } cases[] = {
        {"", 0},
        {"a", 0x61},
        {"abc", 0x1bb3},
        // 0xE9 counts as -23: (0x61 << 3) - 23.
        {"a\xe9", 0x308u - 23},
        {"\xe9", 0xFFFFFFE9u},
        // Long enough for bits to leave at the top and come back at the
        // bottom.
        {"C:\\art\\ab.jpg", 0x8a271f25},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hash, PathHash(c.text)) << c.text;
}

TEST(PathHash, CacheFileIsLowerCaseHexWithoutLeadingZeros) {
    EXPECT_EQ("1bb3.bmp", CacheFileName("abc"));
    EXPECT_EQ("0.bmp", CacheFileName(""));
    EXPECT_EQ("ffffffe9.bmp", CacheFileName("\xe9"));
    // The two texts that the cache's source check tells apart.
    EXPECT_EQ(PathHash("C:\\art\\ab.jpg"), PathHash("C:\\art\\bZ.jpg"));
}

}  // namespace
