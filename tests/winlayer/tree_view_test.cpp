// The tree-view control: inserting, reading, relations, deleting with the
// selection rule and its notifications, sorting, expanding, the mouse, and
// requests from another thread.
#include "tree_fixture.h"
#include "winlayer/tree_automation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

using namespace wltest;

namespace {

// Gives each test its own parent and tree, while the log they report to is shared by the whole
// process. The tree is a child window, so destroying the parent in TearDown destroys it too.
class TreeView : public ::testing::Test {
protected:
    void SetUp() override {
        parent = MakeTreeParent();
        tree = MakeTree(parent);
        ASSERT_NE(tree, nullptr);
        // Reset only after both windows exist, so that nothing logged while they were created
        // counts in a test. It also drops an activationAnswer that an earlier test left behind.
        ParentLog() = TreeParentLog{};
    }
    void TearDown() override { DestroyWindow(parent); }

    // Reduces the log to its codes in order of arrival, so that a test can compare a whole
    // sequence at once and notice an extra or missing notification.
    std::vector<UINT> Codes() {
        std::vector<UINT> out;
        for (const TreeNote& n : ParentLog().notes) out.push_back(n.code);
        return out;
    }
    // The middle of an item's text, in the tree's client pixels.
    LPARAM TextPoint(HTREEITEM item) {
        RECT r;
        // TRUE asks for the rectangle of the text alone, without button and image. The item has to
        // be showing: one inside a collapsed parent has no rectangle.
        EXPECT_TRUE(TreeView_GetItemRect(tree, item, &r, TRUE));
        return MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
    }
    HWND parent = nullptr, tree = nullptr;
};

TEST_F(TreeView, InsertsLastFirstAfterASiblingAndSorted) {
    struct Case {
        const char* name;
        std::vector<const char*> texts;  // inserted in order
        std::vector<int> after;          // -1 last, -2 first, -3 sorted, else the index of an earlier item
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"last", {"a", "b", "c"}, {-1, -1, -1}, {"a", "b", "c"}},
        {"first", {"a", "b", "c"}, {-1, -2, -2}, {"c", "b", "a"}},
        {"after a sibling", {"a", "b", "c"}, {-1, -1, 0}, {"a", "c", "b"}},
        {"sorted without regard to case", {"b", "C", "a"}, {-3, -3, -3}, {"a", "b", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one tree, so each starts by emptying it.
        TreeView_DeleteAllItems(tree);
        std::vector<HTREEITEM> made;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            int a = c.after[i];
            // An index can only name an item made earlier in the same case. In "after a sibling"
            // the third entry is 0, so "c" goes in behind made[0], which is "a", and the order
            // becomes a, c, b.
            HTREEITEM after = a == -1 ? TVI_LAST : a == -2 ? TVI_FIRST : a == -3 ? TVI_SORT : made[size_t(a)];
            made.push_back(AddItem(tree, TVI_ROOT, c.texts[i], 0, after));
            ASSERT_NE(made.back(), nullptr);
        }
        EXPECT_EQ(ChildTexts(tree, TVI_ROOT), c.expected);
    }
}

TEST_F(TreeView, RefusesAnUnknownParentOrAnAfterThatIsNoSibling) {
    HTREEITEM a = AddItem(tree, TVI_ROOT, "a");
    HTREEITEM child = AddItem(tree, a, "child");
    HTREEITEM gone = AddItem(tree, TVI_ROOT, "gone");
    // Deleting the item yields a handle that was valid once, which tests a stale parent and not
    // just an arbitrary value.
    ASSERT_TRUE(TreeView_DeleteItem(tree, gone));
    EXPECT_EQ(AddItem(tree, gone, "x"), nullptr);
    EXPECT_EQ(AddItem(tree, TVI_ROOT, "x", 0, child), nullptr);  // child is not a root
    // The count covers all levels: "a" and "child" are left, and neither refused insert added
    // anything.
    EXPECT_EQ(TreeView_GetCount(tree), 2u);
    EXPECT_EQ(TreeView_InsertItem(tree, nullptr), nullptr);
}

TEST_F(TreeView, GetItemCutsTheTextToTheRoomAndAnswersDataAndChildIndicator) {
    HTREEITEM folder = AddItem(tree, TVI_ROOT, "chessboard", 7);
    struct Case {
        int room;
        std::string text;
    };
    // The room includes the terminating null. Room 1 therefore leaves no letters, room 10 leaves
    // nine ("chessboar"), and 11 is the smallest that holds the ten letters of "chessboard".
    for (const Case& c :
         {Case{1, ""}, Case{4, "che"}, Case{10, "chessboar"}, Case{11, "chessboard"}, Case{250, "chessboard"}}) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(TextOf(tree, folder, c.room), c.text);
    }
    TVITEMA it{};
    it.mask = TVIF_PARAM | TVIF_CHILDREN;
    it.hItem = folder;
    ASSERT_TRUE(TreeView_GetItem(tree, &it));
    EXPECT_EQ(it.lParam, 7);
    EXPECT_EQ(it.cChildren, 0);
    HTREEITEM leaf = AddItem(tree, folder, "left07.jpg", 8);
    // The same request is sent again: mask and item are still set, and only the answer is new. The
    // child indicator has to follow the insertion and later the deletion without anyone setting
    // it.
    ASSERT_TRUE(TreeView_GetItem(tree, &it));
    EXPECT_EQ(it.cChildren, 1);
    TreeView_DeleteItem(tree, leaf);
    ASSERT_TRUE(TreeView_GetItem(tree, &it));
    EXPECT_EQ(it.cChildren, 0);
}

TEST_F(TreeView, SetItemChangesOnlyTheFieldsOfTheMask) {
    HTREEITEM item = AddItem(tree, TVI_ROOT, "pending.jpg", 3, TVI_LAST, 2, 2);
    TVITEMA set{};
    // The text and data of this structure stay zero. A tree that ignored the mask would overwrite
    // the data 3 and the text with them, which the last two checks would show.
    set.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    set.hItem = item;
    set.iImage = 5;
    set.iSelectedImage = 6;
    ASSERT_TRUE(TreeView_SetItem(tree, &set));
    TVITEMA it{};
    it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    it.hItem = item;
    ASSERT_TRUE(TreeView_GetItem(tree, &it));
    EXPECT_EQ(it.iImage, 5);
    EXPECT_EQ(it.iSelectedImage, 6);
    EXPECT_EQ(it.lParam, 3);
    EXPECT_EQ(TextOf(tree, item), "pending.jpg");
}

TEST_F(TreeView, RelationsWalkRootsChildrenSiblingsAndParents) {
    HTREEITEM a = AddItem(tree, TVI_ROOT, "a");
    HTREEITEM b = AddItem(tree, TVI_ROOT, "b");
    HTREEITEM a1 = AddItem(tree, a, "a1");
    HTREEITEM a2 = AddItem(tree, a, "a2");
    EXPECT_EQ(TreeView_GetRoot(tree), a);
    EXPECT_EQ(TreeView_GetNextSibling(tree, a), b);
    EXPECT_EQ(TreeView_GetNextSibling(tree, b), nullptr);
    EXPECT_EQ(TreeView_GetPrevSibling(tree, a2), a1);
    EXPECT_EQ(TreeView_GetChild(tree, a), a1);
    EXPECT_EQ(TreeView_GetChild(tree, b), nullptr);
    EXPECT_EQ(TreeView_GetParent(tree, a2), a);
    // A root answers null for its parent, not TVI_ROOT.
    EXPECT_EQ(TreeView_GetParent(tree, a), nullptr);
    EXPECT_EQ(TreeView_GetSelection(tree), nullptr);
    EXPECT_TRUE(TreeView_SelectItem(tree, a2));
    EXPECT_EQ(TreeView_GetSelection(tree), a2);
    // Selecting shows the item: its parent is expanded.
    TVITEMA it{TVIF_STATE, a, 0, 0, nullptr, 0, 0, 0, 0, 0};
    ASSERT_TRUE(TreeView_GetItem(tree, &it));
    EXPECT_TRUE(it.state & TVIS_EXPANDED);
    // Items on both levels count: a, b, a1 and a2.
    EXPECT_EQ(TreeView_GetCount(tree), 4u);
}

// Deleting the selected item, or one that holds it, moves the selection to
// the next sibling, else the previous one, else the parent, else none, and
// tells the parent.
TEST_F(TreeView, DeletingTheSelectionMovesItAndNotifies) {
    struct Case {
        const char* name;
        const char* select;  // path below
        const char* remove;
        const char* expected;  // "" for none
    };
    // In "of a folder holding it" the selection is f/b but f is removed. The rule then applies to
    // f and not to b, so the selection goes to f's next sibling g, although c follows b inside the
    // folder.
    const Case cases[] = {
        {"to the next sibling", "f/a", "f/a", "f/b"},
        {"to the previous sibling", "f/c", "f/c", "f/b"},
        {"to the parent", "g/only", "g/only", "g"},
        {"of a folder holding it", "f/b", "f", "g"},
        {"to none", "h", "h", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeView_DeleteAllItems(tree);
        HTREEITEM f = AddItem(tree, TVI_ROOT, "f", 1);
        AddItem(tree, f, "a", 11);
        AddItem(tree, f, "b", 12);
        AddItem(tree, f, "c", 13);
        HTREEITEM g = AddItem(tree, TVI_ROOT, "g", 2);
        AddItem(tree, g, "only", 21);
        // The last case needs a tree that holds nothing but "h". With f and g present, the
        // selection would still have somewhere to go.
        if (std::string(c.name) == "to none") {
            TreeView_DeleteAllItems(tree);
            AddItem(tree, TVI_ROOT, "h", 3);
        }
        HTREEITEM selected = FindTreeItem(tree, c.select, nullptr);
        ASSERT_TRUE(TreeView_SelectItem(tree, selected));
        HTREEITEM removed = FindTreeItem(tree, c.remove, nullptr);
        // An empty path stands for no selection and is not looked up. The lookup comes before the
        // deletion, so that the handle is that of an item already in the tree.
        HTREEITEM expected = *c.expected ? FindTreeItem(tree, c.expected, nullptr) : nullptr;
        // Selecting has just sent notifications of its own; they are dropped so that the count
        // below covers the deletion alone.
        ParentLog().notes.clear();
        ASSERT_TRUE(TreeView_DeleteItem(tree, removed));
        EXPECT_EQ(TreeView_GetSelection(tree), expected);
        // One move means one notification, even when a whole folder goes: the selection does not
        // pass through the siblings that are deleted along with it.
        ASSERT_EQ(ParentLog().notes.size(), 1u);
        const TreeNote& n = ParentLog().notes[0];
        EXPECT_EQ(n.code, TVN_SELCHANGED);
        EXPECT_EQ(n.action, TVC_UNKNOWN);
        EXPECT_EQ(n.oldItem, selected);  // the deleted item, with its data
        // The selectable items all carry data other than zero, so a zero here would mean that the
        // data was lost with the item.
        EXPECT_NE(n.oldData, 0);
        EXPECT_EQ(n.newItem, expected);
        if (expected) {
            EXPECT_TRUE(n.newState & TVIS_SELECTED);
        }
    }
}

TEST_F(TreeView, DeletingAnotherItemOrAllTellsOnlyWhenTheSelectionChanges) {
    HTREEITEM a = AddItem(tree, TVI_ROOT, "a", 1);
    HTREEITEM b = AddItem(tree, TVI_ROOT, "b", 2);
    AddItem(tree, b, "b1");
    TreeView_SelectItem(tree, a);
    ParentLog().notes.clear();
    // "b" goes together with its child, which is why the count below is 1 and not 2. The selection
    // is on "a", outside the deleted branch, so the parent hears nothing.
    ASSERT_TRUE(TreeView_DeleteItem(tree, b));
    EXPECT_TRUE(ParentLog().notes.empty());
    EXPECT_EQ(TreeView_GetCount(tree), 1u);
    EXPECT_FALSE(TreeView_DeleteItem(tree, b));  // already gone
    ASSERT_TRUE(TreeView_DeleteAllItems(tree));
    EXPECT_EQ(TreeView_GetCount(tree), 0u);
    EXPECT_EQ(TreeView_GetSelection(tree), nullptr);
    ASSERT_EQ(ParentLog().notes.size(), 1u);
    EXPECT_EQ(ParentLog().notes[0].oldItem, a);
    EXPECT_EQ(ParentLog().notes[0].newItem, nullptr);
    // Handles are not reused: the old one stays refused.
    HTREEITEM again = AddItem(tree, TVI_ROOT, "a");
    EXPECT_NE(again, a);
    EXPECT_EQ(TextOf(tree, a), "<none>");
}

// The plug-in's replacement of a pending item: insert after it, delete it.
// The selection follows to the replacement.
TEST_F(TreeView, ReplacingTheSelectedItemSelectsTheReplacement) {
    HTREEITEM folder = AddItem(tree, TVI_ROOT, "examples", 0);
    HTREEITEM pending = AddItem(tree, folder, "left07.jpg", 5, TVI_LAST, 2, 2);
    AddItem(tree, folder, "right03.jpg", 6);
    TreeView_SelectItem(tree, pending);
    // Inserting before deleting is what makes this work: the replacement becomes the next sibling
    // of the pending item, so the selection rule picks it. Deleted first, the pending item would
    // hand the selection to "right03.jpg".
    HTREEITEM fresh = AddItem(tree, folder, "left07.jpg", 5, pending, 7, 7);
    ParentLog().notes.clear();
    TreeView_DeleteItem(tree, pending);
    EXPECT_EQ(TreeView_GetSelection(tree), fresh);
    ASSERT_EQ(ParentLog().notes.size(), 1u);
    // The data tells the two candidates apart: 5 is the replacement, 6 would be "right03.jpg".
    EXPECT_EQ(ParentLog().notes[0].newData, 5);
    EXPECT_EQ(ChildTexts(tree, folder), (std::vector<std::string>{"left07.jpg", "right03.jpg"}));
}

// Comparisons receive the data of two items, not their handles. A negative answer puts the first
// one ahead, so 3 against 1 gives -1 and the larger value comes first.
int CALLBACK ByDataDescending(LPARAM a, LPARAM b, LPARAM) { return a > b ? -1 : a < b ? 1 : 0; }
// Data 0 marks a folder. Two of a kind answer 0, as 9 and 8 do; 9 against 0 answers 1, which puts
// the folder first.
int CALLBACK FoldersFirst(LPARAM a, LPARAM b, LPARAM) { return (a == 0) == (b == 0) ? 0 : a == 0 ? -1 : 1; }
// Answers -1, 0 or 1 whatever it is given, so it defines no order at all. A sort that relies on a
// consistent comparison, as std::sort does, has undefined behavior with it.
int CALLBACK Inconsistent(LPARAM, LPARAM, LPARAM) { return std::rand() % 3 - 1; }

// The comparison gets only item data and the caller's value, which these tests leave at 0, so the
// tree reaches it through this global. It must be set before the sort starts.
HWND reenteredTree = nullptr;
int CALLBACK ReenterWhileSorting(LPARAM a, LPARAM b, LPARAM) {
    TreeView_GetCount(reenteredTree);  // the comparison may call the tree
    return a < b ? -1 : a > b;
}

TEST_F(TreeView, SortsOneLevelWithTheCallersComparison) {
    HTREEITEM root = AddItem(tree, TVI_ROOT, "root");
    HTREEITEM one = AddItem(tree, root, "one", 1);
    AddItem(tree, root, "three", 3);
    AddItem(tree, root, "two", 2);
    AddItem(tree, one, "z", 1);
    AddItem(tree, one, "y", 2);
    TVSORTCB sort{root, ByDataDescending, 0};
    ASSERT_TRUE(TreeView_SortChildrenCB(tree, &sort, FALSE));
    EXPECT_EQ(ChildTexts(tree, root), (std::vector<std::string>{"three", "two", "one"}));
    EXPECT_EQ(ChildTexts(tree, one), (std::vector<std::string>{"z", "y"}));  // one level only

    // Equal items keep their order.
    HTREEITEM mixed = AddItem(tree, TVI_ROOT, "mixed");
    AddItem(tree, mixed, "file-b", 9);
    AddItem(tree, mixed, "dir-2", 0);
    AddItem(tree, mixed, "file-a", 8);
    AddItem(tree, mixed, "dir-1", 0);
    // "dir-2" and "dir-1" compare equal, and so do the two files, so the expected order within
    // each pair is the order of insertion. An unstable sort could swap them.
    sort = TVSORTCB{mixed, FoldersFirst, 0};
    ASSERT_TRUE(TreeView_SortChildrenCB(tree, &sort, FALSE));
    EXPECT_EQ(ChildTexts(tree, mixed), (std::vector<std::string>{"dir-2", "dir-1", "file-b", "file-a"}));

    // A handle this tree never gave out must make the sort fail.
    sort = TVSORTCB{reinterpret_cast<HTREEITEM>(0x1234), ByDataDescending, 0};
    EXPECT_FALSE(TreeView_SortChildrenCB(tree, &sort, FALSE));
}

TEST_F(TreeView, SortingSurvivesAComparisonThatContradictsItselfOrCallsTheTree) {
    HTREEITEM root = AddItem(tree, TVI_ROOT, "root");
    for (int i = 0; i < 200; ++i) AddItem(tree, root, "item", i);
    TVSORTCB sort{root, Inconsistent, 0};
    ASSERT_TRUE(TreeView_SortChildrenCB(tree, &sort, FALSE));
    // No order can be expected after random answers; what matters is that no item was lost or
    // listed twice.
    EXPECT_EQ(ChildTexts(tree, root).size(), 200u);
    reenteredTree = tree;
    sort = TVSORTCB{root, ReenterWhileSorting, 0};
    ASSERT_TRUE(TreeView_SortChildrenCB(tree, &sort, FALSE));
    TVITEMA it{TVIF_PARAM, TreeView_GetChild(tree, root), 0, 0, nullptr, 0, 0, 0, 0, 0};
    TreeView_GetItem(tree, &it);
    // The random sort left the items in an unknown order, so finding data 0 in front shows that
    // the ascending sort took effect although each comparison called the tree.
    EXPECT_EQ(it.lParam, 0);
}

HWND deletingTree = nullptr;
HTREEITEM deleteDuringSort = nullptr;
// Deletes the chosen item during the first comparison and then clears the handle, so later
// comparisons of the same sort only compare. The order is descending by data.
int CALLBACK DeleteWhileSorting(LPARAM a, LPARAM b, LPARAM) {
    if (deleteDuringSort) {
        TreeView_DeleteItem(deletingTree, deleteDuringSort);
        deleteDuringSort = nullptr;
    }
    return a < b ? 1 : a > b ? -1 : 0;
}

TEST_F(TreeView, AComparisonThatDeletesAnItemLeavesTheOthersSorted) {
    HTREEITEM root = AddItem(tree, TVI_ROOT, "root");
    for (int i = 1; i <= 5; ++i) {
        HTREEITEM h = AddItem(tree, root, std::to_string(i).c_str(), i);
        // Item 3 is picked from the middle, so neighbors on both sides have to close up around it.
        if (i == 3) deleteDuringSort = h;
    }
    deletingTree = tree;
    TVSORTCB sort{root, DeleteWhileSorting, 0};
    // The sort still reports success although the list shrank under it, and the deleted item must
    // not come back: 5, 4, 2, 1.
    ASSERT_TRUE(TreeView_SortChildrenCB(tree, &sort, FALSE));
    EXPECT_EQ(ChildTexts(tree, root), (std::vector<std::string>{"5", "4", "2", "1"}));
}

// A parent that deletes the item a notification names, from inside the
// notification: each deletion moves the selection and tells again.
LRESULT CALLBACK DeletingParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NOTIFY) {
        const auto* nm = reinterpret_cast<const NMTREEVIEWA*>(lParam);
        // Logged before the deletion below, because that deletion sends notifications which enter
        // this procedure again. Logging afterwards would record them in reverse order.
        ParentLog().notes.push_back(TreeNote{nm->hdr.code, nm->action, nm->itemOld.hItem, nm->itemOld.lParam,
                                             nm->itemNew.hItem, nm->itemNew.lParam, nm->itemNew.state});
        // The recursion ends when the notification names no new item, which happens once the last
        // one is gone.
        if ((nm->hdr.code == TVN_SELCHANGED || nm->hdr.code == TVN_BEGINDRAG) && nm->itemNew.hItem)
            TreeView_DeleteItem(nm->hdr.hwndFrom, nm->itemNew.hItem);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(TreeView, AParentMayDeleteItemsFromInsideItsNotifications) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DeletingParent;
    wc.lpszClassName = "DeletingTreeParent";
    RegisterClassA(&wc);
    HWND deleting =
        CreateWindowExA(0, "DeletingTreeParent", "", WS_VISIBLE, 0, 0, 240, 300, nullptr, nullptr, nullptr, nullptr);
    // This test needs a parent with a different window procedure, so it builds its own pair and
    // leaves the fixture's tree alone.
    HWND t = MakeTree(deleting);
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 5; ++i) items.push_back(AddItem(t, TVI_ROOT, "item", i + 1));
    // Selecting the first deletes it; the selection moves to the next,
    // which is deleted in turn, until none is left.
    TreeView_SelectItem(t, items[0]);
    EXPECT_EQ(TreeView_GetCount(t), 0u);
    EXPECT_EQ(TreeView_GetSelection(t), nullptr);
    // Dragging an item that the parent deletes at once.
    HTREEITEM a = AddItem(t, TVI_ROOT, "a", 9);
    RECT r;
    ASSERT_TRUE(TreeView_GetItemRect(t, a, &r, TRUE));
    SendMessageA(t, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + 4, r.top + 4));
    // The pointer moves 16 pixels, from 4 to 20 right of the text's edge, enough to begin a drag.
    // The parent deletes the item inside that notification, so the release that follows reaches a
    // tree whose pressed item no longer exists.
    SendMessageA(t, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(r.left + 20, r.top + 4));
    SendMessageA(t, WM_LBUTTONUP, 0, MAKELPARAM(r.left + 20, r.top + 4));
    EXPECT_EQ(TreeView_GetCount(t), 0u);
    DestroyWindow(deleting);
}

TEST_F(TreeView, TheButtonExpandsAndCollapsesAndTellsTheParentButTheMessageDoesNot) {
    HTREEITEM folder = AddItem(tree, TVI_ROOT, "folder", 1);
    HTREEITEM file = AddItem(tree, folder, "file", 2);
    ASSERT_TRUE(TreeView_Expand(tree, folder, TVE_EXPAND));
    ASSERT_TRUE(TreeView_Expand(tree, folder, TVE_COLLAPSE));
    // Expanding and collapsing by message changes the state without telling the parent, so the log
    // is still empty here.
    EXPECT_TRUE(ParentLog().notes.empty());

    ASSERT_TRUE(ExpandTreeItem(tree, "folder", true).ok);
    ASSERT_TRUE(ExpandTreeItem(tree, "folder", true).ok);  // already expanded: nothing more
    // Two calls, one pair of notifications: the second call succeeds but finds nothing to change.
    ASSERT_EQ(Codes(), (std::vector<UINT>{TVN_ITEMEXPANDINGA, TVN_ITEMEXPANDED}));
    EXPECT_EQ(ParentLog().notes[1].action, TVE_EXPAND);
    EXPECT_EQ(ParentLog().notes[1].newItem, folder);
    EXPECT_EQ(ParentLog().notes[1].newData, 1);
    // The closing notification carries the state after the change, so the expanded bit is already
    // set.
    EXPECT_TRUE(ParentLog().notes[1].newState & TVIS_EXPANDED);

    // Collapsing the item that holds the selection moves it to the item.
    TreeView_SelectItem(tree, file);
    // Drops what the selection just sent, so that the sequence below belongs to the collapse.
    ParentLog().notes.clear();
    ASSERT_TRUE(ExpandTreeItem(tree, "folder", false).ok);
    EXPECT_EQ(TreeView_GetSelection(tree), folder);
    // The selection moves between the two expansion notifications. By the time the parent hears
    // that the collapse is complete, the selection is already on the folder and not on a hidden
    // item.
    ASSERT_EQ(Codes(), (std::vector<UINT>{TVN_ITEMEXPANDINGA, TVN_SELCHANGED, TVN_ITEMEXPANDED}));
    EXPECT_EQ(ParentLog().notes[2].action, TVE_COLLAPSE);
    EXPECT_FALSE(ExpandTreeItem(tree, "folder/file", true).ok);  // inside a collapsed item
    EXPECT_FALSE(ExpandTreeItem(tree, "nothing", true).ok);
}

TEST_F(TreeView, AClickSelectsAPressAndMoveBeginsADragWithoutSelecting) {
    HTREEITEM a = AddItem(tree, TVI_ROOT, "a.jpg", 10);
    HTREEITEM b = AddItem(tree, TVI_ROOT, "b.jpg", 20);
    LPARAM at = TextPoint(b);
    SendMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(tree, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(TreeView_GetSelection(tree), b);
    // A click asks first and reports afterwards. The first notification could be refused, but this
    // parent answers 0 and so allows the change.
    ASSERT_EQ(Codes(), (std::vector<UINT>{TVN_SELCHANGINGA, TVN_SELCHANGED}));
    EXPECT_EQ(ParentLog().notes[1].action, TVC_BYMOUSE);
    EXPECT_EQ(ParentLog().notes[1].newData, 20);

    struct Case {
        int dx, dy;
        bool drags;
    };
    // These cases fix the drag threshold at 4 pixels on one axis. A move of 3 and 3 stays a click,
    // because the two distances are not added up; 4 across or 5 up begins a drag.
    for (const Case& c : {Case{3, 3, false}, Case{4, 0, true}, Case{0, -5, true}}) {
        SCOPED_TRACE(c.dx * 10 + c.dy);
        ParentLog().notes.clear();
        LPARAM start = TextPoint(a);
        SendMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, start);
        SendMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON,
                     MAKELPARAM(GET_X_LPARAM(start) + c.dx, GET_Y_LPARAM(start) + c.dy));
        if (c.drags) {
            // A second move, twice as far, checks that a press which already began a drag does not
            // announce it again.
            SendMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON,
                         MAKELPARAM(GET_X_LPARAM(start) + 2 * c.dx, GET_Y_LPARAM(start) + 2 * c.dy));
            ASSERT_EQ(Codes(), std::vector<UINT>{TVN_BEGINDRAG});  // once per press
            EXPECT_EQ(ParentLog().notes[0].newItem, a);
            EXPECT_EQ(ParentLog().notes[0].newData, 10);
            SendMessageA(tree, WM_LBUTTONUP, 0, start);
            EXPECT_EQ(TreeView_GetSelection(tree), b);  // a drag selects nothing
        } else {
            // The press and the small move have sent nothing yet, so the selection waits for the
            // button to be released.
            EXPECT_TRUE(ParentLog().notes.empty());
            SendMessageA(tree, WM_LBUTTONUP, 0, start);
        }
        // The case without a drag ends as a click on "a". Selecting "b" again gives the next case
        // the starting point its check needs; the notifications this sends are cleared at the top
        // of the loop.
        TreeView_SelectItem(tree, b);
    }
}

TEST_F(TreeView, APressIsAnnouncedToTheTreeAndItsParentsFirst) {
    HTREEITEM a = AddItem(tree, TVI_ROOT, "a");
    // Goes through PressMouseButton because the activation question comes before the press. The
    // direct sends in the other tests skip that question.
    ASSERT_TRUE(PressMouseButton(tree, WM_LBUTTONDOWN, MK_LBUTTON, TextPoint(a)));
    SendMessageA(tree, WM_LBUTTONUP, 0, TextPoint(a));
    // The tree passes the question on, so the parent is asked exactly once.
    EXPECT_EQ(ParentLog().activations, std::vector<HWND>{parent});
    EXPECT_EQ(TreeView_GetSelection(tree), a);
    // A parent that eats the press keeps it from the tree.
    TreeView_SelectItem(tree, nullptr);
    ParentLog().activationAnswer = MA_NOACTIVATEANDEAT;
    EXPECT_FALSE(PressMouseButton(tree, WM_LBUTTONDOWN, MK_LBUTTON, TextPoint(a)));
    // The release still arrives although the press was withheld. Without a press before it, it
    // must not select anything.
    SendMessageA(tree, WM_LBUTTONUP, 0, TextPoint(a));
    EXPECT_EQ(TreeView_GetSelection(tree), nullptr);
}

TEST_F(TreeView, SetImageListAnswersThePreviousAndRowsGrowForItsPictures) {
    // Measured before a list is set, as the reference for the growth and for the return to the old
    // height.
    int plain = TreeView_GetItemHeight(tree);
    HIMAGELIST list = ImageList_Create(32, 32, ILC_MASK | ILC_COLOR16, 8, 8);
    EXPECT_EQ(TreeView_SetImageList(tree, list, TVSIL_NORMAL), nullptr);
    EXPECT_EQ(TreeView_GetImageList(tree, TVSIL_NORMAL), list);
    EXPECT_GE(TreeView_GetItemHeight(tree), 32);
    EXPECT_GT(TreeView_GetItemHeight(tree), plain);
    // Taking the list away hands it back to the test, which made it and destroys it. Detaching
    // comes first, so that the tree does not keep a destroyed list.
    EXPECT_EQ(TreeView_SetImageList(tree, nullptr, TVSIL_NORMAL), list);
    EXPECT_EQ(TreeView_GetItemHeight(tree), plain);
    ImageList_Destroy(list);
}

TEST_F(TreeView, SelectionScrollsTheItemIntoView) {
    HTREEITEM last = nullptr;
    for (int i = 0; i < 60; ++i) last = AddItem(tree, TVI_ROOT, ("row " + std::to_string(i)).c_str());
    RECT r;
    // The last row starts out below the 260 pixels of the control. Either answer will do: no
    // rectangle, or one that ends beyond the bottom edge.
    EXPECT_FALSE(TreeView_GetItemRect(tree, last, &r, FALSE) && r.bottom <= 260);
    TreeView_SelectItem(tree, last);
    ASSERT_TRUE(TreeView_GetItemRect(tree, last, &r, FALSE));
    EXPECT_GT(r.top, 0);
    EXPECT_LE(r.bottom, 260);
    // The item came into view by scrolling, so the first root is no longer the top row.
    EXPECT_NE(TreeView_GetFirstVisible(tree), TreeView_GetRoot(tree));
}

// A worker that fills a folder and then replaces each item, as the
// thumbnail worker does, through sends served by the owner.
struct Work {
    HWND tree;
    HTREEITEM folder;
    int count;
    // Atomic because the worker writes it and the test's thread reads it. The other fields are set
    // before the thread starts and do not change. The object lives on the test's stack, so the
    // test must not return before the thread has ended.
    std::atomic<bool> done{false};
};

DWORD WINAPI FillAndReplace(LPVOID p) {
    auto* w = static_cast<Work*>(p);
    std::vector<HTREEITEM> items;
    for (int i = 0; i < w->count; ++i)
        items.push_back(AddItem(w->tree, w->folder, ("file" + std::to_string(i)).c_str(), i + 1, TVI_LAST, 2, 2));
    // Walks its own list of handles and not the siblings in the tree, because each round inserts
    // and deletes among those siblings.
    for (HTREEITEM item : items) {
        char text[250];
        TVITEMA it{TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN, item, 0, 0, text, 250, 0, 0, 0, 0};
        if (!TreeView_GetItem(w->tree, &it)) continue;
        // The replacement goes directly behind the old item. That keeps the order of the files and
        // makes it the next sibling, which inherits the selection when the old item goes.
        HTREEITEM fresh = AddItem(w->tree, w->folder, text, it.lParam, item, 9, 9);
        // The old item is removed only when its replacement exists, so a failed insertion does not
        // lose the file.
        if (fresh) TreeView_DeleteItem(w->tree, item);
    }
    // Set as the last step, so it shows that the worker ran to its end.
    w->done = true;
    return 0;
}

TEST_F(TreeView, AnotherThreadInsertsAndReplacesWhileTheOwnerServesAndDraws) {
    HTREEITEM folder = AddItem(tree, TVI_ROOT, "folder");
    Work work{tree, folder, 100};
    HANDLE thread = CreateThread(nullptr, 0, FillAndReplace, &work, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    bool selected = false;
    winlayer::Canvas canvas(240, 300, RGB(240, 240, 240));
    int rounds = 0;
    // With one handle, the answer WAIT_OBJECT_0 + 1 means that messages have arrived, and
    // WAIT_OBJECT_0 that the thread has ended, which leaves the loop. Waiting for the thread alone
    // would deadlock: each of its sends blocks until this thread serves it.
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        PumpUntilIdle();
        // Drawing on every sixteenth round makes painting meet the folder while it is partly
        // filled or partly replaced.
        if (++rounds % 16 == 0) DrawWindowToCanvas(parent, canvas);
        HTREEITEM first = TreeView_GetChild(tree, folder);
        // Selects once, as soon as the folder has a child. From then on only the deletion rule
        // moves the selection, which the checks at the end rely on.
        if (!selected && first) selected = TreeView_SelectItem(tree, first);
    }
    CloseHandle(thread);
    ASSERT_TRUE(work.done);
    // The folder and its 100 files; a replacement that left its original behind would raise the
    // count.
    EXPECT_EQ(TreeView_GetCount(tree), 101u);
    std::vector<std::string> texts = ChildTexts(tree, folder);
    ASSERT_EQ(texts.size(), 100u);
    EXPECT_EQ(texts.front(), "file0");
    EXPECT_EQ(texts.back(), "file99");
    for (HTREEITEM h = TreeView_GetChild(tree, folder); h; h = TreeView_GetNextSibling(tree, h)) {
        TVITEMA it{TVIF_IMAGE, h, 0, 0, nullptr, 0, 0, 0, 0, 0};
        TreeView_GetItem(tree, &it);
        // Image 9 belongs to the replacements and 2 to the first filling, so this finds an item
        // that was skipped.
        EXPECT_EQ(it.iImage, 9);
    }
    // The selection followed each replacement of the selected item.
    HTREEITEM sel = TreeView_GetSelection(tree);
    ASSERT_NE(sel, nullptr);
    TVITEMA it{TVIF_IMAGE, sel, 0, 0, nullptr, 0, 0, 0, 0, 0};
    TreeView_GetItem(tree, &it);
    EXPECT_EQ(it.iImage, 9);
    EXPECT_EQ(TreeView_GetParent(tree, sel), folder);
}

}  // namespace
