// The library's four dialog templates as the compiled resources hold them:
// size, font and every control's id, class, text, position and size.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "lensfit_module.h"

namespace {

// One expected control. Cases are compared with the template by index, so their order is part of
// what is tested; x, y, cx and cy are dialog units, not pixels.
struct ControlCase {
    int id;  // -1 for a static text without id
    const char* className;
    const char* text;
    int x, y, cx, cy;
    uint32_t kind;  // style bits that tell the control's kind, 0 for none
};

struct DialogCase {
    const char* name;
    int id;
    int cx, cy;
    std::vector<ControlCase> controls;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

constexpr uint32_t RIGHT = SS_RIGHT;
constexpr uint32_t CHECK = BS_AUTOCHECKBOX;
// The bits of LBS_STANDARD without LBS_SORT, whose absence the test checks by itself.
constexpr uint32_t LIST = LBS_NOTIFY | WS_BORDER | WS_VSCROLL;

// Rows stand in template order. A spinner follows its edit field both in the list and on the
// dialog: in Parameters, edit 1010 starts at 56 and is 28 wide, so it ends at 84, and spinner 1044
// starts at 85. The rollup tests drive 1046 and 1044 here and 3020, 3022, 3025 and 1002 of
// KeyboardEntry, so an id changed in the resources has to change there too.
const DialogCase DIALOGS[] = {
    {"Main",
     101,
     108,
     197,
     {{1024, "Button", "Create Camera", 19, 4, 68, 12, 0},
      {1023, "Button", "Modify Camera", 19, 19, 68, 12, 0},
      {-1, "Static", "Iterations:", 7, 37, 34, 8, 0},
      {1025, "CustEdit", "", 42, 36, 36, 10, 0},
      {1026, "SpinnerControl", "", 80, 36, 7, 10, 0},
      {1029, "Button", "Freeze FOV", 28, 51, 51, 10, CHECK},
      {1050, "Button", "Freeze Position", 28, 62, 62, 10, CHECK},
      {-1, "Static", "Current Camera Error:", 3, 75, 69, 8, RIGHT},
      {1020, "Static", ".50", 75, 75, 24, 8, 0},
      {-1, "Static", "Worst Point:", 3, 86, 38, 8, RIGHT},
      {1051, "Static", "---", 43, 86, 63, 8, 0},
      {-1, "Static", "Misplaced:", 3, 97, 38, 8, RIGHT},
      {1054, "Static", "---", 43, 97, 63, 8, 0},
      {-1, "Static", "FOV:", 3, 108, 38, 8, RIGHT},
      {1052, "Static", "---", 43, 108, 63, 8, 0},
      {-1, "Static", "Position:", 3, 119, 38, 8, RIGHT},
      {1053, "Static", "---", 43, 119, 63, 8, 0},
      {1055, "Button", "Magnify Residuals", 20, 131, 72, 10, CHECK},
      {1081, "Button", "Lens Distortion", 20, 143, 72, 10, CHECK},
      {-1, "Static", "k1, k2:", 3, 155, 38, 8, RIGHT},
      {1082, "Static", "---", 43, 155, 63, 8, 0},
      {-1, "Static", "Lens Error:", 3, 166, 38, 8, RIGHT},
      {1083, "Static", "---", 43, 166, 63, 8, 0},
      {1, "Button", "Close", 31, 178, 46, 13, 0}}},
    {"Point",
     103,
     108,
     145,
     {{1034, "ListBox", "", 7, 4, 94, 56, LIST},
      {-1, "Static", "At:", 11, 59, 10, 8, 0},
      {1028, "Static", "0.0, 0.0, 0.0", 22, 59, 84, 8, 0},
      {-1, "Static", "Input Screen Coordinates:", 6, 69, 85, 8, 0},
      {-1, "Static", "X:", 6, 80, 8, 8, RIGHT},
      {3023, "CustEdit", "", 16, 79, 26, 10, 0},
      {3028, "SpinnerControl", "", 44, 79, 7, 10, 0},
      {-1, "Static", "Y:", 55, 80, 8, 8, RIGHT},
      {3026, "CustEdit", "", 65, 79, 26, 10, 0},
      {3029, "SpinnerControl", "", 93, 79, 7, 10, 0},
      {1022, "Button", "Use This Point", 24, 92, 60, 10, CHECK},
      {1018, "CustButton", "Assign Position", 17, 105, 74, 12, 0},
      {-1, "Static", "Point Error:", 3, 121, 38, 8, RIGHT},
      {1056, "Static", "---", 43, 121, 63, 8, 0},
      {1080, "Button", "Snap to Corner", 24, 132, 62, 10, CHECK}}},
    {"Parameters",
     110,
     108,
     39,
     {{1046, "Button", "Show Axis Tripod", 20, 6, 70, 10, CHECK},
      {-1, "Static", "Axis Length:", 10, 22, 45, 8, RIGHT},
      {1010, "CustEdit", "", 56, 22, 28, 10, 0},
      {1044, "SpinnerControl", "", 85, 22, 7, 10, 0}}},
    {"KeyboardEntry",
     181,
     108,
     70,
     {{-1, "Static", "X:", 18, 9, 14, 8, RIGHT},
      {3019, "CustEdit", "", 34, 8, 36, 10, 0},
      {3020, "SpinnerControl", "", 71, 8, 7, 10, 0},
      {-1, "Static", "Y:", 18, 22, 14, 8, RIGHT},
      {3021, "CustEdit", "", 34, 21, 36, 10, 0},
      {3022, "SpinnerControl", "", 71, 21, 7, 10, 0},
      {-1, "Static", "Z:", 18, 35, 14, 8, RIGHT},
      {3024, "CustEdit", "", 34, 34, 36, 10, 0},
      {3025, "SpinnerControl", "", 71, 34, 7, 10, 0},
      {1002, "CustButton", "Create", 32, 50, 44, 12, 0}}},
};

class LensfitDialogs : public testing::TestWithParam<DialogCase> {};

TEST_P(LensfitDialogs, TemplateLaysOutEveryControl) {
    const DialogCase& d = GetParam();
    const DialogTemplate* t = FindDialogTemplate(LensfitTestModule(), MAKEINTRESOURCE(d.id));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cx, d.cx);
    EXPECT_EQ(t->cy, d.cy);
    EXPECT_STREQ(t->fontName, "MS Sans Serif");
    EXPECT_EQ(t->fontSize, 8);
    // WS_CHILD lets a dialog be placed inside another window, as a rollup page is.
    EXPECT_TRUE(t->style & WS_CHILD);
    // Fatal on a mismatch, because the loop uses one index for both lists and could run past the
    // end of the expected one.
    ASSERT_EQ(t->controlCount, int(d.controls.size()));
    for (int i = 0; i < t->controlCount; ++i) {
        const DialogControlTemplate& c = t->controls[i];
        const ControlCase& e = d.controls[size_t(i)];
        // Adds dialog, index and text to failures, since a static text with id -1 cannot be told
        // apart by its id.
        SCOPED_TRACE(std::string(d.name) + " control " + std::to_string(i) + " \"" + e.text + "\"");
        EXPECT_EQ(c.id, e.id);
        EXPECT_STREQ(c.className, e.className);
        EXPECT_STREQ(c.text, e.text);
        EXPECT_EQ(c.x, e.x);
        EXPECT_EQ(c.y, e.y);
        EXPECT_EQ(c.cx, e.cx);
        EXPECT_EQ(c.cy, e.cy);
        // 0 means that the row makes no claim about the style; otherwise all the given bits must
        // be set.
        if (e.kind) {
            EXPECT_EQ(c.style & e.kind, e.kind);
        }
        // BS_PUSHBUTTON is zero, so no bit in kind could ask for it. The type bits are masked out
        // and compared as a whole instead; a default push button, type 1, would fail.
        if (std::string(e.className) == "Button" && e.kind != CHECK) {
            EXPECT_EQ(c.style & BS_TYPEMASK, BS_PUSHBUTTON);
        }
        // A sorted list box places entries by their text, so positions in the list would no longer
        // follow the order of insertion.
        if (std::string(e.className) == "ListBox") {
            EXPECT_EQ(c.style & LBS_SORT, 0u);
        }
    }
}

// The names become part of the test names, so each must be unique and without spaces, as in
// KeyboardEntry.
INSTANTIATE_TEST_SUITE_P(Templates, LensfitDialogs, testing::ValuesIn(DIALOGS),
                         [](const testing::TestParamInfo<DialogCase>& i) { return std::string(i.param.name); });

}  // namespace
