// The open-file dialog in both styles: what the lists show, what OK answers,
// the options, and the order in which a hook and the dialog see messages.
#include "temp_folder.h"
#include "winlayer/automation.h"
#include "winlayer/win.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

extern "C" const ResourceTable* ZtResourceTable();

namespace {

using Step = std::function<void(HWND dialog)>;

// Runs the steps one per idle turn of the modal loop; once they are done
// the loop's next idle turn cancels the dialog.
class Driver {
public:
    explicit Driver(std::vector<Step> steps) : steps(steps.begin(), steps.end()) {
        previous = SetModalIdleHandler([this](HWND dialog) {
            if (this->steps.empty()) return false;
            Step step = this->steps.front();
            this->steps.pop_front();
            step(dialog);
            return true;
        });
    }
    ~Driver() { SetModalIdleHandler(previous); }

private:
    std::deque<Step> steps;
    ModalIdleHandler previous;
};

std::string Text(HWND w) {
    char buffer[1024] = "";
    GetWindowTextA(w, buffer, sizeof buffer);
    return buffer;
}

std::vector<std::string> Rows(HWND list) {
    std::vector<std::string> rows;
    for (LRESULT i = 0, n = SendMessageA(list, LB_GETCOUNT, 0, 0); i < n; ++i) {
        char buffer[512] = "";
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        rows.push_back(buffer);
    }
    return rows;
}

std::string Current() {
    char buffer[1024] = "";
    GetCurrentDirectoryA(sizeof buffer, buffer);
    return buffer;
}

class OpenFile : public wltest::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        WriteFile(root / "C/art/photos/b.bmp", "x");
        WriteFile(root / "C/art/photos/a.txt", "x");
        std::filesystem::create_directories(root / "C/art/photos/deeper");
        std::filesystem::create_directories(root / "C/art/scenes");
        std::filesystem::create_directories(root / "C/zz");
        ResetMessageBoxes();
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrInitialDir = "C:\\art\\photos";
    }
    void TearDown() override {
        SetCurrentDirectoryA(root.string().c_str());
        TempFolder::TearDown();
    }
    OPENFILENAMEA ofn{};
    char file[260] = "";
};

TEST_F(OpenFile, SystemStyleListsTheFolderAndAnswersThePickedFile) {
    ofn.lpstrTitle = "Pick the Directory";
    ofn.lpstrFilter = "*.*\0*.*\0";
    ofn.Flags = OFN_LONGNAMES | OFN_SHAREAWARE | OFN_NOVALIDATE | OFN_HIDEREADONLY;
    std::vector<std::string> folders, files, drives;
    std::string title, path;
    bool readOnlyShown = true;
    Driver drive({[&](HWND d) {
                      title = Text(d);
                      folders = Rows(GetDlgItem(d, lst2));
                      files = Rows(GetDlgItem(d, lst1));
                      path = Text(GetDlgItem(d, stc1));
                      readOnlyShown = IsWindowVisible(GetDlgItem(d, chx1));
                      HWND box = GetDlgItem(d, cmb2);
                      for (LRESULT i = 0; i < SendMessageA(box, CB_GETCOUNT, 0, 0); ++i)
                          drives.push_back(ComboRowText(box, static_cast<int>(i)));
                  },
                  [](HWND d) { ASSERT_TRUE(SelectListRow(GetDlgItem(d, lst1), 1).ok); },
                  [](HWND d) { ASSERT_TRUE(ClickControl(GetDlgItem(d, IDOK)).ok); }});
    ASSERT_TRUE(GetOpenFileNameA(&ofn));
    EXPECT_EQ("Pick the Directory", title);
    EXPECT_EQ((std::vector<std::string>{"C:\\", "  art", "    photos", "      deeper"}), folders);
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.bmp"}), files);
    EXPECT_EQ("C:\\art\\photos", path);
    EXPECT_FALSE(readOnlyShown);
    EXPECT_NE(drives.end(), std::find(drives.begin(), drives.end(), "c:"));
    EXPECT_STREQ("C:\\art\\photos\\b.bmp", file);
    EXPECT_EQ(14, ofn.nFileOffset);
    EXPECT_EQ(16, ofn.nFileExtension);
    EXPECT_EQ(0u, CommDlgExtendedError());
    EXPECT_EQ("C:\\art\\photos", Current());
}

TEST_F(OpenFile, TheFolderListAndTheDriveBoxMoveTheCurrentFolder) {
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        const char* folder;  // the current folder afterwards
    };
    const Case cases[] = {
        {"a path row opens that level", [](HWND d) { DoubleClickListRow(GetDlgItem(d, lst2), 1); }, "C:\\art"},
        {"the root row", [](HWND d) { DoubleClickListRow(GetDlgItem(d, lst2), 0); }, "C:\\"},
        {"a subfolder row opens it", [](HWND d) { DoubleClickListRow(GetDlgItem(d, lst2), 3); },
         "C:\\art\\photos\\deeper"},
        {"a single click only selects", [](HWND d) { SelectListRow(GetDlgItem(d, lst2), 1); }, "C:\\art\\photos"},
        {"a folder typed as the file name opens",
         [](HWND d) {
             SetDlgItemTextA(d, edt1, "..\\scenes");
             ClickControl(GetDlgItem(d, IDOK));
         },
         "C:\\art\\scenes"},
        {"the drive box opens the drive's root",
         [](HWND d) {
             HWND box = GetDlgItem(d, cmb2);
             SelectComboRow(
                 box, static_cast<int>(SendMessageA(box, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("z:"))));
         },
         "Z:\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path;
        Driver drive({c.act, [&](HWND d) { path = Text(GetDlgItem(d, stc1)); }});
        EXPECT_FALSE(GetOpenFileNameA(&ofn));
        EXPECT_EQ(c.folder, Current());
        EXPECT_EQ(c.folder, path);
    }
}

TEST_F(OpenFile, OptionsDecideWhatOkAnswers) {
    struct Case {
        const char* name;
        DWORD flags;
        const char* typed;
        DWORD room;
        BOOL answer;
        DWORD error;
        const char* result;  // null: not checked
        bool warned;
    };
    const Case cases[] = {
        {"an existing file", OFN_FILEMUSTEXIST, "b.bmp", 260, TRUE, 0, "C:\\art\\photos\\b.bmp", false},
        {"a missing file that must exist is refused", OFN_FILEMUSTEXIST, "gone.bmp", 260, FALSE, 0, nullptr, true},
        {"a missing folder that must exist is refused", OFN_PATHMUSTEXIST, "C:\\nowhere\\x.bmp", 260, FALSE, 0, nullptr,
         true},
        {"no validation takes a missing file", OFN_FILEMUSTEXIST | OFN_NOVALIDATE, "gone.bmp", 260, TRUE, 0,
         "C:\\art\\photos\\gone.bmp", false},
        {"a buffer one short", 0, "b.bmp", 19, FALSE, FNERR_BUFFERTOOSMALL, nullptr, false},
        {"a buffer just large enough", 0, "b.bmp", 20, TRUE, 0, "C:\\art\\photos\\b.bmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetMessageBoxes();
        std::memset(file, 0, sizeof file);
        ofn.Flags = c.flags;
        ofn.nMaxFile = c.room;
        Driver drive({[&](HWND d) {
            SetDlgItemTextA(d, edt1, c.typed);
            ClickControl(GetDlgItem(d, IDOK));
        }});
        EXPECT_EQ(c.answer, GetOpenFileNameA(&ofn));
        EXPECT_EQ(c.error, CommDlgExtendedError());
        if (c.result) {
            EXPECT_STREQ(c.result, file);
        }
        if (c.error == FNERR_BUFFERTOOSMALL) {
            WORD needed = 0;
            std::memcpy(&needed, file, sizeof needed);
            EXPECT_EQ(20, needed);
        }
        EXPECT_EQ(c.warned, !MessageBoxesShown().empty());
    }
}

TEST_F(OpenFile, NoChangeDirKeepsTheCurrentFolderAndCancelAnswersNoError) {
    SetCurrentDirectoryA("C:\\art");
    ofn.Flags = OFN_NOCHANGEDIR;
    Driver drive({[](HWND d) { DoubleClickListRow(GetDlgItem(d, lst2), 3); },
                  [](HWND d) { ClickControl(GetDlgItem(d, IDCANCEL)); }});
    EXPECT_FALSE(GetOpenFileNameA(&ofn));
    EXPECT_EQ(0u, CommDlgExtendedError());
    EXPECT_EQ("C:\\art", Current());
}

TEST_F(OpenFile, CallsThatCannotShowADialogSayWhy) {
    OPENFILENAMEA wrongSize = ofn;
    wrongSize.lStructSize = 12;
    EXPECT_FALSE(GetOpenFileNameA(&wrongSize));
    EXPECT_EQ(CDERR_STRUCTSIZE, CommDlgExtendedError());
    OPENFILENAMEA noTemplate = ofn;
    noTemplate.Flags = OFN_ENABLETEMPLATE;
    noTemplate.hInstance = RegisterResourceModule(ZtResourceTable(), "open_file");
    noTemplate.lpTemplateName = MAKEINTRESOURCE(999);
    EXPECT_FALSE(GetOpenFileNameA(&noTemplate));
    EXPECT_EQ(CDERR_FINDRESFAILURE, CommDlgExtendedError());
    EXPECT_FALSE(GetOpenFileNameA(nullptr));
}

// What a hook saw, in order.
struct Seen {
    UINT msg;
    WORD id, code;
    std::string folder;  // the current folder when the hook saw it
    LRESULT folderRows;  // rows of the folder list then
};
std::vector<Seen> seen;
UINT_PTR hookAnswer = 0;
LPARAM initParam = 0;

UINT_PTR CALLBACK RecordingHook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) initParam = lParam;
    if (msg == WM_INITDIALOG || msg == WM_COMMAND)
        seen.push_back(
            Seen{msg, LOWORD(wParam), HIWORD(wParam), Current(), SendDlgItemMessageA(dialog, lst2, LB_GETCOUNT, 0, 0)});
    if (msg == WM_COMMAND && LOWORD(wParam) == 1286) {
        EndDialog(dialog, IDOK);
        return 1;
    }
    return msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL ? hookAnswer : 0;
}

// Turns a single click on a folder into a posted double click.
UINT_PTR CALLBACK PostingHook(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    UINT_PTR answer = RecordingHook(dialog, msg, wParam, lParam);
    if (msg == WM_COMMAND && LOWORD(wParam) == lst2 && HIWORD(wParam) == LBN_SELCHANGE)
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(lst2, LBN_DBLCLK), lParam);
    return answer;
}

class ClassicPicker : public OpenFile {
protected:
    void SetUp() override {
        OpenFile::SetUp();
        seen.clear();
        hookAnswer = 0;
        ofn.hInstance = RegisterResourceModule(ZtResourceTable(), "open_file");
        ofn.lpTemplateName = MAKEINTRESOURCE(317);
        ofn.lpfnHook = RecordingHook;
        ofn.Flags = OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_PATHMUSTEXIST | OFN_NOVALIDATE | OFN_HIDEREADONLY;
    }
};

TEST_F(ClassicPicker, TheHookSeesInitialisationAfterTheListsAndNotificationsBeforeTheDialog) {
    Driver drive({[](HWND d) { DoubleClickListRow(GetDlgItem(d, lst2), 3); },
                  [](HWND d) { ClickControl(GetDlgItem(d, 1286)); }});
    ASSERT_TRUE(GetOpenFileNameA(&ofn));
    EXPECT_EQ(reinterpret_cast<LPARAM>(&ofn), initParam);
    ASSERT_EQ(4u, seen.size());
    EXPECT_EQ(static_cast<UINT>(WM_INITDIALOG), seen[0].msg);
    EXPECT_EQ(4, seen[0].folderRows);  // filled before the hook
    EXPECT_EQ(lst2, seen[1].id);
    EXPECT_EQ(LBN_SELCHANGE, seen[1].code);
    EXPECT_EQ(LBN_DBLCLK, seen[2].code);
    // The folder opens behind the hook's answer, not before it.
    EXPECT_EQ("C:\\art\\photos", seen[2].folder);
    EXPECT_EQ(1286, seen[3].id);
    EXPECT_EQ("C:\\art\\photos\\deeper", seen[3].folder);
    EXPECT_STREQ("", file);  // the hook ended the dialog: the buffer is its own
}

TEST_F(ClassicPicker, MessagesTheHookPostsComeBackThroughTheHookBeforeTheDialog) {
    ofn.lpfnHook = PostingHook;
    std::string path;
    Driver drive(
        {[](HWND d) { SelectListRow(GetDlgItem(d, lst2), 3); }, [&](HWND d) { path = Text(GetDlgItem(d, stc1)); }});
    EXPECT_FALSE(GetOpenFileNameA(&ofn));
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ(LBN_SELCHANGE, seen[1].code);
    EXPECT_EQ(LBN_DBLCLK, seen[2].code);
    EXPECT_EQ("C:\\art\\photos", seen[2].folder);
    EXPECT_EQ("C:\\art\\photos\\deeper", path);
}

TEST_F(ClassicPicker, HookAnswersDecideWhetherTheDialogsOwnHandlingFollows) {
    struct Case {
        const char* name;
        UINT_PTR answer;
        bool stillOpen;  // after Cancel was pressed
    };
    const Case cases[] = {{"zero lets Cancel end the dialog", 0, false},
                          {"non-zero keeps the dialog from its own Cancel", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hookAnswer = c.answer;
        bool open = false;
        Driver drive(
            {[](HWND d) { ClickControl(GetDlgItem(d, IDCANCEL)); }, [&](HWND d) { open = IsWindowVisible(d); }});
        EXPECT_FALSE(GetOpenFileNameA(&ofn));
        EXPECT_EQ(c.stillOpen, open);
    }
}

TEST_F(ClassicPicker, HiddenControlsOfTheTemplateAreServedAndTheTitleIsSet) {
    ofn.lpstrTitle = "Pick the Directory";
    bool nameHidden = false, okHidden = false;
    LRESULT files = 0;
    std::string title, path;
    Driver drive({[&](HWND d) {
        nameHidden = !IsWindowVisible(GetDlgItem(d, edt1));
        okHidden = !IsWindowVisible(GetDlgItem(d, IDOK));
        files = SendDlgItemMessageA(d, lst1, LB_GETCOUNT, 0, 0);
        title = Text(d);
        path = Text(GetDlgItem(d, stc1));
    }});
    EXPECT_FALSE(GetOpenFileNameA(&ofn));
    EXPECT_TRUE(nameHidden);
    EXPECT_TRUE(okHidden);
    EXPECT_EQ(2, files);
    EXPECT_EQ("Pick the Directory", title);
    EXPECT_EQ("C:\\art\\photos", path);
}

class Combo : public ::testing::Test {
protected:
    void SetUp() override {
        parent =
            CreateWindowExA(0, WC_DIALOG, "combo parent", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
        combo = CreateWindowExA(0, WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, 0, 0, 100, 80,
                                parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
    }
    void TearDown() override { DestroyWindow(parent); }
    HWND parent = nullptr, combo = nullptr;
};

TEST_F(Combo, SortsRowsKeepsTheSelectionAndAnswersErrorsOutOfRange) {
    ASSERT_NE(nullptr, combo);
    for (const char* t : {"z:", "C:", "b:"}) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    EXPECT_EQ("b:", ComboRowText(combo, 0));
    EXPECT_EQ("C:", ComboRowText(combo, 1));
    EXPECT_EQ(1, SendMessageA(combo, CB_SETCURSEL, 1, 0));
    SendMessageA(combo, CB_DELETESTRING, 0, 0);
    EXPECT_EQ(0, SendMessageA(combo, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(1, SendMessageA(combo, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("Z:")));
    EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_GETLBTEXTLEN, 5, 0));
    EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_SETCURSEL, 5, 0));
    EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_GETCURSEL, 0, 0));
    EXPECT_EQ("", ComboRowText(combo, 9));
    EXPECT_FALSE(SelectComboRow(combo, 2));
    EXPECT_FALSE(SelectComboRow(parent, 0));
}

WORD lastCode = 0;
INT_PTR CALLBACK ComboParentProc(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_COMMAND && LOWORD(wParam) == 7) lastCode = HIWORD(wParam);
    return 0;
}

TEST_F(Combo, OnlyTheUsersPickNotifiesTheParent) {
    static const DialogControlTemplate controls[] = {
        {7, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 0, 0, 50, 40}};
    static const DialogTemplate tmpl = {0, WS_POPUP, 0, 0, 0, 60, 60, "c", "", 0, controls, 1};
    HWND dialog = CreateDialogIndirectParamA(nullptr, &tmpl, nullptr, ComboParentProc, 0);
    ASSERT_NE(nullptr, dialog);
    HWND box = GetDlgItem(dialog, 7);
    SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("two"));
    lastCode = 0;
    SendMessageA(box, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(0, lastCode);
    EXPECT_TRUE(SelectComboRow(box, 0));
    EXPECT_EQ(CBN_SELCHANGE, lastCode);
    EXPECT_EQ(0, SendMessageA(box, CB_GETCURSEL, 0, 0));
    DestroyWindow(dialog);
}

}  // namespace
