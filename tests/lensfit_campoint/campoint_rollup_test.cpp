// The CamPoint's two rollups with the host's real custom controls and
// parameter maps: opening for creation and for modification, moving
// between objects, the defaults taken at end editing, and every control.
#include <gtest/gtest.h>

#include "fake_interface.h"
#include "lensfit/campoint.h"
#include "lensfit/campoint_create.h"
#include "lensfit_module.h"
#include "winlayer/automation.h"
#include "zhost/ui/custom_controls.h"

namespace {

// A dependent of a CamPoint (or of another watcher, to see the change
// passed on) that counts the change messages it is sent for all time from
// the target it watches.
class ChangeWatcher : public ReferenceTarget {
public:
    explicit ChangeWatcher(ReferenceTarget* t) { MakeRefByID(ALL_TIME, 0, t); }
    // The reference is dropped here while the target still exists: in the tests a watcher is a
    // local, destroyed before the fixture's points, and further, declared last, goes before
    // watcher.
    ~ChangeWatcher() override { DeleteAllRefsFromMe(); }
    SuperClassCode SuperClassID() override { return 0x9999; }
    int NumRefs() override { return 1; }
    TargetPointer GetReference(int) override { return target; }
    void SetReference(int, TargetPointer r) override { target = r; }
    // Counts only an exact match of message, parts, interval and sender. For a second watcher that
    // watches the first, from must be the first watcher and not the CamPoint, so the count also
    // checks who the host names as sender. A message that does not match still gets REF_DONE.
    ReferenceResult ReferenceChanged(Interval interval, TargetPointer from, ChangedParts& part,
                                     ReferenceMessage msg) override {
        if (msg == NOTICE_CHANGED && part == (PART_SHAPE | PART_STRUCTURE) && interval == ALL_TIME && from == target)
            ++changes;
        return REF_DONE;
    }
    TargetPointer target = nullptr;
    int changes = 0;
};

// a and b are built before SetUp runs, so they take their values from the defaults as they stand
// then; the reset in the previous test's TearDown is what gives them 1 and 20. ip is declared
// first and so outlives both points.
class CamPointRollups : public testing::Test {
protected:
    void SetUp() override { CamPoint::ResetClassDefaults(); }
    // The rollups are static members, so a can close them also when b was the last point edited.
    void TearDown() override {
        // Leave no rollup behind for the next test.
        if (CamPoint::parametersRollup) a.FinishEditing(&ip, EDIT_END_REMOVE_PANELS, nullptr);
        // Has to follow FinishEditing, which copies the edited settings into the defaults.
        CamPoint::ResetClassDefaults();
    }
    HWND Params() const { return CamPoint::parametersRollup; }
    HWND Control(HWND page, int id) const { return GetDlgItem(page, id); }
    bool TripodChecked() const { return IsDlgButtonChecked(Params(), 1046) == BST_CHECKED; }
    // Reads the value the control holds, which can differ from the object's field. The
    // ISpinnerControl must be released after use, so the value is taken out first. The page must
    // be open and hold the control.
    float SpinnerValue(HWND page, int id) const {
        ISpinnerControl* s = GetISpinner(Control(page, id));
        float v = s->GetFloatValue();
        ReleaseISpinner(s);
        return v;
    }
    // The parameters window keeps the edited point in its user data; null means that no point is
    // attached.
    CamPoint* WindowData() const { return reinterpret_cast<CamPoint*>(GetWindowLongPtrA(Params(), GWLP_USERDATA)); }

    FakeInterface ip{160};
    CamPoint a, b;
};

TEST_F(CamPointRollups, CreatingShowsKeyboardEntryAboveTheParameters) {
    a.StartEditing(&ip, EDIT_START_CREATING, nullptr);
    ASSERT_EQ(ip.rollups.size(), 2u);
    EXPECT_EQ(ip.rollups[0].title, "Keyboard Entry");
    EXPECT_EQ(ip.rollups[0].flags, 1u);
    EXPECT_EQ(ip.rollups[1].title, "Lensfit Point");
    EXPECT_EQ(ip.rollups[1].flags, 0u);
    EXPECT_EQ(Params(), ip.rollups[1].hwnd);
    EXPECT_EQ(ip.registered, std::vector<HWND>{Params()});
    EXPECT_NE(CamPoint::keyboardEntryMap, nullptr);
    // The map holds the IParamArray base of the point, whose address can differ from that of the
    // CamPoint, hence the cast before comparing.
    EXPECT_EQ(CamPoint::keyboardEntryMap->GetParameterBlock(), static_cast<IParamArray*>(&a));
    EXPECT_EQ(CamPoint::keyboardEntryMap->GetUserHandler(), &CamPoint::keyboardEntryHandler);
    EXPECT_EQ(CamPoint::keyboardEntryHandler.target, &a);
    EXPECT_EQ(CamPoint::editInterface, &ip);
    EXPECT_EQ(WindowData(), &a);
}

TEST_F(CamPointRollups, ModifyingShowsOnlyTheParameters) {
    a.StartEditing(&ip, 0, nullptr);
    ASSERT_EQ(ip.rollups.size(), 1u);
    EXPECT_EQ(ip.rollups[0].title, "Lensfit Point");
    EXPECT_EQ(CamPoint::keyboardEntryMap, nullptr);
}

TEST_F(CamPointRollups, ControlsShowTheObjectAndAnOutOfRangeLengthUnchanged) {
    a.showAxisTripod = 0;
    a.axisLength = 5.0f;  // as from a file; the rollup offers 10 to 1000
    a.StartEditing(&ip, 0, nullptr);
    EXPECT_FALSE(TripodChecked());
    // The range applies to what the user types, not to what the object brings along: typing 5
    // gives 10 in the next test, but here 5 is shown and kept.
    EXPECT_EQ(SpinnerValue(Params(), 1044), 5.0f);
    EXPECT_EQ(a.axisLength, 5.0f);
    EXPECT_TRUE(ip.redraws.empty());  // showing a value is no change
}

TEST_F(CamPointRollups, TypedValuesAreKeptWithinTheirFields) {
    a.StartEditing(&ip, EDIT_START_CREATING, nullptr);
    HWND spin = Control(Params(), 1044);
    ASSERT_TRUE(zhost::SpinnerType(spin, "5"));
    EXPECT_EQ(a.axisLength, 10.0f);
    ASSERT_TRUE(zhost::SpinnerType(spin, "5000"));
    EXPECT_EQ(a.axisLength, 1000.0f);
    HWND keys = ip.Page("Keyboard Entry");
    // X stops at -100,000,000 and Z at 100,000,000, both exact as floats; the untouched Y stays 0.
    ASSERT_TRUE(zhost::SpinnerType(Control(keys, 3020), "-300000000"));
    ASSERT_TRUE(zhost::SpinnerType(Control(keys, 3025), "300000000"));
    EXPECT_EQ(CamPoint::keyboardEntryPoint, Point3(-100000000.0f, 0.0f, 100000000.0f));
}

TEST_F(CamPointRollups, EditingMovesToAnotherPointWithoutAddingRollups) {
    a.StartEditing(&ip, EDIT_START_CREATING, nullptr);
    HWND page = Params();
    // Without EDIT_END_REMOVE_PANELS the pages stay open but lose their point, and StartEditing on
    // b must refill the same windows.
    a.FinishEditing(&ip, 0, &b);
    EXPECT_EQ(WindowData(), nullptr);
    EXPECT_EQ(CamPoint::editInterface, nullptr);
    b.showAxisTripod = 0;
    b.axisLength = 321.5f;
    b.StartEditing(&ip, EDIT_START_CREATING, &a);
    EXPECT_EQ(ip.pagesAdded, 2);
    EXPECT_EQ(Params(), page);
    EXPECT_EQ(WindowData(), &b);
    EXPECT_FALSE(TripodChecked());
    EXPECT_EQ(SpinnerValue(page, 1044), 321.5f);
    EXPECT_EQ(CamPoint::keyboardEntryMap->GetParameterBlock(), static_cast<IParamArray*>(&b));
    EXPECT_EQ(CamPoint::keyboardEntryHandler.target, &b);
    EXPECT_EQ(CamPoint::editInterface, &ip);
    // Refilling the existing controls must not pass for a user's edit.
    EXPECT_TRUE(ip.redraws.empty());
}

TEST_F(CamPointRollups, EndEditingThatRemovesTheUserInterfaceTakesBothRollupsAway) {
    a.StartEditing(&ip, EDIT_START_CREATING, nullptr);
    a.FinishEditing(&ip, EDIT_END_REMOVE_PANELS, nullptr);
    EXPECT_TRUE(ip.rollups.empty());
    EXPECT_TRUE(ip.registered.empty());
    EXPECT_EQ(ip.pagesDeleted, 2);
    EXPECT_EQ(Params(), nullptr);
    EXPECT_EQ(CamPoint::keyboardEntryMap, nullptr);
    EXPECT_EQ(CamPoint::editInterface, nullptr);
}

TEST_F(CamPointRollups, TheNextPointStartsWithTheSettingsLastShown) {
    a.StartEditing(&ip, 0, nullptr);
    ASSERT_TRUE(SetCheckState(Control(Params(), 1046), false).ok);
    ASSERT_TRUE(zhost::SpinnerType(Control(Params(), 1044), "50"));
    a.FinishEditing(&ip, EDIT_END_REMOVE_PANELS, nullptr);
    EXPECT_EQ(CamPoint::defaultShowAxisTripod, 0);
    EXPECT_EQ(CamPoint::defaultAxisLength, 50.0f);
    CamPoint next;
    EXPECT_EQ(next.showAxisTripod, 0);
    EXPECT_EQ(next.axisLength, 50.0f);
}

TEST_F(CamPointRollups, DefaultsAreTakenAlsoWhenTheRollupsStay) {
    // Set before editing starts and never touched through a control, yet it becomes the default
    // when editing ends.
    a.axisLength = 70.0f;
    a.StartEditing(&ip, EDIT_START_CREATING, nullptr);
    a.FinishEditing(&ip, 0, &b);
    EXPECT_EQ(CamPoint::defaultAxisLength, 70.0f);
    EXPECT_EQ(CamPoint::defaultShowAxisTripod, 1);
}

TEST_F(CamPointRollups, EachToggleOfTheTripodNotifiesAndRedrawsOnce) {
    ChangeWatcher watcher(&a);
    ChangeWatcher further(&watcher);
    a.StartEditing(&ip, 0, nullptr);
    HWND box = Control(Params(), 1046);
    // The box starts checked from the default 1, so the first click clears it and the second sets
    // it again.
    ASSERT_TRUE(ClickControl(box).ok);
    EXPECT_EQ(a.showAxisTripod, 0);
    EXPECT_EQ(watcher.changes, 1);
    EXPECT_EQ(further.changes, 1);
    ASSERT_EQ(ip.redraws.size(), 1u);
    EXPECT_EQ(ip.redraws[0].t, 160);
    EXPECT_EQ(ip.redraws[0].flags, 8u);
    EXPECT_EQ(ip.redraws[0].change, nullptr);
    ASSERT_TRUE(ClickControl(box).ok);
    EXPECT_EQ(a.showAxisTripod, 1);
    EXPECT_EQ(watcher.changes, 2);
    EXPECT_EQ(ip.redraws.size(), 2u);
}

TEST_F(CamPointRollups, SpinnerChangesTheAxisLengthAtOnce) {
    ChangeWatcher watcher(&a);
    a.StartEditing(&ip, 0, nullptr);
    HWND spin = Control(Params(), 1044);
    ASSERT_TRUE(zhost::SpinnerType(spin, "35.5"));
    EXPECT_EQ(a.axisLength, 35.5f);
    EXPECT_EQ(watcher.changes, 1);
    EXPECT_EQ(ip.redraws.size(), 1u);
    ASSERT_TRUE(zhost::SpinnerBeginDrag(spin));
    ASSERT_TRUE(zhost::SpinnerDragTo(spin, 40.0f));
    // Checked before SpinnerEndDrag: the length follows the drag and does not wait for its end.
    EXPECT_EQ(a.axisLength, 40.0f);
    zhost::SpinnerEndDrag(spin, true);
}

TEST_F(CamPointRollups, DetachedRollupIgnoresItsControls) {
    a.StartEditing(&ip, EDIT_START_CREATING, nullptr);
    // Now no point is attached: a has ended and b has not started, while the controls still accept
    // input.
    a.FinishEditing(&ip, 0, &b);
    HWND spin = Control(Params(), 1044);
    ASSERT_TRUE(zhost::SpinnerType(spin, "99"));
    ASSERT_TRUE(ClickControl(Control(Params(), 1046)).ok);
    EXPECT_EQ(a.axisLength, 20.0f);
    EXPECT_EQ(a.showAxisTripod, 1);
    EXPECT_EQ(b.axisLength, 20.0f);
    EXPECT_TRUE(ip.redraws.empty());
    b.StartEditing(&ip, EDIT_START_CREATING, &a);
}

TEST_F(CamPointRollups, KeyboardEntryFieldsFeedTheCreateButton) {
    a.StartEditing(&ip, EDIT_START_CREATING, nullptr);
    HWND keys = ip.Page("Keyboard Entry");
    ASSERT_NE(keys, nullptr);
    // 3020, 3022 and 3025 are the X, Y and Z spinners; each writes its own coordinate of the
    // shared point.
    ASSERT_TRUE(zhost::SpinnerType(Control(keys, 3020), "12.5"));
    ASSERT_TRUE(zhost::SpinnerType(Control(keys, 3022), "-4"));
    ASSERT_TRUE(zhost::SpinnerType(Control(keys, 3025), "7"));
    EXPECT_EQ(CamPoint::keyboardEntryPoint, Point3(12.5f, -4.0f, 7.0f));
    // Set to 1 first, so that the 0 seen after pressing Create shows that the button cleared it.
    a.snapSuspended = 1;
    ASSERT_TRUE(zhost::PressCustButton(Control(keys, 1002)));
    ASSERT_EQ(ip.created.size(), 1u);
    EXPECT_EQ(ip.created[0], TransMatrix(Point3(12.5f, -4.0f, 7.0f)));
    EXPECT_EQ(a.snapSuspended, 0);
}

TEST_F(CamPointRollups, KeyboardEntryShowsTheSharedPointForEveryObject) {
    // Set before the page opens, since the fields take their values from the static point when
    // StartEditing fills them.
    CamPoint::keyboardEntryPoint = Point3(1, 2, 3);
    a.StartEditing(&ip, EDIT_START_CREATING, nullptr);
    HWND keys = ip.Page("Keyboard Entry");
    EXPECT_EQ(SpinnerValue(keys, 3020), 1.0f);
    EXPECT_EQ(SpinnerValue(keys, 3022), 2.0f);
    EXPECT_EQ(SpinnerValue(keys, 3025), 3.0f);
}

}  // namespace
