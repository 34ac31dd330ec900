// The thumbnail cache's file rules: where pictures are looked for, the
// cache file's name and recorded source and stamp, and making the cache
// folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "dropkit/cache_entry.h"
#include "dropkit/cache_format.h"
#include "dropkit/cache_paths.h"
#include "dropkit/path_hash.h"
#include "memory_limit.h"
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

const SourceStamp STAMP{3157, 1767225600, 123456789};

// The footer of a cache file: path bytes, size, seconds, nanoseconds, the
// path's length and the mark (little endian).
std::string Footer(const std::string& path, const SourceStamp& s, uint32_t n, const char* mark = "DKS2") {
    std::string out = path;
    auto put = [&out](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
    };
    put(static_cast<uint64_t>(s.size), 8);
    put(static_cast<uint64_t>(s.modified), 8);
    put(static_cast<uint64_t>(s.modifiedNanoseconds), 4);
    put(n, 4);
    return out + mark;
}

TEST(CacheEntry, RecordTellsCollidingPathsAndChangedImagesApart) {
    TempFolder t;
    const char* ab = "C:\\art\\ab.jpg";
    const char* bZ = "C:\\art\\bZ.jpg";
    ASSERT_EQ(PathHash(ab), PathHash(bZ));
    std::string file = t.WindowsPath(CacheFileName(ab));
    t.Write(CacheFileName(ab), "BM picture bytes");
    EXPECT_EQ(CacheSource::UNKNOWN, CheckCacheSource(file, ab, STAMP));
    ASSERT_TRUE(RecordCacheSource(file, ab, STAMP));
    EXPECT_EQ(Footer(ab, STAMP, 13), t.Read(CacheFileName(ab)).substr(16));
    EXPECT_EQ(CacheSource::MATCHES, CheckCacheSource(file, ab, STAMP));
    EXPECT_EQ(CacheSource::OTHER_PATH, CheckCacheSource(file, bZ, STAMP));
    EXPECT_EQ(CacheSource::OTHER_PATH, CheckCacheSource(file, "C:\\art\\ab.jpeg", STAMP));
    // Any change of size or time, even within the same second, is stale.
    const SourceStamp changed[] = {
        {STAMP.size + 1, STAMP.modified, STAMP.modifiedNanoseconds},
        {STAMP.size, STAMP.modified + 1, STAMP.modifiedNanoseconds},
        {STAMP.size, STAMP.modified, STAMP.modifiedNanoseconds + 1},
        {STAMP.size, -STAMP.modified, STAMP.modifiedNanoseconds},
    };
    for (const SourceStamp& s : changed) EXPECT_EQ(CacheSource::STALE, CheckCacheSource(file, ab, s)) << s.size;
    EXPECT_EQ(0u, t.Read(CacheFileName(ab)).find("BM picture bytes"));
    EXPECT_EQ(CacheSource::ABSENT, CheckCacheSource(t.WindowsPath("missing.bmp"), ab, STAMP));
}

// Footers that are cut, lie about their length, carry no mark or are of
// the earlier form (path, length, "DKSP") are not believed.
TEST(CacheEntry, DamagedAndOldFootersReadAsUnknown) {
    const std::string path = "C:\\art\\ab.jpg";
    std::string whole = Footer(path, STAMP, 13);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than a footer", "DKS2"},
        {"footer without its first byte", "BM" + whole.substr(1 + path.size())},
        {"length beyond the file", "BM" + Footer(path, STAMP, 0xff)},
        {"huge length", Footer("", STAMP, 0xffffffff)},
        {"length past the limit", std::string(70000, 'x') + Footer("", STAMP, 69000)},
        {"no mark", "BM" + Footer(path, STAMP, 13, "DKSX")},
        {"old form", std::string("BM") + path + std::string("\x0d\x00\x00\x00", 4) + "DKSP"},
    };
    for (const Case& c : cases) {
        TempFolder t;
        t.Write("1.bmp", c.bytes);
        EXPECT_EQ(CacheSource::UNKNOWN, CheckCacheSource(t.WindowsPath("1.bmp"), path.c_str(), STAMP)) << c.what;
    }
    // A path cut short reads as another path's record.
    TempFolder t;
    t.Write("1.bmp", "BM" + Footer(path.substr(1), STAMP, 12));
    EXPECT_EQ(CacheSource::OTHER_PATH, CheckCacheSource(t.WindowsPath("1.bmp"), path.c_str(), STAMP));
}

// A cache file is read whole in one go: a hit hands back its bytes and
// where the picture before the record ends; names that hold no cache file
// of ours are absent or unknown, never a hit.
TEST(CacheEntry, ReadingTheWholeFileGivesThePictureBeforeTheRecord) {
    TempFolder t;
    const char* ab = "C:\\art\\ab.jpg";
    struct Case {
        const char* what;
        std::string picture;
    } pictures[] = {
        {"no picture", ""},
        {"a few bytes", "BM picture"},
        {"longer than the first read", std::string(20000, 'p')},
        {"just under the limit", std::string(cache_format::MAX_FILE_BYTES - Footer(ab, STAMP, 13).size() - 1, 'q')},
    };
    for (const Case& c : pictures) {
        SCOPED_TRACE(c.what);
        t.Write("1.bmp", c.picture + Footer(ab, STAMP, 13));
        std::vector<uint8_t> bytes{9};
        size_t pictureSize = 99;
        ASSERT_EQ(CacheSource::MATCHES, ReadCacheFile(t.WindowsPath("1.bmp"), ab, STAMP, bytes, pictureSize));
        EXPECT_EQ(c.picture.size() + Footer(ab, STAMP, 13).size(), bytes.size());
        ASSERT_EQ(c.picture.size(), pictureSize);
        EXPECT_EQ(c.picture, std::string(bytes.begin(), bytes.begin() + std::ptrdiff_t(pictureSize)));
        EXPECT_EQ(CacheSource::STALE, ReadCacheFile(t.WindowsPath("1.bmp"), ab, {}, bytes, pictureSize));
        EXPECT_EQ(c.picture.size(), pictureSize);
    }
    std::vector<uint8_t> bytes;
    size_t pictureSize = 0;
    // Longer than any cache file: not believed, whatever its record says.
    t.Write("long.bmp", std::string(cache_format::MAX_FILE_BYTES, 'x') + Footer(ab, STAMP, 13));
    EXPECT_EQ(CacheSource::UNKNOWN, ReadCacheFile(t.WindowsPath("long.bmp"), ab, STAMP, bytes, pictureSize));
    t.MakeFolder("folder.bmp");
    EXPECT_EQ(CacheSource::UNKNOWN, ReadCacheFile(t.WindowsPath("folder.bmp"), ab, STAMP, bytes, pictureSize));
    EXPECT_EQ(CacheSource::ABSENT, ReadCacheFile(t.WindowsPath("missing.bmp"), ab, STAMP, bytes, pictureSize));
    EXPECT_EQ(CacheSource::ABSENT, ReadCacheFile(t.WindowsPath("missing") + "\\1.bmp", ab, STAMP, bytes, pictureSize));
    EXPECT_TRUE(bytes.empty());
    // The record appended in memory is the one written to a file.
    std::vector<uint8_t> picture{'B', 'M'};
    ASSERT_TRUE(AppendCacheRecord(picture, ab, STAMP));
    EXPECT_EQ("BM" + Footer(ab, STAMP, 13), std::string(picture.begin(), picture.end()));
    std::vector<uint8_t> unchanged{'B', 'M'};
    EXPECT_FALSE(AppendCacheRecord(unchanged, std::string(cache_format::MAX_SOURCE_BYTES + 1, 'x').c_str(), STAMP));
    EXPECT_EQ(2u, unchanged.size());
}

// A 3 KB file whose footer claims a 4 GB path is read under a memory limit
// of a few hundred megabytes above what the process holds: the length is
// refused before anything is allocated. Runs in a child process, so the
// limit ends with it.
TEST(CacheEntry, HugeLengthTakesNoMemory) {
    TempFolder t;
    t.Write("1.bmp", std::string(3000, 'B') + Footer("", STAMP, 0xffffffff));
    std::string file = t.WindowsPath("1.bmp");
    pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        if (!LimitMemoryToCurrentAnd(256u << 20)) _exit(2);
        try {
            _exit(CheckCacheSource(file, "C:\\a.jpg", STAMP) == CacheSource::UNKNOWN ? 0 : 3);
        } catch (...) {
            _exit(4);
        }
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "the reader died (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(0, WEXITSTATUS(status));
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
