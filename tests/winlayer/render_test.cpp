// Dialogs from the test script drawn to PNG files in the build folder:
// look at them to see that they show the dialogs.
#include "data/panel_ids.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace wltest;

namespace {

INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

std::string OutPath(const char* name) { return std::string(ZT_TEST_OUTPUT_DIR) + "/" + name; }

bool SameColour(COLORREF a, COLORREF b) { return a == b; }

// Counts the pixels of a colour inside a window's rectangle of the picture.
int CountColour(winlayer::Canvas& c, HWND dialog, HWND control, COLORREF colour, int titleBar) {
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
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    CheckDlgButton(dlg, IDC_THUMBNAILS, BST_CHECKED);
    EnableWindow(GetDlgItem(dlg, IDC_DELETE), FALSE);

    int w = 0, h = 0;
    ASSERT_TRUE(WindowPictureSize(dlg, &w, &h));
    EXPECT_EQ(w, 359);       // 239 dialog units
    EXPECT_EQ(h, 297 + 22);  // 183 dialog units and the title bar
    winlayer::Canvas canvas(w, h, RGB(240, 240, 240));
    ASSERT_TRUE(DrawWindowToCanvas(dlg, canvas));
    EXPECT_GT(CountColour(canvas, dlg, list, RGB(0, 120, 215), 22), 300);  // the selected row
    EXPECT_EQ(CountColour(canvas, dlg, GetDlgItem(dlg, IDC_ADD), RGB(0, 120, 215), 22), 0);
    // The check mark is drawn in the box only while checked.
    int checked = CountColour(canvas, dlg, GetDlgItem(dlg, IDC_THUMBNAILS), RGB(51, 51, 51), 22);
    CheckDlgButton(dlg, IDC_THUMBNAILS, BST_UNCHECKED);
    winlayer::Canvas unchecked(w, h, RGB(240, 240, 240));
    DrawWindowToCanvas(dlg, unchecked);
    EXPECT_GT(checked, CountColour(unchecked, dlg, GetDlgItem(dlg, IDC_THUMBNAILS), RGB(51, 51, 51), 22) + 10);
    CheckDlgButton(dlg, IDC_THUMBNAILS, BST_CHECKED);

    std::string path = OutPath("directories_dialog.png");
    EXPECT_EQ(DrawWindowToPng(dlg, path), "");
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    DestroyWindow(dlg);
}

// A host control class with its own look.
LRESULT CALLBACK SpinnerProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
void DrawSpinner(HWND, winlayer::Canvas& c, const RECT& b) {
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
    EXPECT_GT(CountColour(canvas, custom, GetDlgItem(custom, 1), RGB(96, 96, 96), 0), 20);
    DestroyWindow(custom);
    DestroyWindow(main);
    UnregisterClassA("NoSuchClass", nullptr);
}

}  // namespace
