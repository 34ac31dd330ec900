// The automation API and the window script commands built on it, driving
// dialogs from the test resource script.
#include "winlayer/automation.h"
#include "data/panel_ids.h"
#include "fake_script_context.h"
#include "test_resources.h"
#include "zhost/script/script_command.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace wltest;

namespace {

// Runs script lines against a live Directories dialog and compares three records: the commands its
// procedure received, the text printed and the failures reported. DirectoriesProc fills the list
// and appends each WM_COMMAND to the file-wide log. RunLine executes one line, leaving output in
// ctx.printed and errors in ctx.failures. The fixture empties the log and the message box record
// before making a new dialog, so counts start from zero in each test.
struct Logged {
    int id, code;
};
std::vector<Logged> log;

INT_PTR CALLBACK DirectoriesProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
    // The rows are added while the dialog is being created, so tests can rely on C:\art as row 0
    // and C:\maps as row 1.
    if (msg == WM_INITDIALOG) {
        for (const char* d : {"C:\\art", "C:\\maps"})
            SendDlgItemMessageA(hwnd, IDC_DIR_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
        return TRUE;
    }
    if (msg != WM_COMMAND) return FALSE;
    // Logged before the command is acted on, so the entry exists even if the command opens a box
    // or ends the dialog.
    log.push_back(Logged{LOWORD(wParam), HIWORD(wParam)});
    switch (LOWORD(wParam)) {
        case IDC_DELETE: {
            LRESULT i = SendDlgItemMessageA(hwnd, IDC_DIR_LIST, LB_GETCURSEL, 0, 0);
            // With no row selected LB_GETCURSEL gives LB_ERR, which is -1, and the box is shown
            // instead.
            if (i >= 0)
                SendDlgItemMessageA(hwnd, IDC_DIR_LIST, LB_DELETESTRING, static_cast<WPARAM>(i), 0);
            else
                MessageBoxA(hwnd, "Nothing selected.", "Directories", MB_OK | MB_ICONEXCLAMATION);
            return TRUE;
        }
        case IDOK:
        case IDCANCEL:
            EndDialog(hwnd, LOWORD(wParam));
            return TRUE;
        default:
            return TRUE;
    }
}

class Automation : public ::testing::Test {
protected:
    void SetUp() override {
        log.clear();
        ResetMessageBoxes();
        dialog = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), nullptr, DirectoriesProc, 0);
        ShowWindow(dialog, SW_SHOW);
        PumpUntilIdle();
    }
    void TearDown() override {
        // A test may already have destroyed the dialog, as the modal one does.
        if (IsWindow(dialog)) DestroyWindow(dialog);
        // The handler outlives the test that set it and may hold references to that test's locals,
        // so it must go before another modal loop runs.
        SetModalIdleHandler(nullptr);
        PumpUntilIdle();
    }
    HWND dialog = nullptr;
    FakeContext ctx;
};

TEST_F(Automation, FindsWindowsByTitleAndControlsById) {
    EXPECT_EQ(FindWindowByTitle("Directories"), dialog);
    EXPECT_EQ(FindWindowByTitle("Nope"), nullptr);
    EXPECT_EQ(FindControl(dialog, IDC_DIR_LIST), GetDlgItem(dialog, IDC_DIR_LIST));
    EXPECT_EQ(FindControl(dialog, 9999), nullptr);
    ASSERT_TRUE(RunLine(ctx, {"window-find", "Directories"}));
    ASSERT_TRUE(RunLine(ctx, {"window-find", "Nope"}));
    // A window that is not found is an answer, not a failure: the line succeeds and prints 0. The
    // button-click below does fail on the same title, and its message lists the windows there are.
    EXPECT_EQ(ctx.printed, (std::vector<std::string>{"1", "0"}));
    EXPECT_FALSE(RunLine(ctx, {"button-click", "Nope", "1"}));
    EXPECT_NE(ctx.failures.back().find("(windows: \"Directories\""), std::string::npos) << ctx.failures.back();
    EXPECT_FALSE(RunLine(ctx, {"button-click", "Directories", "4242"}));
    EXPECT_FALSE(RunLine(ctx, {"button-click", "Directories", "x"}));
}

TEST_F(Automation, ClickAndCheckSendWhatTheUserWould) {
    ASSERT_TRUE(RunLine(ctx, {"check-set", "Directories", "1276", "1"}));
    ASSERT_TRUE(RunLine(ctx, {"check-set", "Directories", "1276", "1"}));  // already so: no click
    ASSERT_TRUE(RunLine(ctx, {"control-print", "Directories", "1276", "checked"}));
    ASSERT_TRUE(RunLine(ctx, {"check-set", "Directories", "1276", "0"}));
    ASSERT_TRUE(RunLine(ctx, {"control-print", "Directories", "1276", "checked"}));
    EXPECT_EQ(ctx.printed, (std::vector<std::string>{"1", "0"}));
    // Three check-set lines give two clicks, because the second found the box already checked.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, IDC_THUMBNAILS);
    EXPECT_EQ(log[0].code, BN_CLICKED);
    EXPECT_FALSE(RunLine(ctx, {"check-set", "Directories", "1265", "1"}));  // a push button
    EnableWindow(GetDlgItem(dialog, IDC_ADD), FALSE);
    EXPECT_FALSE(RunLine(ctx, {"button-click", "Directories", "1265"}));
    EXPECT_NE(ctx.failures.back().find("disabled"), std::string::npos);
    // Neither the refused check-set nor the click on the disabled button reached the dialog.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Automation, ListSelectionNotifiesAndRowsPrint) {
    ASSERT_TRUE(RunLine(ctx, {"list-select", "Directories", "1269", "1"}));
    ASSERT_TRUE(RunLine(ctx, {"list-select", "Directories", "1269", "1"}));  // no change, no notice
    ASSERT_TRUE(RunLine(ctx, {"list-dblclick", "Directories", "1269", "0"}));
    // The first select logs one change and the repeat none. The double click on row 0 moves the
    // selection from row 1, so it logs a change and then the double click.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].code, LBN_SELCHANGE);
    EXPECT_EQ(log[1].code, LBN_SELCHANGE);
    EXPECT_EQ(log[2].code, LBN_DBLCLK);
    // The list has two rows, so index 2 is the first one out of range.
    EXPECT_FALSE(RunLine(ctx, {"list-select", "Directories", "1269", "2"}));
    EXPECT_NE(ctx.failures.back().find("out of range"), std::string::npos);
    ASSERT_TRUE(RunLine(ctx, {"button-click", "Directories", "1266"}));  // Delete row 0
    ASSERT_TRUE(RunLine(ctx, {"control-print", "Directories", "1269", "rows"}));
    ASSERT_TRUE(RunLine(ctx, {"control-print", "Directories", "1269", "selection"}));
    ASSERT_TRUE(RunLine(ctx, {"list-print", "Directories", "1269", "0"}));
    EXPECT_FALSE(RunLine(ctx, {"list-print", "Directories", "1269", "1"}));
    // The double click left row 0 selected, so Delete removed C:\art. C:\maps moved up to row 0
    // and no row is selected, hence -1.
    EXPECT_EQ(ctx.printed, (std::vector<std::string>{"C:\\maps", "-1", "C:\\maps"}));
    EXPECT_FALSE(RunLine(ctx, {"control-print", "Directories", "1269", "colour"}));
}

TEST_F(Automation, MessageBoxesAreAnsweredListedAndExpected) {
    // The answer has to be set before the click that opens the box. The refused "maybe" leaves it
    // in place, as the listing's "cancel" shows.
    ASSERT_TRUE(RunLine(ctx, {"msgbox-answer", "cancel"}));
    EXPECT_FALSE(RunLine(ctx, {"msgbox-answer", "maybe"}));
    ASSERT_TRUE(RunLine(ctx, {"button-click", "Directories", "1266"}));  // nothing selected: a box
    ASSERT_TRUE(RunLine(ctx, {"msgbox-list"}));
    EXPECT_EQ(ctx.printed,
              (std::vector<std::string>{"Directories | Nothing selected. | MB_OK|MB_ICONEXCLAMATION | cancel"}));
    EXPECT_FALSE(RunLine(ctx, {"msgbox-expect", "none"}));
    EXPECT_FALSE(RunLine(ctx, {"msgbox-expect", "Something else."}));
    // The two failed expectations above did not use up the box, so it still matches here. Once
    // matched it is spent: "none" then holds and a second expectation of the same text fails.
    ASSERT_TRUE(RunLine(ctx, {"msgbox-expect", "Nothing selected.", "Directories"}));
    ASSERT_TRUE(RunLine(ctx, {"msgbox-expect", "none"}));
    EXPECT_FALSE(RunLine(ctx, {"msgbox-expect", "Nothing selected."}));  // only one was shown
    ASSERT_TRUE(RunLine(ctx, {"msgbox-clear"}));
    ASSERT_TRUE(RunLine(ctx, {"msgbox-list"}));
    // Still the one line from the first listing, as the cleared list prints nothing.
    EXPECT_EQ(ctx.printed.size(), 1u);
}

TEST_F(Automation, TreeDescribesEveryControl) {
    SendDlgItemMessageA(dialog, IDC_DIR_LIST, LB_SETCURSEL, 1, 0);
    EnableWindow(GetDlgItem(dialog, IDC_DELETE), FALSE);
    auto tree = DescribeWindowTree(dialog);
    // The dialog itself and its eight controls.
    ASSERT_EQ(tree.size(), 9u);
    EXPECT_EQ(tree[0], "0 #32770 \"Directories\" enabled visible rect=0,0,359,297");
    EXPECT_EQ(tree[1], "  -1 Static \"Dropkit Directories:\" enabled visible rect=11,10,251,13");
    EXPECT_EQ(tree[2], "  1269 ListBox \"\" enabled visible rows=2 selection=1 rect=11,31,258,176");
    // The rect is left, top, width and height: this button starts at 273,68 and is 75 by 23
    // pixels.
    EXPECT_EQ(tree[4], "  1266 Button \"Delete\" disabled visible rect=273,68,75,23");
    EXPECT_EQ(tree[6], "  1276 Button \"Display Thumbnails\" enabled visible unchecked rect=35,228,116,16");
    ASSERT_TRUE(RunLine(ctx, {"window-tree", "Directories"}));
    EXPECT_EQ(ctx.printed, tree);
}

TEST_F(Automation, TypingSetsTextAndNotifies) {
    // The rollup shares DirectoriesProc, so its notifications land in the same log.
    HWND rollup = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_MAIN_ROLLUP), dialog, DirectoriesProc, 0);
    SetWindowTextA(rollup, "Lensfit");  // rollups carry their page title
    ASSERT_TRUE(RunLine(ctx, {"edit-type", "Lensfit", "1025", "250"}));
    ASSERT_TRUE(RunLine(ctx, {"control-print", "Lensfit", "1025", "text"}));
    EXPECT_EQ(ctx.printed, (std::vector<std::string>{"250"}));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().id, IDC_ITERATIONS_EDIT);
    EXPECT_EQ(log.back().code, EN_CHANGE);
    DestroyWindow(rollup);
}

TEST_F(Automation, WindowPngWritesAPicture) {
    std::string path = std::string(ZT_TEST_OUTPUT_DIR) + "/automation_directories.png";
    // Removes a picture left by an earlier run, which would satisfy the existence check below.
    std::filesystem::remove(path);
    ASSERT_TRUE(RunLine(ctx, {"window-png", "Directories", path}));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(RunLine(ctx, {"window-png", "Directories", "/no/such/folder/x.png"}));
}

// The host runs further script lines from the modal loop's idle handler.
TEST_F(Automation, ScriptLinesDriveAModalDialogToItsEnd) {
    // The fixture's dialog has the same title as the modal one, and the script finds its window by
    // title.
    DestroyWindow(dialog);
    std::vector<zhost::ScriptArgs> script = {
        {"list-select", "Directories", "1269", "0"},
        {"button-click", "Directories", "1266"},
        {"control-print", "Directories", "1269", "count"},
        {"button-click", "Directories", "1"},
    };
    size_t next = 0;
    // Each idle call runs one line. Returning false, when the script is used up or a line fails,
    // makes the loop cancel the dialog, so a failing line also shows as a result other than IDOK.
    SetModalIdleHandler([&](HWND) {
        if (next == script.size()) return false;
        return RunLine(ctx, script[next++]);
    });
    INT_PTR result = DialogBoxParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), nullptr, DirectoriesProc, 0);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(next, script.size());
    // Two rows less the deleted one.
    EXPECT_EQ(ctx.printed, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(ctx.failures.empty());
    // Passes if the line fails or if it prints 0; only finding a window still open is wrong.
    EXPECT_FALSE(RunLine(ctx, {"window-find", "Directories"}) && ctx.printed.back() != "0");
}

}  // namespace
