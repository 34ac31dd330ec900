// The tree script commands on a browser-like panel: printing, expanding,
// collapsing, selecting and dragging items as the user would, writing the
// image list, and the display's depth.
#include "data/panel_ids.h"
#include "fake_script_context.h"
#include "test_resources.h"
#include "winlayer/tree_automation.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace wltest;

namespace {

// The notifications received and the data of the items they were about, entry by entry. They are
// global because the dialog procedure has no object to keep them in; the fixture empties them
// before each test.
std::vector<UINT> notes;
std::vector<LPARAM> noteData;

INT_PTR CALLBACK PanelProc(HWND, UINT msg, WPARAM, LPARAM lParam) {
    if (msg == WM_NOTIFY) {
        // The expanding, selection and drag notifications that these tests cause all carry this
        // structure, whose itemNew is the item concerned.
        const auto* nm = reinterpret_cast<const NMTREEVIEWA*>(lParam);
        notes.push_back(nm->hdr.code);
        noteData.push_back(nm->itemNew.lParam);
    }
    // FALSE lets the change go ahead; a panel could otherwise forbid an expansion or a selection.
    return FALSE;
}

HTREEITEM Add(HWND tree, HTREEITEM parent, const char* text, LPARAM data, int image) {
    TVINSERTSTRUCTA in{};
    in.hParent = parent;
    in.hInsertAfter = TVI_LAST;
    in.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    in.item.pszText = const_cast<char*>(text);
    // This number comes back in the notifications, which is how a test knows the item.
    in.item.lParam = data;
    in.item.iImage = in.item.iSelectedImage = image;
    return TreeView_InsertItem(tree, &in);
}

class TreeCommands : public ::testing::Test {
protected:
    void SetUp() override {
        notes.clear();
        noteData.clear();
        panel = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_BROWSER), nullptr, PanelProc, 0);
        // The commands find the panel by this title.
        SetWindowTextA(panel, "Object List");
        tree = GetDlgItem(panel, IDC_FOLDER_TREE);
        list = ImageList_Create(32, 32, ILC_MASK | ILC_COLOR16, 8, 8);
        for (COLORREF c : {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)}) {
            // A COLORREF has red in its lowest byte, while the pixels want it above green and
            // blue, so the channels are placed one by one: RGB(200, 0, 0) becomes 0xFFC80000.
            std::vector<uint32_t> p(32 * 32, 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
            HBITMAP b = CreateBitmapFromPixels(32, 32, p.data());
            ImageList_Add(list, b, nullptr);
            DeleteObject(b);
        }
        TreeView_SetImageList(tree, list, TVSIL_NORMAL);
        // Only the two files have data of their own, 7 and 8. Nothing is expanded here, so each
        // test starts with just "examples" showing.
        HTREEITEM examples = Add(tree, TVI_ROOT, "examples", 0, 0);
        HTREEITEM chess = Add(tree, examples, "chessboard", 0, 0);
        Add(tree, chess, "left07.jpg", 7, 2);
        Add(tree, examples, "car.ztx", 8, 1);
        // Work still waiting from the creation is done now and not in the middle of a test.
        PumpUntilIdle();
    }
    void TearDown() override {
        // The tree uses the list, so the window goes first.
        DestroyWindow(panel);
        ImageList_Destroy(list);
        // The display's depth is shared by all tests and one of them changes it.
        SetDisplayBitsPerPixel(32);
    }
    HWND panel = nullptr, tree = nullptr;
    HIMAGELIST list = nullptr;
    FakeContext ctx;
};

TEST_F(TreeCommands, PrintExpandSelectAndCollapseAsTheUserWould) {
    ASSERT_TRUE(RunLine(ctx, {"tree-print", "Object List", "1261"}));
    // Two spaces stand for each level; "+" marks a collapsed item with children, "-" an expanded
    // one and "." one without children. The image numbers are for the normal and the selected
    // state. Items inside collapsed ones are printed too.
    EXPECT_EQ(ctx.printed, (std::vector<std::string>{"+ examples image=0,0", "  + chessboard image=0,0",
                                                     "    . left07.jpg image=2,2", "  . car.ztx image=1,1"}));
    // A user could not click an item that is hidden, so the command refuses and names the item to
    // expand.
    EXPECT_FALSE(RunLine(ctx, {"tree-select", "Object List", "1261", "examples/chessboard/left07.jpg"}));
    EXPECT_NE(ctx.failures.back().find("inside the collapsed item \"examples\""), std::string::npos)
        << ctx.failures.back();
    ASSERT_TRUE(RunLine(ctx, {"tree-expand", "Object List", "1261", "examples"}));
    ASSERT_TRUE(RunLine(ctx, {"tree-expand", "Object List", "1261", "examples/chessboard"}));
    ASSERT_TRUE(RunLine(ctx, {"tree-select", "Object List", "1261", "examples/chessboard/left07.jpg"}));
    // Two notifications for each expansion and two for the selection; the refused selection above
    // sent none.
    EXPECT_EQ(notes, (std::vector<UINT>{TVN_ITEMEXPANDINGA, TVN_ITEMEXPANDED, TVN_ITEMEXPANDINGA, TVN_ITEMEXPANDED,
                                        TVN_SELCHANGINGA, TVN_SELCHANGED}));
    // The last one is about "left07.jpg", which was added with 7.
    EXPECT_EQ(noteData.back(), 7);
    ctx.printed.clear();
    ASSERT_TRUE(RunLine(ctx, {"tree-print", "Object List", "1261"}));
    EXPECT_EQ(ctx.printed[2], "    . left07.jpg image=2,2 selected");
    EXPECT_EQ(ctx.printed[1], "  - chessboard image=0,0");
    // Collapsing hides the selected file, so the selection moves up to the collapsed item.
    ASSERT_TRUE(RunLine(ctx, {"tree-collapse", "Object List", "1261", "examples"}));
    EXPECT_EQ(TreeView_GetSelection(tree), FindTreeItem(tree, "examples", nullptr));
    // The file has no children to show, so there is nothing to expand.
    EXPECT_FALSE(RunLine(ctx, {"tree-expand", "Object List", "1261", "examples/car.ztx"}));
    EXPECT_FALSE(RunLine(ctx, {"tree-select", "Object List", "1261", "examples/nothing"}));
    // The message names the part of the path that failed and the item it was looked for under.
    EXPECT_NE(ctx.failures.back().find("no item \"nothing\" under \"examples\""), std::string::npos);
    EXPECT_FALSE(RunLine(ctx, {"tree-print", "Object List", "1262"}));  // a button
    EXPECT_NE(ctx.failures.back().find("not a tree view"), std::string::npos);
}

TEST_F(TreeCommands, DragBeginsADragOfTheItem) {
    // The file must be visible before it can be dragged. The expansion's own notifications are
    // then dropped, so that just the drag is left to check.
    ASSERT_TRUE(RunLine(ctx, {"tree-expand", "Object List", "1261", "examples"}));
    notes.clear();
    ASSERT_TRUE(RunLine(ctx, {"tree-drag", "Object List", "1261", "examples/car.ztx"}));
    ASSERT_EQ(notes, std::vector<UINT>{TVN_BEGINDRAG});
    EXPECT_EQ(noteData.back(), 8);
    // Beginning a drag does not select the item.
    EXPECT_EQ(TreeView_GetSelection(tree), nullptr);
}

TEST_F(TreeCommands, ImageListPngAndDisplayDepth) {
    std::string path = std::string(ZT_TEST_OUTPUT_DIR) + "/tree_commands_images.png";
    // Removed first, so that a file from an earlier run cannot pass for this one's.
    std::filesystem::remove(path);
    ASSERT_TRUE(RunLine(ctx, {"imagelist-png", "Object List", "1261", path}));
    EXPECT_TRUE(std::filesystem::exists(path));
    // The tree only lets go of the list, which the fixture still holds and destroys.
    TreeView_SetImageList(tree, nullptr, TVSIL_NORMAL);
    EXPECT_FALSE(RunLine(ctx, {"imagelist-png", "Object List", "1261", path}));
    // With a number the command sets the depth, without one it prints it, so the two printed lines
    // are the answers after 8 and after 32. A depth of 24 is refused.
    ASSERT_TRUE(RunLine(ctx, {"display-depth", "8"}));
    ASSERT_TRUE(RunLine(ctx, {"display-depth"}));
    EXPECT_FALSE(RunLine(ctx, {"display-depth", "24"}));
    ASSERT_TRUE(RunLine(ctx, {"display-depth", "32"}));
    ASSERT_TRUE(RunLine(ctx, {"display-depth"}));
    EXPECT_EQ(ctx.printed, (std::vector<std::string>{"8", "32"}));
}

}  // namespace

namespace {

TEST_F(TreeCommands, TheWindowDescriptionCountsTheTreesItems) {
    std::vector<std::string> lines = DescribeWindowTree(panel);
    // The panel is described first and the tree second, so two lines are needed before the second
    // is read.
    ASSERT_GE(lines.size(), 2u);
    // The count takes in hidden items: nothing is expanded here, yet both folders and both files
    // make 4.
    EXPECT_EQ(lines[1], "  1261 SysTreeView32 \"\" enabled visible items=4 rect=0,0,161,195");
}

}  // namespace
