// Dialogs made from compiled templates and the built-in controls in them.
#include "data/panel_ids.h"
#include "test_resources.h"
#include "test_window.h"
#include "winlayer/automation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

using namespace wltest;

namespace {

// Builds dialogs from the test module's templates and checks their layout, notifications, modal
// running and failure cases, along with window data and coordinate conversion. RecordingDialogProc
// appends each WM_COMMAND to the file-wide commands, which the fixture empties before every test
// along with making a new parent window. Modal tests must install an idle handler before calling
// DialogBoxParamA, since that call returns only when the dialog has ended, and the handler is
// where the test acts. The last test drives the dialog from a second thread instead.
struct Command {
    int id;
    int code;
};
std::vector<Command> commands;
LPARAM initParam = 0;

INT_PTR CALLBACK RecordingDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        initParam = lParam;
        // Kept in the window as well as in initParam, so a test can check that the creation
        // parameter arrived and that the slot holds it.
        SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        return TRUE;
    }
    if (msg == WM_COMMAND) {
        commands.push_back(Command{LOWORD(wParam), HIWORD(wParam)});
        // The id becomes the result of DialogBoxParamA. The command is recorded first, so OK and
        // Cancel count in commands too.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(hwnd, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        commands.clear();
        parent = MakeRecordingWindow();
    }
    void TearDown() override {
        DestroyWindow(parent);
        PumpUntilIdle();
        // Handlers may capture a test's locals by reference and must not stay set after it.
        SetModalIdleHandler(nullptr);
    }
    HWND Rollup() {
        return CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_MAIN_ROLLUP), parent, RecordingDialogProc, 1234);
    }
    HWND parent = nullptr;
};

TEST_F(Dialogs, TemplateMakesEveryControlWithIdClassTextAndPixelRect) {
    HWND dlg = Rollup();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(initParam, 1234);
    EXPECT_EQ(GetWindowLongPtrA(dlg, DWLP_USER), 1234);
    EXPECT_EQ(GetParent(dlg), parent);
    struct Expected {
        int id;
        const char* cls;
        const char* text;
        RECT rect;  // 6 x 13 pixels per 4 x 8 dialog units
    };
    // Pixels are units times 6/4 across and 13/8 down, rounded to the nearest: the width of 102 is
    // 68 units, and the top of 7 is 4 units, 6.5 before rounding.
    const Expected expected[] = {
        {IDC_CREATE_CAMERA, "Button", "Create Camera", {29, 7, 29 + 102, 7 + 20}},
        {IDC_MODIFY_CAMERA, "Button", "Modify Camera", {29, 31, 29 + 102, 31 + 20}},
        {IDC_ITERATIONS_EDIT, "Edit", "", {63, 59, 63 + 54, 59 + 16}},
        {IDC_FREEZE_FOV, "Button", "Freeze FOV", {42, 83, 42 + 77, 83 + 16}},
        {IDC_ERROR_TEXT, "Static", ".50", {113, 104, 113 + 36, 104 + 13}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        HWND c = GetDlgItem(dlg, e.id);
        ASSERT_NE(c, nullptr);
        char cls[32], text[64];
        GetClassNameA(c, cls, sizeof cls);
        GetWindowTextA(c, text, sizeof text);
        EXPECT_STREQ(cls, e.cls);
        EXPECT_STREQ(text, e.text);
        RECT r, p;
        GetWindowRect(c, &r);
        GetWindowRect(dlg, &p);
        // Both rectangles are in screen coordinates, so subtracting the dialog's corner gives the
        // control's place within it.
        EXPECT_EQ(r.left - p.left, e.rect.left);
        EXPECT_EQ(r.top - p.top, e.rect.top);
        EXPECT_EQ(r.right - p.left, e.rect.right);
        EXPECT_EQ(r.bottom - p.top, e.rect.bottom);
        EXPECT_EQ(GetDlgCtrlID(c), e.id);
    }
    RECT client;
    GetClientRect(dlg, &client);
    // 108 units across make 162 pixels, and 95 units down make 154.375, rounded to 154.
    EXPECT_EQ(client.right, 162);
    EXPECT_EQ(client.bottom, 154);
    // The template creates this button disabled, which the click test below depends on.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDC_MODIFY_CAMERA)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dlg, IDC_CREATE_CAMERA)));
    EXPECT_EQ(GetDlgItem(dlg, 4242), nullptr);
    DestroyWindow(dlg);
}

TEST_F(Dialogs, ClickSendsCommandAndAutoCheckBoxTogglesFirst) {
    HWND dlg = Rollup();
    HWND box = GetDlgItem(dlg, IDC_FREEZE_FOV);
    // A value that is no check state, so it cannot pass for a result.
    UINT seenChecked = 99;
    // The parent learns of the click after the state has changed.
    SetWindowLongPtrA(dlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> INT_PTR {
                          // Copies the check state into the window's user slot while the command
                          // is being handled. The lambda captures nothing, as a window procedure
                          // must be a plain function pointer, so the slot carries the state out to
                          // the test.
                          if (m == WM_COMMAND && LOWORD(w) == IDC_FREEZE_FOV)
                              SetWindowLongPtrA(h, DWLP_USER,
                                                static_cast<LONG_PTR>(IsDlgButtonChecked(h, IDC_FREEZE_FOV)));
                          return RecordingDialogProc(h, m, w, l);
                      }));
    SendMessageA(box, BM_CLICK, 0, 0);
    seenChecked = static_cast<UINT>(GetWindowLongPtrA(dlg, DWLP_USER));
    EXPECT_EQ(seenChecked, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dlg, IDC_FREEZE_FOV), BST_CHECKED);
    SendMessageA(box, BM_CLICK, 0, 0);
    EXPECT_EQ(IsDlgButtonChecked(dlg, IDC_FREEZE_FOV), BST_UNCHECKED);
    CheckDlgButton(dlg, IDC_FREEZE_FOV, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dlg, IDC_FREEZE_FOV), BST_CHECKED);
    SendDlgItemMessageA(dlg, IDC_CREATE_CAMERA, BM_CLICK, 0, 0);
    // A disabled button does nothing.
    SendDlgItemMessageA(dlg, IDC_MODIFY_CAMERA, BM_CLICK, 0, 0);
    // Two clicks on the check box and one on Create Camera. CheckDlgButton changes the state
    // without a notice, and the disabled button sends none.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].id, IDC_FREEZE_FOV);
    EXPECT_EQ(commands[0].code, BN_CLICKED);
    EXPECT_EQ(commands[2].id, IDC_CREATE_CAMERA);
    // A push button has no check state.
    EXPECT_EQ(IsDlgButtonChecked(dlg, IDC_CREATE_CAMERA), BST_UNCHECKED);
    DestroyWindow(dlg);
}

TEST_F(Dialogs, ListBoxScrollsARowSelectedFromCodeIntoView) {
    HWND dlg = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), parent, RecordingDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    HWND list = GetDlgItem(dlg, IDC_DIR_LIST);
    for (int i = 0; i < 60; ++i) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("row"));
    RECT r;
    GetClientRect(list, &r);
    // Integer division counts only rows that fit whole; a part row at the bottom is left out.
    int visible = (r.bottom - r.top) / static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(visible, 0);
    SendMessageA(list, LB_SETCURSEL, 59, 0);
    // Scrolls just far enough to make row 59 the last whole row: with 10 visible rows the top
    // would be 50. Going back up, the selected row 3 itself becomes the top.
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 59 - visible + 1);
    SendMessageA(list, LB_SETCURSEL, 3, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 3);
    DestroyWindow(dlg);
}

TEST_F(Dialogs, ListBoxKeepsRowsSelectionAndRefusesBadIndexes) {
    HWND dlg = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), parent, RecordingDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    HWND list = GetDlgItem(dlg, IDC_DIR_LIST);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
    for (const char* row : {"C:\\art", "B:\\second", "A:\\third"})
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
    char text[32];
    SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "C:\\art");  // not sorted
    EXPECT_EQ(SendMessageA(list, LB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(commands.empty());  // setting the selection in code notifies nobody
    struct Bad {
        UINT msg;
        WPARAM index;
    };
    // With three rows the valid indexes are 0 to 2. The -5 turns into a huge unsigned WPARAM and
    // must be refused like any index past the end.
    for (Bad b : {Bad{LB_SETCURSEL, 3}, Bad{LB_GETTEXTLEN, 7}, Bad{LB_DELETESTRING, 3},
                  Bad{LB_GETTEXTLEN, static_cast<WPARAM>(-5)}, Bad{LB_INSERTSTRING, 9}}) {
        EXPECT_EQ(SendMessageA(list, b.msg, b.index, reinterpret_cast<LPARAM>("x")), LB_ERR);
    }
    // None of the refused messages disturbed the selection.
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);
    // Deleting returns the number of rows left, here 3 - 1 = 2.
    EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);  // follows its row
    // A click on a row is what the user does: it notifies.
    int rowHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    // Half a row height down lies in row 0. The press moves the selection from 1 to 0 and notifies
    // once; the double click on the now selected row adds only LBN_DBLCLK, which makes two
    // commands.
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, rowHeight / 2));
    SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, rowHeight / 2));
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, IDC_DIR_LIST);
    EXPECT_EQ(commands[0].code, LBN_SELCHANGE);
    EXPECT_EQ(commands[1].code, LBN_DBLCLK);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
    DestroyWindow(dlg);
}

TEST_F(Dialogs, ModalDialogRunsUntilEndDialogDrivenByIdleHandler) {
    int calls = 0;
    // Runs inside DialogBoxParamA once the loop is idle. The OK click ends the dialog, so the
    // handler is not called a second time.
    SetModalIdleHandler([&](HWND dlg) {
        ++calls;
        EXPECT_FALSE(IsWindowEnabled(parent));  // the owner is disabled meanwhile
        SendDlgItemMessageA(dlg, IDC_THUMBNAILS, BM_CLICK, 0, 0);
        SendDlgItemMessageA(dlg, IDOK, BM_CLICK, 0, 0);
        return true;
    });
    INT_PTR result = DialogBoxParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), parent, RecordingDialogProc, 7);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(calls, 1);
    // The owner has to be enabled again afterwards, or it would stay deaf to input.
    EXPECT_TRUE(IsWindowEnabled(parent));
    EXPECT_EQ(ListDialogs(nullptr, 0), 0);  // destroyed at the end
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, IDC_THUMBNAILS);
}

TEST_F(Dialogs, ModalDialogWithNothingLeftToDoIsCancelled) {
    // False says that there is nothing more to do, and the loop then cancels rather than waiting
    // for input that will not come.
    SetModalIdleHandler([](HWND) { return false; });
    EXPECT_EQ(DialogBoxParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), parent, RecordingDialogProc, 0),
              IDCANCEL);
}

TEST_F(Dialogs, WmCloseBecomesCancel) {
    SetModalIdleHandler([](HWND dlg) {
        // Posted rather than sent, so the message is handled by the modal loop after the handler
        // returns.
        PostMessageA(dlg, WM_CLOSE, 0, 0);
        return true;
    });
    EXPECT_EQ(DialogBoxParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), parent, RecordingDialogProc, 0),
              IDCANCEL);
    ASSERT_EQ(commands.size(), 1u);
    // The procedure returns FALSE for WM_CLOSE, and the default handling turns it into an IDCANCEL
    // command, which reaches the procedure like a pressed button.
    EXPECT_EQ(commands[0].id, IDCANCEL);
}

TEST_F(Dialogs, MissingTemplateOrClassFailsCleanly) {
    EXPECT_EQ(CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(999), parent, RecordingDialogProc, 0), nullptr);
    // A modal call reports failure as -1, which cannot be mistaken for IDOK or IDCANCEL; the
    // modeless one returns null.
    EXPECT_EQ(DialogBoxParamA(PanelModule(), MAKEINTRESOURCE(999), parent, RecordingDialogProc, 0), -1);
    // One control of an unregistered class fails the whole dialog, and the empty dialog list below
    // shows that no half-made window remains.
    EXPECT_EQ(CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_NEEDS_CLASS), parent, RecordingDialogProc, 0),
              nullptr);
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
    EXPECT_EQ(ListDialogs(nullptr, 0), 0);
}

// Two private messages read and write the slot at offset 0 of the window's extra bytes, so a test
// can check the storage from outside; the write returns the previous value.
LRESULT CALLBACK CustomControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_USER + 1) return GetWindowLongPtrA(hwnd, 0);
    if (msg == WM_USER + 2) return SetWindowLongPtrA(hwnd, 0, static_cast<LONG_PTR>(wParam));
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(Dialogs, RegisteredClassIsMadeByNameFromTemplates) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = CustomControlProc;
    // Reserves the one slot that CustomControlProc uses.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.lpszClassName = "NoSuchClass";
    ASSERT_NE(RegisterClassExA(&wc), 0);
    EXPECT_EQ(RegisterClassExA(&wc), 0);  // a name is registered once
    // The same template that fails in the test above succeeds now that its class is registered.
    HWND dlg = CreateDialogParamA(PanelModule(), MAKEINTRESOURCE(IDD_NEEDS_CLASS), parent, RecordingDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    HWND c = GetDlgItem(dlg, 1);
    SendMessageA(c, WM_USER + 2, 55, 0);
    EXPECT_EQ(SendMessageA(c, WM_USER + 1, 0, 0), 55);
    EXPECT_FALSE(IsWindowVisible(dlg));  // the template has no WS_VISIBLE
    DestroyWindow(dlg);
    // The other spelling shows that class names ignore case. The class goes after its window is
    // destroyed, and it must go, because the missing class test needs it unregistered in whatever
    // order the tests run.
    EXPECT_TRUE(UnregisterClassA("nosuchclass", nullptr));
}

TEST(WindowData, ExtraBytesOutsideTheClassSizeAreRefused) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.lpszClassName = "OneExtraSlot";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND w = CreateWindowExA(0, "OneExtraSlot", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    // Returns the previous value, and a new slot starts at zero. Since 0 is also the failure
    // result, the refusals below are told apart by the last error, cleared before each call.
    EXPECT_EQ(SetWindowLongPtrA(w, 0, 7), 0);
    EXPECT_EQ(SetWindowLongPtrA(w, 0, 8), 7);
    EXPECT_EQ(GetWindowLongPtrA(w, 0), 8);
    // The first offset starts just past the slot. Offset 1 starts inside it, but a value of that
    // size would run one byte over the end.
    for (int outside : {static_cast<int>(sizeof(LONG_PTR)), 1}) {
        SetLastError(0);
        EXPECT_EQ(GetWindowLongPtrA(w, outside), 0) << outside;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << outside;
        SetLastError(0);
        EXPECT_EQ(SetWindowLongPtrA(w, outside, 9), 0) << outside;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << outside;
    }
    // The refused writes left the slot as it was.
    EXPECT_EQ(GetWindowLongPtrA(w, 0), 8);
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClassA("OneExtraSlot", nullptr));
}

TEST(WindowGeometry, ClientAndScreenPointsConvertBothWays) {
    HWND top = MakeRecordingWindow(WS_VISIBLE);
    HWND child = MakeRecordingWindow(WS_VISIBLE, top, 5);
    MoveWindow(top, 100, 200, 300, 300, FALSE);
    MoveWindow(child, 10, 20, 30, 40, FALSE);
    POINT p{1, 2};
    ASSERT_TRUE(ClientToScreen(child, &p));
    // 100 + 10 + 1 across and 200 + 20 + 2 down: the parent's place, the child's place in it, and
    // the point.
    EXPECT_EQ(p.x, 111);
    EXPECT_EQ(p.y, 222);
    ASSERT_TRUE(ScreenToClient(child, &p));
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 2);
    RECT r;
    ASSERT_TRUE(GetWindowRect(child, &r));
    EXPECT_EQ(r.left, 110);
    EXPECT_EQ(r.top, 220);
    EXPECT_EQ(r.right, 140);
    EXPECT_EQ(r.bottom, 260);
    DestroyWindow(top);
    PumpUntilIdle();
}

TEST_F(Dialogs, EditTakesTypedCharactersAndNotifies) {
    HWND dlg = Rollup();
    HWND edit = GetDlgItem(dlg, IDC_ITERATIONS_EDIT);
    // The text grows to 12x, the backspace takes the x away, and 3 makes it 123. The x is accepted
    // at first, so this edit does not filter for digits.
    for (char c : std::string("12x\b3")) SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(c), 0);
    char text[16];
    GetDlgItemTextA(dlg, IDC_ITERATIONS_EDIT, text, sizeof text);
    EXPECT_STREQ(text, "123");
    BOOL ok = FALSE;
    EXPECT_EQ(GetDlgItemInt(dlg, IDC_ITERATIONS_EDIT, &ok, TRUE), 123u);
    EXPECT_TRUE(ok);
    // Each of the five characters changed the text, the backspace included.
    EXPECT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands.back().code, EN_CHANGE);
    DestroyWindow(dlg);
}

}  // namespace

namespace {

// Shared by the test and its thread. The event is manual reset and starts unset, and the handle is
// atomic because one thread writes it and the other reads it.
struct Driver {
    HANDLE shown = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::atomic<HWND> dialog{nullptr};
};

DWORD WINAPI ClickOkFromAnotherThread(LPVOID p) {
    auto* d = static_cast<Driver*>(p);
    // The dialog handle is stored before the event is set, so after this wait it is there to read.
    WaitForSingleObject(d->shown, INFINITE);
    // A send across threads is served by the modal loop.
    SendMessageA(GetDlgItem(d->dialog, IDOK), BM_CLICK, 0, 0);
    return 0;
}

TEST_F(Dialogs, ModalDialogWithoutHandlerIsCancelledWhenIdle) {
    EXPECT_EQ(DialogBoxParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), parent, RecordingDialogProc, 0),
              IDCANCEL);
}

TEST_F(Dialogs, AnotherThreadCanDriveAModalDialog) {
    Driver driver;
    // The handler captures nothing and reaches the driver through this static pointer.
    static Driver* current;
    current = &driver;
    SetModalIdleHandler([](HWND dlg) {
        current->dialog = dlg;
        SetEvent(current->shown);
        // Sleeps until something arrives, such as the other thread's click. Returning true then
        // keeps the loop going; false would cancel the dialog before the click was served.
        WaitMessage();
        return true;
    });
    HANDLE thread = CreateThread(nullptr, 0, ClickOkFromAnotherThread, &driver, 0, nullptr);
    EXPECT_EQ(DialogBoxParamA(PanelModule(), MAKEINTRESOURCE(IDD_DIRECTORIES), parent, RecordingDialogProc, 0), IDOK);
    // The thread still uses driver after the dialog has ended, so it must finish before the event
    // is closed and driver goes out of scope.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(driver.shown);
}

}  // namespace
