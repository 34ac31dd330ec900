// The undo records through the host's real undo system: each kind of step
// undone and redone, and records whose entry has moved since.
#include <gtest/gtest.h>

#include "fake_scene.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/undo_records.h"
#include "zhost/core/undo.h"

namespace {

// Runs the undo records against the host's global undo list and checks the utility's fields after
// each undo and redo. Step wraps one change in a hold, so that TheUndo sees it as one named step.
// Some tests build a record on the stack and call its Restore and Redo directly, where the undo
// list would not lead to the state they need. The list is shared by the whole process, so the
// fixture empties it before and after each test.
struct UndoTest : ::testing::Test {
    void SetUp() override { zhost::TheUndo().Clear(); }
    void TearDown() override { zhost::TheUndo().Clear(); }

    // One step as the panel makes it: the record first, then the change.
    template <class Record, class Change>
    void Step(const char* label, Change change) {
        // The record reads the utility's state when it is constructed, so it has to be put before
        // change() runs. Built afterwards, it would hold the new value and an undo would appear to
        // do nothing.
        theHold.Begin();
        theHold.Put(new Record(u));
        change();
        theHold.Accept(label);
    }

    // Records act on this object when they are restored. TearDown empties the undo list while it
    // still exists, since fixture members are destroyed only after TearDown.
    LensfitUtility u;
    FakeInterface ip;
};

}  // namespace

TEST_F(UndoTest, CoordinateChangeUndoesAndRedoes) {
    ip.AddPoint("p", Point3(0, 0, 0));
    OpenUtility open(u, ip);
    u.points[0]->active = 1;
    // This call is outside any step, so 100 is the baseline: the undo must return to 100, not to
    // the point's first position.
    u.SetX(100);
    Step<PointStateRestore>("Coordinate Change", [&] { u.SetX(200); });
    EXPECT_EQ(u.ScreenToPixel(u.points[0]->screenX, 0).x, 200);
    ASSERT_TRUE(zhost::TheUndo().Undo());
    EXPECT_EQ(u.ScreenToPixel(u.points[0]->screenX, 0).x, 100);
    ASSERT_TRUE(zhost::TheUndo().Redo());
    EXPECT_EQ(u.ScreenToPixel(u.points[0]->screenX, 0).x, 200);
}

TEST_F(UndoTest, UsePointUndoRestoresTheFlagAndMarksThePointFieldsAndErrorStale) {
    ip.AddPoint("p", Point3(0, 0, 0));
    OpenUtility open(u, ip);
    u.panelValid = PANEL_ALL;
    Step<PointStateRestore>("Use Point", [&] { u.SetActive(1); });
    EXPECT_EQ(u.points[0]->active, 1);
    // Set all bits again, because the step itself may have cleared some. Bits found clear below
    // were then cleared by the undo.
    u.panelValid = PANEL_ALL;
    zhost::TheUndo().Undo();
    EXPECT_EQ(u.points[0]->active, 0);
    // The point fields and the error figure follow at the next paint.
    EXPECT_EQ(u.panelValid & PANEL_POINT, 0u);
    EXPECT_EQ(u.panelValid & PANEL_ERROR, 0u);
}

TEST_F(UndoTest, PointStateOfAMovedEntryRestoresNothing) {
    FakeNode* a = ip.AddPoint("a", Point3(0, 0, 0));
    ip.AddPoint("b", Point3(0, 0, 0));
    OpenUtility open(u, ip);
    u.currentIndex = 1;
    Step<PointStateRestore>("Use Point", [&] { u.SetActive(1); });
    // The record was made for b at index 1. This deletion is outside a step and adds nothing to
    // the list, so the next undo is still that of "Use Point", now with no entry at index 1.
    ip.DeleteNode(a);  // entry b moves to index 0
    zhost::TheUndo().Undo();
    EXPECT_EQ(u.points[0]->active, 1);
}

TEST_F(UndoTest, RecordWithoutCurrentPointRestoresNothing) {
    ip.AddPoint("a", Point3(0, 0, 0));
    OpenUtility open(u, ip);
    u.currentIndex = -1;
    PointStateRestore rec(u);
    EXPECT_EQ(rec.index, -1);
    // Changed after the record was made, so a restore that fell back on entry 0 would show up as a
    // lost flag.
    u.points[0]->active = 1;
    rec.Restore(TRUE);
    EXPECT_EQ(u.points[0]->active, 1);
}

TEST_F(UndoTest, SettingsStepsUndoOneAtATime) {
    Step<SettingsRestore>("Parameter Change", [&] { u.settings.iterations = 30; });
    Step<SettingsRestore>("Parameter Change", [&] { u.settings.freezeFov = true; });
    Step<SettingsRestore>("Parameter Change", [&] { u.settings.freezePosition = true; });
    // Undo runs backwards through the steps: position, then field of view, then iterations, which
    // return from 30 to the default 500. Each check also confirms that the earlier steps still
    // stand.
    zhost::TheUndo().Undo();
    EXPECT_FALSE(u.settings.freezePosition);
    EXPECT_TRUE(u.settings.freezeFov);
    zhost::TheUndo().Undo();
    EXPECT_FALSE(u.settings.freezeFov);
    EXPECT_EQ(u.optionFlags & OPTION_SHOW_MARKERS, OPTION_SHOW_MARKERS);
    EXPECT_EQ(u.settings.iterations, 30);
    zhost::TheUndo().Undo();
    EXPECT_EQ(u.settings.iterations, 500);
    zhost::TheUndo().Redo();
    zhost::TheUndo().Redo();
    zhost::TheUndo().Redo();
    EXPECT_EQ(u.settings.iterations, 30);
    EXPECT_TRUE(u.settings.freezeFov);
    EXPECT_TRUE(u.settings.freezePosition);
}

// Every option of the record is undone, including one added after the
// record was written: the record copies the settings whole.
TEST_F(UndoTest, SettingsRecordUndoesEveryOption) {
    SolveSettings changed;
    changed.iterations = 7;
    // Each switch gets the opposite of its default, and 7 differs from the default 500, so a field
    // that the record failed to carry would break the comparison below.
    for (const SettingsSwitch& s : kSettingsSwitches) changed.*s.field = !(SolveSettings().*s.field);
    Step<SettingsRestore>("Parameter Change", [&] { u.settings = changed; });
    zhost::TheUndo().Undo();
    EXPECT_EQ(u.settings, SolveSettings());
    zhost::TheUndo().Redo();
    EXPECT_EQ(u.settings, changed);
}

TEST_F(UndoTest, DeletionInsideAStepIsRecordedAndComesBackByPointId) {
    FakeNode* n[3];
    for (int i = 0; i < 3; ++i) n[i] = ip.AddPoint("p" + std::to_string(i), Point3(0, 0, 0));
    OpenUtility open(u, ip);
    u.points[1]->screenX = 0.25f;
    u.points[1]->active = 1;
    // No record is put by hand here: the deletion adds its own while a hold is open.
    theHold.Begin();
    ip.DeleteNode(n[1]);
    theHold.Accept("Delete");
    EXPECT_EQ(u.points.Count(), 2);

    zhost::TheUndo().Undo();
    ASSERT_EQ(u.points.Count(), 3);
    // Ids count from 1 in the order of adding, so the entry at index 1 has id 2. It must return to
    // its old place with its position and flag.
    EXPECT_EQ(u.points[1]->pointId, 2);
    EXPECT_EQ(u.points[1]->screenX, 0.25f);
    EXPECT_EQ(u.points[1]->active, 1);
    // The entry has no node until the next scan; nothing pairs it with
    // another point's node meanwhile.
    EXPECT_EQ(u.PairedPoint(1), nullptr);
    EXPECT_EQ(u.PairedPoint(2), nullptr);

    zhost::TheUndo().Redo();
    EXPECT_EQ(u.points.Count(), 2);
    EXPECT_EQ(u.pointNodes.Count(), 2);
    EXPECT_NE(u.PairedPoint(1), nullptr);  // entry 3 still pairs with node 3
}

TEST_F(UndoTest, RedoOfTheCurrentPointsDeletionLeavesNoCurrentPoint) {
    FakeNode* a = ip.AddPoint("a", Point3(0, 0, 0));
    ip.AddPoint("b", Point3(0, 0, 0));
    OpenUtility open(u, ip);
    u.currentIndex = 0;
    DeletePointRestore rec(u, 0);
    EXPECT_EQ(rec.pointId, 1u);
    ip.DeleteNode(a);
    rec.Restore(TRUE);
    // Makes the deleted point current again. On redo b moves into index 0, and it must not become
    // current by inheriting that index.
    u.currentIndex = 0;
    rec.Redo();
    EXPECT_EQ(u.currentIndex, -1);
}

TEST_F(UndoTest, DeletionOutsideAStepRecordsNothing) {
    FakeNode* a = ip.AddPoint("a", Point3(0, 0, 0));
    OpenUtility open(u, ip);
    ip.DeleteNode(a);
    EXPECT_FALSE(zhost::TheUndo().Undo());
}

TEST(UndoRecordSizes, AsReported) {
    LensfitUtility u;
    EXPECT_EQ(DeletePointRestore(u, 0).Size(), 16);
    EXPECT_EQ(PointStateRestore(u).Size(), 20);
    EXPECT_EQ(SettingsRestore(u).Size(), 8);
    EXPECT_EQ(InvalidateErrorRestore(u).Size(), 1);
}
