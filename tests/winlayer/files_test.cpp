// File search, status, folders, the current folder, file I/O and the path map.
#include "temp_folder.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace wltest;

namespace {

// Runs the Windows-style file calls on a small tree of real files and compares the results with
// what is on disk, then checks path conversion and a few string functions. The fixture builds the
// tree under root/C, which the tests address as drive C:, and Find runs a whole search from first
// match to closing. The path and string tests at the end do without the fixture; the path test
// sets up its own drive map and resets it.
class Files : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        // The names mix upper and lower case, no extension, two dots and a doubled extension,
        // which the search patterns below depend on. Each file holds one byte, the size that the
        // status test expects.
        for (const char* f : {"art/Z.tga", "art/y.ZTX", "art/readme.txt", "art/brick.jpg", "art/thumb/brick.png",
                              "art/thumb/brick.jpg.bmp", "art/noext", "art/noext.bmp", "art/a.b.tga"})
            WriteFile(root / "C" / f, "x");
        std::filesystem::create_directories(root / "C/art/sub");
    }
    std::vector<std::string> Find(const std::string& pattern, std::vector<DWORD>* attributes = nullptr) {
        std::vector<std::string> names;
        WIN32_FIND_DATAA data;
        HANDLE h = FindFirstFileA(pattern.c_str(), &data);
        if (h == INVALID_HANDLE_VALUE) return names;
        // The first match arrives with the opening call, so it is stored before FindNextFileA is
        // asked for more. Attributes are added in step with names, so equal indexes belong
        // together.
        do {
            names.push_back(data.cFileName);
            if (attributes) attributes->push_back(data.dwFileAttributes);
        } while (FindNextFileA(h, &data));
        // Tells a search that ran to its end from one that broke off with another error.
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
        EXPECT_TRUE(FindClose(h));
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(Files, SearchPatterns) {
    struct Case {
        const char* pattern;
        Names names;
    };
    // The order counts too: "y.ZTX" comes before "Z.tga", while plain byte order would put the
    // capital first. "*.*" and "noext.*" also match a name without a dot, and "?" stands for one
    // character, so "?.tga" leaves out "a.b.tga". Without a wildcard the folder itself is found,
    // not its content.
    const Case cases[] = {
        {"C:\\art\\*.*",
         {".", "..", "a.b.tga", "brick.jpg", "noext", "noext.bmp", "readme.txt", "sub", "thumb", "y.ZTX", "Z.tga"}},
        {"C:\\art\\*.bmp", {"noext.bmp"}},
        {"C:\\art\\*.TGA", {"a.b.tga", "Z.tga"}},
        {"C:\\art\\noext.*", {"noext", "noext.bmp"}},
        {"C:\\art\\thumb\\brick.*", {"brick.jpg.bmp", "brick.png"}},
        {"C:\\art\\?.tga", {"Z.tga"}},
        {"C:\\art", {"art"}},
        {"C:\\ART", {"art"}},  // names are found without regard to case
        {"C:\\art\\", {}},     // a trailing separator finds nothing
        {"C:\\art\\*.gif", {}},
        {"C:\\missing\\*.*", {}},
        {"C:/art/*.bmp", {"noext.bmp"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Find(c.pattern), c.names) << c.pattern;
    WIN32_FIND_DATAA data;
    // A missing folder and a folder without a match both give an invalid handle; only the error
    // code tells them apart.
    EXPECT_EQ(FindFirstFileA("C:\\missing\\*.*", &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(FindFirstFileA("C:\\art\\*.gif", &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(FindNextFileA(INVALID_HANDLE_VALUE, &data));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

TEST_F(Files, SearchGivesTheDirectoryAttribute) {
    std::vector<DWORD> attributes;
    Names names = Find("C:\\art\\*.*", &attributes);
    for (size_t i = 0; i < names.size(); ++i) {
        bool folder = names[i] == "." || names[i] == ".." || names[i] == "sub" || names[i] == "thumb";
        EXPECT_EQ((attributes[i] & FILE_ATTRIBUTE_DIRECTORY) != 0, folder) << names[i];
    }
}

TEST_F(Files, StatusFoldersAndDeletion) {
    EXPECT_EQ(GetFileAttributesA("C:\\art\\sub") & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    // INVALID_FILE_ATTRIBUTES has all bits set, so a file that was not found would fail this check
    // as well.
    EXPECT_EQ(GetFileAttributesA("C:\\art\\brick.jpg") & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(GetFileAttributesA("C:\\art\\none"), INVALID_FILE_ATTRIBUTES);
    WinStatInfo info;
    EXPECT_EQ(WinStat("C:\\art\\brick.jpg", &info), 0);
    EXPECT_FALSE(info.isDirectory);
    EXPECT_EQ(info.size, 1);
    EXPECT_EQ(WinStat("C:\\art\\none", &info), -1);
    EXPECT_TRUE(CreateDirectoryA("C:\\art\\new", nullptr));
    EXPECT_FALSE(CreateDirectoryA("C:\\art\\new", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // Only the last folder of a path is created; with "a" and "b" missing the call fails.
    EXPECT_FALSE(CreateDirectoryA("C:\\art\\a\\b\\c", nullptr));
    EXPECT_TRUE(DeleteFileA("C:\\art\\noext.bmp"));
    EXPECT_FALSE(DeleteFileA("C:\\art\\noext.bmp"));
    EXPECT_FALSE(DeleteFileA("C:\\art\\sub"));  // folders are not files
    EXPECT_TRUE(std::filesystem::exists(root / "C/art/sub"));
}

TEST_F(Files, CurrentFolderInWindowsForm) {
    // The current folder belongs to the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    char saved[4096];
    ASSERT_NE(::getcwd(saved, sizeof saved), nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\art\\sub"));
    char buffer[512];
    DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "C:\\art\\sub");
    // "C:\art\sub" has 10 characters, and success returns the length without the closing zero. The
    // call with 5 bytes returns 11, which counts it.
    EXPECT_EQ(n, 10u);
    EXPECT_EQ(GetCurrentDirectoryA(5, buffer), 11u);  // the size needed
    EXPECT_TRUE(SetCurrentDirectoryA(".."));
    GetCurrentDirectoryA(sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "C:\\art");
    EXPECT_EQ(GetFileAttributesA("brick.jpg") & FILE_ATTRIBUTE_DIRECTORY, 0u);  // relative names
    EXPECT_FALSE(SetCurrentDirectoryA("C:\\nowhere"));
    ASSERT_EQ(::chdir(saved), 0);
}

TEST_F(Files, FileIoReadsWritesSeeksAndSetsLength) {
    WriteFile(root / "C/f.tga", "0123456789");
    WinFile* f = WinFileOpen("C:\\f.tga", "r+b");
    ASSERT_NE(f, nullptr);
    char buf[8] = {};
    // Four back from the end of 10 bytes is position 6, so "6789" is read and the position ends at
    // 10. The buffer was zeroed, so the text is terminated.
    EXPECT_EQ(WinFileSeek(f, -4, WIN_SEEK_END), 0);
    EXPECT_EQ(WinFileRead(buf, 1, 4, f), 4u);
    EXPECT_STREQ(buf, "6789");
    EXPECT_EQ(WinFileTell(f), 10);
    EXPECT_EQ(WinFileSeek(f, 2, WIN_SEEK_SET), 0);
    EXPECT_EQ(WinFileWrite("ab", 1, 2, f), 2u);
    EXPECT_EQ(WinFileSeek(f, 0, WIN_SEEK_END), 0);
    EXPECT_EQ(WinFileWrite("XYZ", 1, 3, f), 3u);
    // "ab" at position 2 gave "01ab456789", and "XYZ" at the end made 13 bytes. Cutting to 12
    // drops the "Z".
    EXPECT_EQ(WinFileSetLength(f, 12), 0);
    EXPECT_EQ(WinFileClose(f), 0);
    EXPECT_EQ(ReadFile(root / "C/f.tga"), "01ab456789XY");
    EXPECT_EQ(WinFileOpen("C:\\missing.tga", "r+b"), nullptr);
    EXPECT_EQ(WinFileOpen("C:\\f.tga", "q"), nullptr);
    EXPECT_EQ(WinFileRead(buf, 1, 1, nullptr), 0u);
    EXPECT_EQ(WinFileClose(nullptr), -1);
    WinFile* r = WinFileOpen("C:\\f.tga", "rb");
    EXPECT_EQ(WinFileWrite("no", 1, 2, r), 0u);  // read only
    WinFileClose(r);
}

TEST(Paths, WindowsToLinuxAndBack) {
    SetDriveFolder('C', "/home/u/.zentrax/C");
    // The trailing slash is deliberate input: the joined path must not get a double one.
    SetDriveFolder('D', "/data/d/");
    SetNetworkFolder("/srv/net");
    struct Case {
        const char* windows;
        const char* linux;
    };
    // A drive letter counts in either case, Linux paths pass through with backslashes turned
    // round, and an unmapped drive gets a path that names its letter.
    const Case cases[] = {
        {"C:\\art\\brick.jpg", "/home/u/.zentrax/C/art/brick.jpg"},
        {"c:\\art", "/home/u/.zentrax/C/art"},
        {"C:\\", "/home/u/.zentrax/C/"},
        {"C:", "/home/u/.zentrax/C"},
        {"D:\\cache\\1bb3.bmp", "/data/d/cache/1bb3.bmp"},
        {"Z:\\tmp\\x", "/tmp/x"},
        {"\\\\server\\share\\maps", "/srv/net/server/share/maps"},
        {"/tmp/plain/x.bmp", "/tmp/plain/x.bmp"},
        {"/tmp/cache\\1bb3.bmp", "/tmp/cache/1bb3.bmp"},
        {"thumb\\Car.bmp", "thumb/Car.bmp"},
        {"Q:\\x", "/.zentrax-unmapped-drive-Q/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToLinuxPath(c.windows), c.linux) << c.windows;
    // Z: stands for "/", which covers every path, so the more specific folders must win:
    // "/data/d/cache" becomes "D:\cache", not "Z:\data\d\cache". A bare drive keeps its backslash.
    const Case back[] = {
        {"C:\\art", "/home/u/.zentrax/C/art"},
        {"C:\\", "/home/u/.zentrax/C"},
        {"D:\\cache", "/data/d/cache"},
        {"Z:\\tmp\\x", "/tmp/x"},
        {"Z:\\", "/"},
        {"\\\\server\\share", "/srv/net/server/share"},
    };
    for (const Case& c : back) EXPECT_EQ(ToWindowsPath(c.linux), c.windows) << c.linux;
    // The map is shared by the process. After the reset Z: is still the root, and D: has no
    // folder.
    ResetPathMap();
    EXPECT_EQ(DriveFolder('Z'), "/");
    EXPECT_EQ(DriveFolder('D'), "");
}

}  // namespace

namespace {

TEST(Strings, CompareCopyAndMeasureLikeTheSystem) {
    EXPECT_EQ(lstrcmpiA("Z.tga", "z.TGA"), 0);
    // By bytes "B" (66) would sort before "a" (97); ignoring case reverses that.
    EXPECT_LT(lstrcmpiA("apple", "Banana"), 0);
    EXPECT_GT(lstrcmpA("a", "B"), 0);  // with case, lower case letters sort after
    EXPECT_EQ(lstrlenA(nullptr), 0);
    char out[4];
    // The size includes the closing zero, so 4 bytes hold three letters.
    EXPECT_STREQ(lstrcpynA(out, "abcdef", sizeof out), "abc");
}

}  // namespace
