// Finding a texture's image file: names starting at a root as they stand,
// other names in the image folders in order, never in the current folder;
// and the host interface's FindImageFile answering the same with a Windows
// path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "winlayer/paths.h"
#include "zhost/core/image_lookup.h"
#include "zhost/ui/host_interface.h"

namespace zhost {
namespace {

class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zt_texture_files_XXXXXX";
        root = mkdtemp(pattern);
        for (const char* d : {"/first", "/second", "/current", "/second/maps"})
            ASSERT_EQ(mkdir((root + d).c_str(), 0755), 0);
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previous = cwd;
    }
    void TearDown() override {
        ASSERT_EQ(chdir(previous.c_str()), 0);
        std::system(("rm -rf " + root).c_str());
    }
    std::string Touch(const std::string& relative) {
        std::string path = root + "/" + relative;
        FILE* f = fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (f) fclose(f);
        return path;
    }

    std::string root, previous;
};

TEST_F(TextureFiles, BareNameIsLookedForInTheFoldersInTheirOrder) {
    Touch("second/brick.jpg");
    std::vector<std::string> folders = {root + "/first", root + "/second"};
    EXPECT_EQ(FindImageFile("brick.jpg", folders), root + "/second/brick.jpg");
    Touch("first/brick.jpg");
    EXPECT_EQ(FindImageFile("brick.jpg", folders), root + "/first/brick.jpg");
    std::vector<std::string> reversed = {root + "/second", root + "/first"};
    EXPECT_EQ(FindImageFile("brick.jpg", reversed), root + "/second/brick.jpg");
    // Folders given with a trailing separator, or the Windows way.
    std::vector<std::string> windowsFolders = {ToWindowsPath(root + "/second") + "\\"};
    EXPECT_EQ(FindImageFile("brick.jpg", windowsFolders), root + "/second/brick.jpg");
    // A folder of that name is not a file.
    ASSERT_EQ(mkdir((root + "/first/wall.jpg").c_str(), 0755), 0);
    Touch("second/wall.jpg");
    EXPECT_EQ(FindImageFile("wall.jpg", folders), root + "/second/wall.jpg");
}

TEST_F(TextureFiles, BareNameIsNeverTakenFromTheCurrentFolder) {
    Touch("current/brick.jpg");
    ASSERT_EQ(chdir((root + "/current").c_str()), 0);
    EXPECT_EQ(FindImageFile("brick.jpg", {root + "/first"}), "");
    EXPECT_EQ(FindImageFile("brick.jpg", {}), "");
    // Nor through a folder named relatively, or an empty one.
    EXPECT_EQ(FindImageFile("brick.jpg", {".", ""}), "");
    Touch("first/brick.jpg");
    EXPECT_EQ(FindImageFile("brick.jpg", {root + "/first"}), root + "/first/brick.jpg");
}

TEST_F(TextureFiles, NameWithAFolderStandsAsGiven) {
    std::string file = Touch("second/maps/stone.png");
    // A Windows path from the drive's root, and the same the Linux way.
    std::string windows = ToWindowsPath(file);
    ASSERT_NE(windows.find('\\'), std::string::npos);
    EXPECT_EQ(FindImageFile(windows, {root + "/first"}), file);
    EXPECT_EQ(FindImageFile(file, {}), file);
    // Not where it says: not found, even when the folders hold the name.
    Touch("first/stone.png");
    EXPECT_EQ(FindImageFile(ToWindowsPath(root + "/second/stone.png"), {root + "/first"}), "");
    // A name with folders of its own but no root is under an image folder.
    EXPECT_EQ(FindImageFile("maps\\stone.png", {root + "/first", root + "/second"}), file);
    EXPECT_EQ(FindImageFile("", {root + "/first"}), "");
}

TEST_F(TextureFiles, HostAnswersTheWindowsPathOfWhatItFinds) {
    std::string file = Touch("second/brick.jpg");
    HostInterface& host = TheHostInterface();
    host.AddImageFolder(ToWindowsPath(root + "/second").c_str());
    CStr path("unchanged");
    EXPECT_TRUE(host.FindImageFile("brick.jpg", path));
    EXPECT_EQ(ToLinuxPath(path.data()), file);
    EXPECT_EQ(std::string(path.data()).find('/'), std::string::npos);
    CStr none("unchanged");
    EXPECT_FALSE(host.FindImageFile("nothing.jpg", none));
    EXPECT_FALSE(host.FindImageFile(nullptr, none));
}

}  // namespace
}  // namespace zhost
