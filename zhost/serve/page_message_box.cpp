/*
 * Builds a dialog template in memory from a message box record and runs it modally. The style
 * picks a row of BUTTONS, an estimate of the text's lines sets the height, and the buttons are
 * laid out against the right edge. BoxProc ends the dialog with the id of the clicked button,
 * which AskWithMessageBoxDialog turns into the answer. The call blocks until then, and the
 * template points into the record's strings.
 */
#include "zhost/serve/page_message_box.h"

#include <algorithm>
#include <vector>

#include "winlayer/dialog.h"
#include "winlayer/win.h"

namespace zhost {

namespace {

// A row's index in BUTTONS is the MB_ type value itself, so the rows must keep their order. ids
// and labels run in parallel, and only the first count entries are filled.
struct ButtonSet {
    int ids[3];
    const char* labels[3];
    int count;
};

// The buttons of each MB_ type, left to right.
const ButtonSet BUTTONS[] = {
    {{IDOK}, {"OK"}, 1},
    {{IDOK, IDCANCEL}, {"OK", "Cancel"}, 2},
    {{IDABORT, IDRETRY, IDIGNORE}, {"&Abort", "&Retry", "&Ignore"}, 3},
    {{IDYES, IDNO, IDCANCEL}, {"&Yes", "&No", "Cancel"}, 3},
    {{IDYES, IDNO}, {"&Yes", "&No"}, 2},
    {{IDRETRY, IDCANCEL}, {"&Retry", "Cancel"}, 2},
};

constexpr int WIDTH = 220;  // dialog units
constexpr int CHARS_PER_LINE = 48;
constexpr int LINE_HEIGHT = 9;
constexpr int BUTTON_WIDTH = 50, BUTTON_HEIGHT = 14, GAP = 6;

// Estimates the wrapped lines without measuring the font: each paragraph takes its length over 48,
// rounded up, and an empty one still takes a line. 100 characters followed by a newline give 3 + 1
// = 4.
int TextLines(const std::string& text) {
    int lines = 0;
    size_t at = 0;
    while (true) {
        size_t end = text.find('\n', at);
        size_t length = (end == std::string::npos ? text.size() : end) - at;
        lines += std::max<int>(1, int((length + CHARS_PER_LINE - 1) / CHARS_PER_LINE));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // Keeps a long text from making the dialog ever taller; lines past 30 get no room.
    return std::min(lines, 30);
}

INT_PTR CALLBACK BoxProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        int id = LOWORD(wParam);
        // The ids from IDOK to IDNO are 1 to 7, which covers the ids used in BUTTONS.
        if (id >= IDOK && id <= IDNO) {
            EndDialog(dialog, id);
            return TRUE;
        }
    }
    return FALSE;
}

}  // namespace

int AskWithMessageBoxDialog(const MessageBoxRecord& box) {
    UINT type = box.style & MB_TYPEMASK;
    // A type past the table gets the single OK button instead of an index beyond the array.
    const ButtonSet& set = BUTTONS[type < 6 ? type : 0];
    int textHeight = TextLines(box.text) * LINE_HEIGHT;
    int height = GAP + textHeight + GAP + BUTTON_HEIGHT + GAP;
    std::vector<DialogControlTemplate> controls;
    controls.push_back(DialogControlTemplate{-1, "Static", box.text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, 0, GAP,
                                             GAP, WIDTH - 2 * GAP, textHeight});
    // Places the row so that it ends one GAP from the right edge: two buttons start at 220 - 6 -
    // 100 - 6 = 108 and 164, and the second ends at 214.
    int x = WIDTH - GAP - set.count * BUTTON_WIDTH - (set.count - 1) * GAP;
    // The default button is held in the third hex digit, so 0x100 gives index 1, the second
    // button. An index past the row leaves no button marked.
    int defaultButton = int((box.style & MB_DEFMASK) >> 8);
    for (int i = 0; i < set.count; ++i) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        controls.push_back(DialogControlTemplate{set.ids[i], "Button", set.labels[i], style, 0, x,
                                                 GAP + textHeight + GAP, BUTTON_WIDTH, BUTTON_HEIGHT});
        x += BUTTON_WIDTH + GAP;
    }
    DialogTemplate tmpl{0,
                        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                        0,
                        0,
                        0,
                        WIDTH,
                        height,
                        box.caption.c_str(),
                        "",
                        0,
                        controls.data(),
                        int(controls.size())};
    INT_PTR answer = DialogBoxIndirectParamA(nullptr, &tmpl, box.owner, BoxProc, 0);
    // A cancel counts as an answer only if the box has a Cancel button. A Yes/No box that is
    // cancelled gives the record's own answer.
    if (answer == IDCANCEL) {
        for (int i = 0; i < set.count; ++i)
            if (set.ids[i] == IDCANCEL) return IDCANCEL;
        return box.answer;
    }
    // Zero or less is no button id, as when the dialog could not be run.
    return answer > 0 ? int(answer) : box.answer;
}

}  // namespace zhost
