// The spinner's messages to its rollup as the user drags, releases,
// cancels and types, and the program's settings (limits without clamping,
// values with and without notification); the custom button and edit.
#include "ui_fixture.h"

#include "zhost/ui/custom_controls.h"

namespace zhost::uitest {
namespace {

// Every test starts with the spinner on SPIN_A at 5 within 0 to 100, linked to EDIT_A, and with an
// empty message record. The tests act as the user through the Spinner... helpers on hspin, or as
// the program through spin, then compare the whole record.
class SpinnerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        page = host.AddPanelPage(ProbeModule(), MAKEINTRESOURCE(ROLLUP_TEMPLATE), RecordingDlgProc, "Probe");
        ASSERT_NE(page, nullptr);
        spin = SetupIntSpinner(page, SPIN_A, EDIT_A, 0, 100, 5);
        ASSERT_NE(spin, nullptr);
        hspin = GetDlgItem(page, SPIN_A);
        // Drops whatever building the page and linking the spinner may have sent, so a test can
        // compare the full list instead of searching it.
        SeenMessages().clear();
    }
    void TearDown() override {
        // Released before the base class destroys the panel. HandleOutlivingItsWindow also passes
        // through here with the window already gone, so releasing must work in that state too.
        ReleaseISpinner(spin);
        UiTest::TearDown();
    }
    std::string EditText() {
        char buf[64];
        GetDlgItemTextA(page, EDIT_A, buf, sizeof buf);
        return buf;
    }
    HWND page = nullptr;
    HWND hspin = nullptr;
    ISpinnerControl* spin = nullptr;
};

// These four build expected records. The third field is the high word of wParam: for
// SPINNER_CHANGED it is 1 during a drag and 0 for a single step, for SPINNER_RELEASED it is 1 when
// accepted and 0 when cancelled. Values are compared exactly, so use numbers a float holds
// exactly.
Seen Down(float v) { return {SPINNER_PRESSED, SPIN_A, 0, v}; }
Seen Dragged(float v) { return {SPINNER_CHANGED, SPIN_A, 1, v}; }
Seen Set(float v) { return {SPINNER_CHANGED, SPIN_A, 0, v}; }
Seen Up(int accepted, float v) { return {SPINNER_RELEASED, SPIN_A, accepted, v}; }

TEST_F(SpinnerTest, DragThenReleaseSendsChangesWhileDraggingAndAnAcceptedButtonUp) {
    ASSERT_TRUE(SpinnerBeginDrag(hspin));
    ASSERT_TRUE(SpinnerDragTo(hspin, 7));
    ASSERT_TRUE(SpinnerDragTo(hspin, 9));
    ASSERT_TRUE(SpinnerEndDrag(hspin, true));
    // The press carries the value before any movement, 5. The release adds no further change
    // message and repeats the last dragged value, 9.
    EXPECT_EQ(SeenMessages(), (std::vector<Seen>{Down(5), Dragged(7), Dragged(9), Up(1, 9)}));
    EXPECT_EQ(spin->GetIntValue(), 9);
    EXPECT_EQ(EditText(), "9");
}

TEST_F(SpinnerTest, CancelledDragPutsTheValueBackAndSendsButtonUpWithZero) {
    SpinnerBeginDrag(hspin);
    SpinnerDragTo(hspin, 40);
    SpinnerEndDrag(hspin, false);
    // Putting 5 back is itself reported as a drag change, ahead of the release, so a dialog
    // procedure that follows only SPINNER_CHANGED still ends on the right value.
    EXPECT_EQ(SeenMessages(), (std::vector<Seen>{Down(5), Dragged(40), Dragged(5), Up(0, 5)}));
    EXPECT_EQ(spin->GetIntValue(), 5);
    EXPECT_EQ(EditText(), "5");
}

TEST_F(SpinnerTest, TypedValueIsOneStepChange) {
    ASSERT_TRUE(SpinnerType(hspin, "42"));
    EXPECT_EQ(SeenMessages(), (std::vector<Seen>{Set(42)}));
    EXPECT_EQ(EditText(), "42");
}

TEST_F(SpinnerTest, TextThatIsNoWholeNumberIsRefusedSilently) {
    // "4x" checks that a number followed by other text is not taken as 4, and "1.5" that an
    // integer spinner does not round or cut a fraction. After each refusal the edit shows the old
    // 5 again.
    for (const char* bad : {"abc", "4x", "", "1.5"}) {
        EXPECT_FALSE(SpinnerType(hspin, bad)) << bad;
        EXPECT_EQ(EditText(), "5");
    }
    EXPECT_TRUE(SeenMessages().empty());
}

TEST_F(SpinnerTest, UserValuesStayWithinTheLimits) {
    // Typing beyond a limit is accepted and clamped, not refused: 500 becomes 100. The drag to -20
    // stops at 0 in the same way.
    SpinnerType(hspin, "500");
    EXPECT_EQ(spin->GetIntValue(), 100);
    SpinnerBeginDrag(hspin);
    SpinnerDragTo(hspin, -20);
    SpinnerEndDrag(hspin, true);
    EXPECT_EQ(spin->GetIntValue(), 0);
}

TEST_F(SpinnerTest, SetValueNotifiesOnlyWhenAsked) {
    spin->SetValue(3, FALSE);
    EXPECT_TRUE(SeenMessages().empty());
    spin->SetValue(4, TRUE);
    EXPECT_EQ(SeenMessages(), (std::vector<Seen>{Set(4)}));
}

TEST_F(SpinnerTest, LimitsLeaveTheCurrentValueUnlessClampingIsAsked) {
    // The current 5 lies below the new lower limit of 10. It stays when the last argument is FALSE
    // and is raised to 10 when it is TRUE.
    spin->SetLimits(10, 1000, FALSE);
    EXPECT_EQ(spin->GetIntValue(), 5);
    EXPECT_EQ(EditText(), "5");
    spin->SetLimits(10, 1000, TRUE);
    EXPECT_EQ(spin->GetIntValue(), 10);
}

TEST_F(SpinnerTest, FloatSpinnerLinkedAsFloatShowsDecimals) {
    // SetUp links only the A pair, so this test takes its own handle on SPIN_X, links the edit
    // itself and must release the handle.
    ISpinnerControl* f = GetISpinner(GetDlgItem(page, SPIN_X));
    f->SetLimits(10.0f, 1000.0f, FALSE);
    f->SetScale(0.1f);
    f->AttachEditBox(GetDlgItem(page, EDIT_X), EDIT_NUMBER);
    // 2.5 is below the lower limit of 10 set above, yet it is expected to be kept: a value set by
    // the program is not clamped the way typed or dragged values are.
    f->SetValue(2.5f, FALSE);
    char buf[32];
    GetDlgItemTextA(page, EDIT_X, buf, sizeof buf);
    EXPECT_STREQ(buf, "2.500");
    EXPECT_FLOAT_EQ(f->GetFloatValue(), 2.5f);
    ReleaseISpinner(f);
}

TEST_F(SpinnerTest, DisabledSpinnerTakesNoInput) {
    spin->Disable();
    EXPECT_FALSE(SpinnerBeginDrag(hspin));
    EXPECT_FALSE(SpinnerType(hspin, "7"));
    EXPECT_TRUE(SeenMessages().empty());
}

TEST_F(SpinnerTest, HandleOutlivingItsWindowDoesNoHarm) {
    // A second handle on the same window as spin. Once the page is deleted it reads 0 and ignores
    // SetValue, even with notification asked for, but it still has to be released.
    ISpinnerControl* extra = GetISpinner(hspin);
    host.DeletePanelPage(page);
    EXPECT_EQ(extra->GetIntValue(), 0);
    extra->SetValue(3, TRUE);
    ReleaseISpinner(extra);
    page = nullptr;
}

TEST_F(SpinnerTest, CheckButtonStaysPressedAndReportsEachClick) {
    ICustButton* b = GetICustButton(GetDlgItem(page, BUTTON));
    ASSERT_NE(b, nullptr);
    b->SetType(BUTTON_TOGGLE);
    b->SetHighlightColour(0xC0FFC0);
    // Each press flips the toggle and sends one BN_CLICKED, so checked and unchecked are told
    // apart by IsChecked, not by the message.
    EXPECT_TRUE(PressCustButton(b->GetHwnd()));
    EXPECT_TRUE(b->IsChecked());
    EXPECT_TRUE(PressCustButton(b->GetHwnd()));
    EXPECT_FALSE(b->IsChecked());
    // The program's SetCheck tells no one.
    b->SetCheck(TRUE);
    // Two records for two presses; a third would mean that SetCheck had notified.
    EXPECT_EQ(SeenMessages(),
              (std::vector<Seen>{{WM_COMMAND, BUTTON, BN_CLICKED, 0}, {WM_COMMAND, BUTTON, BN_CLICKED, 0}}));
    EXPECT_EQ(b->GetHighlightColour(), 0xC0FFC0u);
    b->Disable();
    EXPECT_FALSE(PressCustButton(b->GetHwnd()));
    ReleaseICustButton(b);
}

TEST_F(SpinnerTest, PushButtonDoesNotStayPressed) {
    ICustButton* b = GetICustButton(GetDlgItem(page, PUSH));
    PressCustButton(b->GetHwnd());
    EXPECT_FALSE(b->IsChecked());
    EXPECT_EQ(SeenMessages().size(), 1u);
    ReleaseICustButton(b);
}

TEST_F(SpinnerTest, CustomEditReadsNumbersWithValidity) {
    EditBoxControl* e = GetEditBox(GetDlgItem(page, EDIT_Y));
    ASSERT_NE(e, nullptr);
    BOOL valid = FALSE;
    e->SetText("12");
    EXPECT_EQ(e->GetInt(&valid), 12);
    EXPECT_TRUE(valid);
    // Exponent notation is read as a number: 1.5e1 gives 15.
    e->SetText("1.5e1");
    EXPECT_FLOAT_EQ(e->GetFloat(&valid), 15.0f);
    e->SetText("x");
    // The returned number is ignored on purpose: for text that is no number, only the flag carries
    // the answer.
    e->GetFloat(&valid);
    EXPECT_FALSE(valid);
    ReleaseEditBox(e);
    // Asking for an edit on a window of another control class gives null instead of a wrongly
    // typed handle.
    EXPECT_EQ(GetEditBox(GetDlgItem(page, SPIN_A)), nullptr);
}

TEST(FormatUniverseValue, OneFormatOneBuffer) {
    const char* a = FormatUniverseValue(1.25f);
    // Has to be checked before the next call, because both calls return the same buffer and the
    // second overwrites the text that a points to.
    EXPECT_STREQ(a, "1.250");
    // Negative zero is expected without its sign, while -3 below keeps it.
    const char* b = FormatUniverseValue(-0.0f);
    EXPECT_EQ(a, b);
    EXPECT_STREQ(b, "0.000");
    EXPECT_STREQ(FormatUniverseValue(-3.0f), "-3.000");
}

}  // namespace
}  // namespace zhost::uitest
