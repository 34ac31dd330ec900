// Dialogs from the test script drawn to PNG files in the build folder:
// look at them to see that they show the dialogs.
#include "data/panel_ids.h"
#include "test_resources.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace wltest;

namespace {

// Answers FALSE to every message, so the dialogs get default handling and a picture shows only the
// template and what the test set itself.
INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

std::string OutPath(const char* name) { return std::string(ZT_TEST_OUTPUT_DIR) + "/" + name; }

bool SameColour(COLORREF a, COLORREF b) { return a == b; }

// Counts the pixels of a colour inside a window's rectangle of the picture.
int CountColour(winlayer::Canvas& c, HWND dialog, HWND control, COLORREF colour, int titleBar) {
    // Both rectangles are in screen coordinates, so taking away the dialog's corner gives
    // positions inside the picture. The title bar is not part of these rectangles but is drawn
    // above them, hence the added height: a control 10 below the dialog's top starts at picture
    // row 32 under a bar of 22. Right and bottom edges are not counted.
    RECT d, r;
    GetWindowRect(dialog, &d);
    GetWindowRect(control, &r);
    int n = 0;
    for (int y = r.top - d.top; y < r.bottom - d.top; ++y)
        for (int x = r.left - d.left; x < r.right - d.left; ++x) n += SameColour(c.PixelAt(x, y + titleBar), colour);
    return n;
}

TEST(Render, DirectoriesDialogShowsListSelectionCheckAndGreyedButton) {
    HWND dlg = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), nullptr, Quiet, 0);
    ASSERT_NE(dlg, nullptr);
    HWND list = GetDlgItem(dlg, IDC_DIR_LIST);
    for (const char* row : {"C:\\art", "C:\\models\\cars", "\\\\server\\share\\maps"})
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    // Rows count from 0, so this picks "C:\\models\\cars".
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    CheckDlgButton(dlg, IDC_THUMBNAILS, BST_CHECKED);
    // No count below looks at the greyed button; it is there to be seen in the PNG.
    EnableWindow(GetDlgItem(dlg, IDC_DELETE), FALSE);

    int w = 0, h = 0;
    ASSERT_TRUE(WindowPictureSize(dlg, &w, &h));
    // The sizes fit a base unit of 6 by 13 pixels, with four dialog units across and eight down:
    // 239 * 6 / 4 = 358.5 gives 359, and 183 * 13 / 8 = 297.4 gives 297.
    EXPECT_EQ(w, 359);       // 239 dialog units
    EXPECT_EQ(h, 297 + 22);  // 183 dialog units and the title bar
    winlayer::Canvas canvas(w, h, RGB(240, 240, 240));
    ASSERT_TRUE(DrawWindowToCanvas(dlg, canvas));
    EXPECT_GT(CountColour(canvas, dlg, list, RGB(0, 120, 215), 22), 300);  // the selected row
    // The button holds none of the highlight colour, so the count for the list does not come from
    // a colour spread over the whole dialog.
    EXPECT_EQ(CountColour(canvas, dlg, GetDlgItem(dlg, IDC_ADD), RGB(0, 120, 215), 22), 0);
    // The check mark is drawn in the box only while checked.
    int checked = CountColour(canvas, dlg, GetDlgItem(dlg, IDC_THUMBNAILS), RGB(51, 51, 51), 22);
    CheckDlgButton(dlg, IDC_THUMBNAILS, BST_UNCHECKED);
    // A fresh canvas, since pixels left from the checked drawing would be counted again.
    winlayer::Canvas unchecked(w, h, RGB(240, 240, 240));
    DrawWindowToCanvas(dlg, unchecked);
    // Whatever else in the control has this dark colour counts in both pictures, so only the
    // difference tells of the mark: more than 10 pixels must go when it is cleared.
    EXPECT_GT(checked, CountColour(unchecked, dlg, GetDlgItem(dlg, IDC_THUMBNAILS), RGB(51, 51, 51), 22) + 10);
    // Checked again so that the PNG shows the mark.
    CheckDlgButton(dlg, IDC_THUMBNAILS, BST_CHECKED);

    std::string path = OutPath("directories_dialog.png");
    EXPECT_EQ(DrawWindowToPng(dlg, path), "");
    // This only rules out an almost empty file; what the picture shows is judged by eye.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    DestroyWindow(dlg);
}

// A host control class with its own look.
LRESULT CALLBACK SpinnerProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
void DrawSpinner(HWND, winlayer::Canvas& c, const RECT& b) {
    // Both halves share the row at mid, so an odd height leaves no gap: from 0 to 21, mid is 10
    // and the frames cover 0 to 10 and 10 to 21.
    int mid = (b.top + b.bottom) / 2;
    c.FillRect(b, RGB(225, 225, 225));
    c.FrameRect(RECT{b.left, b.top, b.right, mid}, RGB(96, 96, 96));
    c.FrameRect(RECT{b.left, mid, b.right, b.bottom}, RGB(96, 96, 96));
}

TEST(Render, RollupWithRegisteredClassDrawsThroughItsRenderer) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = SpinnerProc;
    wc.lpszClassName = "NoSuchClass";
    RegisterClassA(&wc);
    // A renderer attaches only to a class that is already registered, so the registration must
    // come first; the next line shows an unknown name being refused. The class must also exist
    // before the dialog that uses it is created.
    ASSERT_TRUE(SetClassRenderer("NoSuchClass", DrawSpinner));
    EXPECT_FALSE(SetClassRenderer("NotRegistered", DrawSpinner));
    HWND main = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_MAIN_ROLLUP), nullptr, Quiet, 0);
    ASSERT_NE(main, nullptr);
    SetDlgItemTextA(main, IDC_ITERATIONS_EDIT, "20");
    EXPECT_EQ(DrawWindowToPng(main, OutPath("main_rollup.png")), "");
    HWND custom = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_NEEDS_CLASS), nullptr, Quiet, 0);
    ASSERT_NE(custom, nullptr);
    int w, h;
    WindowPictureSize(custom, &w, &h);
    winlayer::Canvas canvas(w, h, RGB(240, 240, 240));
    DrawWindowToCanvas(custom, canvas);  // hidden, but drawn since it is asked for
    // DrawSpinner frames both halves in this grey, so finding it inside the control shows that the
    // renderer ran. This count uses no title bar offset.
    EXPECT_GT(CountColour(canvas, custom, GetDlgItem(custom, 1), RGB(96, 96, 96), 0), 20);
    // The windows go before the class, because a class cannot be unregistered while a window of it
    // exists.
    DestroyWindow(custom);
    DestroyWindow(main);
    UnregisterClassA("NoSuchClass", nullptr);
}

}  // namespace

// 32 x 32 pictures drawn in code: a folder, an open folder, and photographs
// (gradients with a sun), added to a 16-bit masked list as the browser does.
HBITMAP Picture(int kind) {
    // Pixels are 0xAARRGGBB and start as opaque black, the colour that the folders' mask turns
    // transparent.
    std::vector<uint32_t> p(32 * 32, 0xFF000000u);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Rows are stored one after another: x 3, y 2 is entry 67.
            uint32_t& px = p[size_t(y) * 32 + x];
            if (kind <= 1) {  // folders on black, which is transparent
                bool tab = y >= 6 && y < 10 && x >= 3 && x < 14;
                bool body = y >= 9 && y < 27 && x >= 3 && x < 29;
                // The open folder has a lighter front below row 13. Right of column 20 the
                // subtraction takes 16 from red and from green, so 0xFFFFE38A becomes 0xFFEFD38A.
                if (kind == 1 && body && y > 13)
                    px = 0xFFFFE38Au - (x > 20 ? 0x101000u : 0);
                else if (tab || body)
                    px = 0xFFE8B43Cu;
            } else {
                // The sun's centre moves with the kind: column 8, 16 or 24 for kinds 2, 3 and 4,
                // always in row 9. The selection test works out its sample point from this.
                int dx = x - 8 * (kind - 1), dy = y - 9;
                int r = 40 + y * 4 + kind * 20, g = 90 + x * 3, b = 230 - y * 3;
                if (dx * dx + dy * dy < 25) r = 255, g = 220, b = 40;
                if (y > 24) r = 40, g = 140 + x, b = 40;
                // No channel leaves 0 to 255 here, the largest gradient red being 40 + 31 * 4 + 4
                // * 20 = 244, so the masks change nothing but keep a changed formula from spilling
                // into the next channel.
                px = 0xFF000000u | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
            }
        }
    return CreateBitmapFromPixels(32, 32, p.data());
}

// The browser's panel: a folder tree with thumbnails, one item selected.
HWND BrowserPanel(HIMAGELIST* listOut) {
    // The caller gets both the dialog and, through listOut, the image list. A tree view does not
    // destroy its list, so the caller must do so after destroying the window.
    HWND dlg = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_BROWSER), nullptr, Quiet, 0);
    HWND tree = GetDlgItem(dlg, IDC_FOLDER_TREE);
    HIMAGELIST list = ImageList_Create(32, 32, ILC_MASK | ILC_COLOR16, 8, 8);
    HBITMAP opaque = CreateBitmap(32, 32, 1, 1, nullptr);  // all black: every pixel shows
    // Images are added in order of kind, so a kind is also its index in the list: 0 the folder, 1
    // the open folder, 2 to 4 the photographs.
    for (int kind = 0; kind < 5; ++kind) {
        HBITMAP b = Picture(kind);
        if (kind <= 1)
            ImageList_AddMasked(list, b, RGB(0, 0, 0));
        else
            ImageList_Add(list, b, opaque);
        // The list keeps its own copy of the pixels, so the bitmap can go at once.
        DeleteObject(b);
    }
    DeleteObject(opaque);
    TreeView_SetImageList(tree, list, TVSIL_NORMAL);
    // The same image serves for the selected and the normal state, so selecting an item does not
    // change its picture.
    auto add = [&](HTREEITEM parent, const char* text, int image) {
        TVINSERTSTRUCTA in{};
        in.hParent = parent;
        in.hInsertAfter = TVI_LAST;
        in.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        in.item.pszText = const_cast<char*>(text);
        in.item.iImage = in.item.iSelectedImage = image;
        return TreeView_InsertItem(tree, &in);
    };
    HTREEITEM examples = add(TVI_ROOT, "examples", 1);
    HTREEITEM chess = add(examples, "chessboard", 1);
    add(examples, "empty", 0);
    add(chess, "left07.jpg", 2);
    HTREEITEM right = add(chess, "right03.jpg", 3);
    add(chess, "top.png", 4);
    add(TVI_ROOT, "maps", 0);
    // Both levels are opened before the selection, so that the selected photograph has a visible
    // row to be drawn in.
    TreeView_Expand(tree, examples, TVE_EXPAND);
    TreeView_Expand(tree, chess, TVE_EXPAND);
    TreeView_SelectItem(tree, right);
    *listOut = list;
    return dlg;
}

TEST(Render, FolderTreeShowsLinesButtonsPicturesAndTheSelection) {
    HIMAGELIST list;
    HWND dlg = BrowserPanel(&list);
    ASSERT_NE(dlg, nullptr);
    HWND tree = GetDlgItem(dlg, IDC_FOLDER_TREE);
    int w = 0, h = 0;
    ASSERT_TRUE(WindowPictureSize(dlg, &w, &h));
    winlayer::Canvas canvas(w, h, RGB(240, 240, 240));
    ASSERT_TRUE(DrawWindowToCanvas(dlg, canvas));
    // The selection shows (not focused: grey), and a photograph's sun.
    EXPECT_GT(CountColour(canvas, dlg, tree, RGB(217, 217, 217), 0), 100);
    RECT row;
    HTREEITEM right = TreeView_GetSelection(tree);
    // TRUE asks for the rectangle of the text alone, which the position of the picture is measured
    // from.
    ASSERT_TRUE(TreeView_GetItemRect(tree, right, &row, TRUE));
    // The picture is 32 wide and ends 3 pixels left of the text, and it is centred on the row, so
    // its top is 16 above the middle. "right03.jpg" uses kind 3, whose sun is at column 16, row 9
    // of the picture.
    POINT sun{row.left - 3 - 32 + 16, (row.top + row.bottom) / 2 - 16 + 9};
    ClientToScreen(tree, &sun);
    RECT d;
    GetWindowRect(dlg, &d);
    COLORREF c = canvas.PixelAt(sun.x - d.left, sun.y - d.top);
    // Green keeps 6 bits: 220 becomes 55 of 63, which widens to 223. Blue keeps 5: 40 becomes 5 of
    // 31, which widens to 41. Red 255 stays as it is.
    EXPECT_EQ(c, RGB(255, 223, 41));  // 255, 220, 40 reduced to 5-6-5
    EXPECT_EQ(DrawWindowToPng(dlg, OutPath("folder_tree.png")), "");
    EXPECT_EQ(SaveImageListPng(list, OutPath("folder_tree_images.png"), RGB(255, 255, 255)), "");
    // Scrolled: the last item at the bottom.
    for (int i = 0; i < 6; ++i) {
        TVINSERTSTRUCTA in{};
        in.hParent = TVI_ROOT;
        in.hInsertAfter = TVI_LAST;
        in.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        in.item.pszText = const_cast<char*>("more");
        in.item.iImage = in.item.iSelectedImage = 2 + i % 3;
        HTREEITEM last = TreeView_InsertItem(tree, &in);
        // Selecting the last of the six new items brings it into view, which scrolls the tree.
        if (i == 5) TreeView_SelectItem(tree, last);
    }
    // With the focus in the tree, this picture can show the focused selection instead of the grey
    // one counted above.
    SetFocus(tree);
    EXPECT_EQ(DrawWindowToPng(dlg, OutPath("folder_tree_scrolled.png")), "");
    // The window goes first, since its tree still refers to the list.
    DestroyWindow(dlg);
    ImageList_Destroy(list);
}
