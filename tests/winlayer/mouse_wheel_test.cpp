// The wheel message: its packing, where it goes, and the controls that
// scroll by it.
#include <gtest/gtest.h>

#include "test_window.h"
#include "tree_fixture.h"
#include "winlayer/mouse_input.h"
#include "winlayer/win.h"

using namespace wltest;

namespace {

std::vector<Received> WheelsTo(HWND hwnd) {
    std::vector<Received> out;
    for (const Received& r : Recorder::Get().All())
        if (r.hwnd == hwnd && r.msg == WM_MOUSEWHEEL) out.push_back(r);
    return out;
}

TEST(MouseWheel, PacksTheTurnKeysAndScreenPositionAndPassesUpToTheParent) {
    struct Case {
        int notches;
        WPARAM keys;
        int delta;  // what the message carries
    } cases[] = {{1, 0, 120},   {-1, MK_SHIFT, -120}, {3, MK_CONTROL | MK_LBUTTON, 360},
                 {-2, 0, -240}, {1000, 0, 273 * 120}, {-1000, 0, -273 * 120}};
    HWND top = MakeRecordingWindow(WS_VISIBLE);
    ASSERT_NE(top, nullptr);
    SetWindowPos(top, nullptr, 30, 40, 200, 100, SWP_NOZORDER);
    HWND child = MakeRecordingWindow(WS_VISIBLE, top, 7);
    SetWindowPos(child, nullptr, 5, 6, 50, 20, SWP_NOZORDER);
    POINT expected{7, 8};
    ClientToScreen(child, &expected);
    EXPECT_NE(expected.x, 7);  // the child's place is counted in
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notches);
        Recorder::Get().Clear();
        ASSERT_TRUE(TurnMouseWheel(child, c.notches, c.keys, POINT{7, 8}));
        auto atChild = WheelsTo(child), atTop = WheelsTo(top);
        ASSERT_EQ(atChild.size(), 1u);
        EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(atChild[0].wParam), c.delta);
        EXPECT_EQ(GET_KEYSTATE_WPARAM(atChild[0].wParam), c.keys);
        EXPECT_EQ(GET_X_LPARAM(atChild[0].lParam), expected.x);
        EXPECT_EQ(GET_Y_LPARAM(atChild[0].lParam), expected.y);
        // The child's default procedure hands it on unchanged; the top
        // window has no parent to hand it to.
        ASSERT_EQ(atTop.size(), 1u);
        EXPECT_EQ(atTop[0].wParam, atChild[0].wParam);
        EXPECT_EQ(atTop[0].lParam, atChild[0].lParam);
    }
    DestroyWindow(top);
    EXPECT_FALSE(TurnMouseWheel(child, 1, 0, POINT{}));
}

TEST(MouseWheel, ListAndTreeScrollThreeRowsANotchWithinTheirRows) {
    HWND parent = MakeTreeParent();
    HWND list =
        CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 130, parent, nullptr, nullptr, nullptr);
    HWND tree = MakeTree(parent);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(tree, nullptr);
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 40; ++i) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("row"));
        items.push_back(AddItem(tree, nullptr, "item", i));
    }
    int listPage = 130 / static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    auto listTop = [&] { return static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0)); };
    auto treeTop = [&] {
        HTREEITEM first = TreeView_GetFirstVisible(tree);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == first) return static_cast<int>(i);
        return -1;
    };
    int treeLast = 40 - 258 / static_cast<int>(SendMessageA(tree, TVM_GETITEMHEIGHT, 0, 0));
    struct Step {
        int notches;
        int listTop, treeTop;  // after the turn
    } steps[] = {
        {-1, 3, 3}, {-2, 9, 9}, {1, 6, 6}, {5, 0, 0}, {-100, 40 - listPage, treeLast}, {-1, 40 - listPage, treeLast}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.notches);
        TurnMouseWheel(list, s.notches, 0, POINT{10, 10});
        TurnMouseWheel(tree, s.notches, 0, POINT{10, 10});
        EXPECT_EQ(listTop(), s.listTop);
        EXPECT_EQ(treeTop(), s.treeTop);
    }
    DestroyWindow(parent);
}

}  // namespace
