// ListFolder and FolderWalk on real folders: hidden folders, kinds, links
// back up the walk, the depth limit, unreadable folders and odd names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "dropkit/folder_walk.h"
#include "temp_folder.h"

namespace {

// Builds real folder trees in a temporary folder and checks what ListFolder shows of them and
// which folders FolderWalk lets a recursive visit enter. Walk joins the two: it enters a folder,
// lists it, visits each subfolder and leaves again. FolderWalk thus knows the folders from the
// root down to the current one, and refuses links back to them and levels that are too deep.
std::vector<std::string> Names(const std::vector<FolderEntry>& entries) {
    std::vector<std::string> out;
    for (const FolderEntry& e : entries) out.push_back(e.name);
    return out;
}

// Thumb and CACHE are hidden whatever their case, but only as folders: the file thumb.jpg stays.
// The folder pictures.tga is listed as a folder despite its extension, and files of other kinds
// are dropped.
TEST(ListFolder, ShowsFoldersAndSceneAndImageFiles) {
    TempFolder t;
    t.MakeFolder("art/b");
    t.MakeFolder("art/a");
    t.MakeFolder("art/Thumb");
    t.MakeFolder("art/CACHE");
    t.MakeFolder("art/pictures.tga");
    for (const char* name : {"Z.tga", "y.ZTX", "readme.txt", "photo.final.jpg", "thumb.jpg", "\xc3\xa9t\xc3\xa9.png"})
        t.Write(std::string("art/") + name, "x");
    FolderListing l = ListFolder(t.WindowsPath("art"));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "pictures.tga"}), Names(l.folders));
    EXPECT_EQ((std::vector<std::string>{"thumb.jpg", "y.ZTX", "Z.tga", "\xc3\xa9t\xc3\xa9.png"}), Names(l.files));
    // Stops here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(4u, l.files.size());
    EXPECT_EQ(FILE_KIND_SCENE, l.files[1].kind);
    EXPECT_EQ(FILE_KIND_IMAGE, l.files[2].kind);
}

TEST(ListFolder, MissingOrUnreadableFolderListsNothing) {
    TempFolder t;
    EXPECT_TRUE(ListFolder(t.WindowsPath("missing")).files.empty());
    t.Write("locked/a.tga", "x");
    chmod((t.LinuxPath() + "/locked").c_str(), 0);
    // Root reads any folder; the check means something only for others.
    if (geteuid() != 0) {
        EXPECT_TRUE(ListFolder(t.WindowsPath("locked")).files.empty());
    }
}

// Walks every folder below root the way the tree is built, answering the
// folders entered.
std::vector<std::string> Walk(const std::string& root) {
    std::vector<std::string> entered;
    FolderWalk walk;
    // Held in a std::function so that the lambda can call itself by name through the reference
    // capture.
    std::function<void(const std::string&, const std::string&)> visit = [&](const std::string& path,
                                                                            const std::string& shown) {
        // A refused Enter returns before Leave, so each Leave matches one successful Enter and the
        // depth stays right.
        if (!walk.Enter(path)) return;
        entered.push_back(shown);
        for (const FolderEntry& f : ListFolder(path).folders) visit(path + "\\" + f.name, shown + "/" + f.name);
        walk.Leave();
    };
    visit(root, "root");
    return entered;
}

// Only folders on the current path are refused, not all those seen before. At root/a the path is
// root and a, so to_c is entered even though its target, root/c, is visited again later under its
// own name.
TEST(FolderWalk, LinksBackUpTheWalkAreNotFollowed) {
    TempFolder t;
    t.MakeFolder("root/a/b");
    t.MakeFolder("root/c");
    std::filesystem::create_directory_symlink(t.LinuxPath() + "/root", t.LinuxPath() + "/root/a/b/up");
    std::filesystem::create_directory_symlink(t.LinuxPath() + "/root/a", t.LinuxPath() + "/root/a/self");
    // A link to a folder beside the walk is an ordinary folder.
    std::filesystem::create_directory_symlink(t.LinuxPath() + "/root/c", t.LinuxPath() + "/root/a/to_c");
    EXPECT_EQ((std::vector<std::string>{"root", "root/a", "root/a/b", "root/a/to_c", "root/c"}),
              Walk(t.WindowsPath("root")));
}

TEST(FolderWalk, StopsAtTheDepthLimit) {
    TempFolder t;
    std::string deep = "root";
    // With the root this makes MAX_DEPTH + 6 folders in one chain, so the number entered equals
    // the depth reached.
    for (int i = 0; i < FolderWalk::MAX_DEPTH + 5; ++i) deep += "/d";
    t.MakeFolder(deep);
    std::vector<std::string> entered = Walk(t.WindowsPath("root"));
    EXPECT_EQ(size_t(FolderWalk::MAX_DEPTH), entered.size());
}

TEST(FolderWalk, LongPathsAreWalked) {
    TempFolder t;
    std::string deep = "root";
    // Well past the 260 characters of a Windows path buffer.
    for (int i = 0; i < 6; ++i) deep += "/" + std::string(60, char('a' + i));
    t.Write(deep + "/deep.tga", "x");
    std::vector<std::string> entered = Walk(t.WindowsPath("root"));
    // The root and the six folders below it.
    EXPECT_EQ(7u, entered.size());
    std::string path = t.WindowsPath(deep);
    EXPECT_GT(path.size(), 260u);
    EXPECT_EQ(std::vector<std::string>{"deep.tga"}, Names(ListFolder(path).files));
}

TEST(FolderWalk, FilesAndMissingFoldersAreNotEntered) {
    TempFolder t;
    t.Write("file.tga", "x");
    FolderWalk walk;
    EXPECT_FALSE(walk.Enter(t.WindowsPath("file.tga")));
    EXPECT_FALSE(walk.Enter(t.WindowsPath("missing")));
    // A refused Enter leaves the depth as it was, so no Leave is owed for it.
    EXPECT_EQ(0, walk.Depth());
}

}  // namespace
