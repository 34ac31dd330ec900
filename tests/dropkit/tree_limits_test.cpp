// The limits of a folder walk over a real panel: folders past a walk's
// folder limit are shown with a "has children" mark and listed when the
// user expands them (their pictures made then), a folder past the entry
// limit ends with a message, and a link back up is still not followed in a
// folder listed late.
#include <gtest/gtest.h>

#include <filesystem>

#include "browser_fixture.h"
#include "dropkit/browser_panel.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/folder_walk.h"
#include "test_images.h"
#include "winlayer/tree_automation.h"

namespace {

class TreeLimits : public BrowserFixture {
protected:
    void SetUp() override {
        BrowserFixture::SetUp();
        saved = FolderWalk::WalkLimits();
    }
    void TearDown() override {
        FolderWalk::WalkLimits() = saved;
        BrowserFixture::TearDown();
    }
    void Open(int folders, size_t entries) {
        FolderWalk::WalkLimits() = {folders, entries};
        WriteSettings({"C:\\art"});
        OpenPanel();
        ShowWindow(panel, SW_SHOW);
        WaitForWorker();
    }
    // As the user does: a click on the item's button.
    void Expand(const std::string& path) {
        WinStatus s = ExpandTreeItem(Tree(), path, true);
        ASSERT_TRUE(s.ok) << s.message;
        WaitForWorker();
    }
    std::string Picture(const std::string& name) const {
        for (const Item& item : Items())
            if (item.text == name) return item.image > TheDropTool().folderOpenIcon ? "made" : "icon";
        return "absent";
    }
    std::string Marks() const {
        std::string out;
        for (const std::string& line : DescribeTreeItems(Tree())) out += line.substr(0, line.find(" image")) + "\n";
        return out;
    }
    FolderWalk::Limits saved;
};

TEST_F(TreeLimits, FoldersPastTheLimitAreListedWhenExpanded) {
    WriteFile("art/top.bmp", BmpBytes(8, 8, 0x204060));
    WriteFile("art/a/x.bmp", BmpBytes(8, 8, 0x204060));
    WriteFile("art/a/inner/y.bmp", BmpBytes(8, 8, 0x204060));
    WriteFile("art/b/z.bmp", BmpBytes(8, 8, 0x204060));
    WriteFile("art/b/deeper/w.bmp", BmpBytes(8, 8, 0x204060));
    WriteFile("art/c/readme.txt", "nothing the tree shows");
    Open(2, 1000);
    // art and a are listed; inner, b and c are left for later, c with no
    // mark since nothing in it is shown.
    EXPECT_EQ("+ art\n  + a\n    + inner\n    . x.bmp\n  + b\n  . c\n  . top.bmp\n", Marks());
    EXPECT_EQ("made", Picture("top.bmp"));
    EXPECT_EQ("made", Picture("x.bmp"));
    Expand("art");
    Expand("art/b");
    EXPECT_EQ(
        "- art\n  + a\n    + inner\n    . x.bmp\n  - b\n    + deeper\n      . w.bmp\n    . z.bmp\n  . c\n"
        "  . top.bmp\n",
        Marks());
    EXPECT_EQ("made", Picture("z.bmp"));
    EXPECT_EQ("made", Picture("w.bmp"));
    // Listed once: collapsing and expanding again adds nothing.
    ASSERT_TRUE(ExpandTreeItem(Tree(), "art/b", false).ok);
    Expand("art/b");
    EXPECT_EQ(10u, Items().size());
    Expand("art/a");
    Expand("art/a/inner");
    EXPECT_EQ("made", Picture("y.bmp"));
    // A rebuild starts afresh.
    RebuildTree();
    WaitForWorker();
    EXPECT_EQ("+ art\n  + a\n    + inner\n    . x.bmp\n  + b\n  . c\n  . top.bmp\n", Marks());
}

TEST_F(TreeLimits, AFolderPastTheEntryLimitEndsWithAMessage) {
    for (int i = 0; i < 8; ++i) WriteFile("art/p" + std::to_string(i) + ".bmp", BmpBytes(8, 8, 0x204060));
    Open(1000, 5);
    std::vector<Item> items = Items();
    ASSERT_EQ(7u, items.size());
    EXPECT_EQ("More entries are not listed: a walk lists at most 5.", items.back().text);
    EXPECT_EQ(nullptr, items.back().record);
    EXPECT_EQ(TheDropTool().questionIcon, items.back().image);
    int made = 0;
    for (const Item& item : items) made += item.record && item.image > TheDropTool().folderOpenIcon;
    EXPECT_EQ(5, made);
}

TEST_F(TreeLimits, LinksBackUpAreNotFollowedInFoldersListedLate) {
    WriteFile("art/a/b/x.bmp", BmpBytes(8, 8, 0x204060));
    std::filesystem::create_directory_symlink(drive.LinuxPath() + "/art", drive.LinuxPath() + "/art/a/b/up");
    Open(1, 1000);
    EXPECT_EQ("+ art\n  + a\n", Marks());
    Expand("art");
    Expand("art/a");
    Expand("art/a/b");
    EXPECT_EQ("- art\n  - a\n    - b\n      . x.bmp\n", Marks());
}

}  // namespace
