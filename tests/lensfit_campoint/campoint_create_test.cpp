// Placing a CamPoint: the mouse-creation callback for every message and
// point index, and the keyboard entry's "Create" button.
#include <gtest/gtest.h>

#include <ostream>

#include "fake_interface.h"
#include "lensfit/campoint.h"
#include "lensfit/campoint_create.h"
#include "lensfit_module.h"
#include "view_fakes.h"

namespace {

// Checks how a CamPoint is placed, by mouse and from the keyboard entry. The mouse tests call the
// creation callback's proc with a message and a point index, then compare its answer, the
// snapSuspended flag and the matrix it may have moved. The callback and the keyboard handler both
// act on a CamPoint they were aimed at beforehand, so GetCreationMouseHandler, or the assignment
// of target, has to come before a message is sent. The two ways share snapSuspended: the first
// point of a mouse placement sets it, and the final click or the Create button clears it.
struct MouseCase {
    const char* name;
    int msg;
    int point;
    int answer;
    int suspendedAfter;  // starting from suspended = 7, an untouched marker
    bool moved;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure;
// without it the struct would appear as raw bytes.
void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }

class CamPointMouseCreation : public testing::TestWithParam<MouseCase> {};

TEST_P(CamPointMouseCreation, AnswersAndPlacesTheNode) {
    const MouseCase& c = GetParam();
    CamPoint point;
    point.snapSuspended = 7;
    FakeView view;
    view.snappedWorld = Point3(4, 5, 6);
    view.snappedScreen = IPoint2(40, 50);
    CreationMouseHandler* cb = point.GetCreationMouseHandler();
    ASSERT_NE(cb, nullptr);
    // The host's transform for the new node: a rotation the callback keeps.
    Matrix3 mat = RotateXMatrix(0.5f) * TransMatrix(Point3(-1, -1, -1));
    Matrix3 before = mat;

    EXPECT_EQ(cb->proc(&view, c.msg, c.point, 0, IPoint2(41, 52), mat), c.answer);
    EXPECT_EQ(point.snapSuspended, c.suspendedAfter);
    // The three rotation rows have to survive whether or not the node moves; only the translation
    // may change.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(mat.GetRow(row), before.GetRow(row));
    if (c.moved) {
        EXPECT_EQ(mat.GetTranslation(), Point3(4, 5, 6));
        ASSERT_EQ(view.snapIn.size(), 1u);
        // The view is asked with the raw mouse position (41, 52), not with the snapped one (40,
        // 50).
        EXPECT_EQ(view.snapIn[0], IPoint2(41, 52));
        EXPECT_EQ(view.snapPlanes[0], nullptr);
        EXPECT_EQ(view.snapFlags[0], 1u);
    } else {
        EXPECT_EQ(mat.GetTranslation(), before.GetTranslation());
        EXPECT_TRUE(view.snapIn.empty());
    }
}

// At index 0 a click or drag moves the node and suspends snapping; at index 1 a drag moves it and
// leaves the 7 alone, and a click ends with answer 0 and the flag cleared. Higher indices and the
// other messages answer 1 and change nothing, while a cancel answers -1.
INSTANTIATE_TEST_SUITE_P(Messages, CamPointMouseCreation,
                         testing::Values(MouseCase{"AbortAtFirst", MOUSE_CANCEL, 0, -1, 7, false},
                                         MouseCase{"AbortAtSecond", MOUSE_CANCEL, 1, -1, 7, false},
                                         MouseCase{"PointAtFirst", MOUSE_CLICK, 0, 1, 1, true},
                                         MouseCase{"MoveAtFirst", MOUSE_DRAG, 0, 1, 1, true},
                                         MouseCase{"MoveAtSecond", MOUSE_DRAG, 1, 1, 7, true},
                                         MouseCase{"PointAtSecondFinishes", MOUSE_CLICK, 1, 0, 0, true},
                                         MouseCase{"PointAtThird", MOUSE_CLICK, 2, 1, 7, false},
                                         MouseCase{"MoveAtFifth", MOUSE_DRAG, 5, 1, 7, false},
                                         MouseCase{"DoubleClick", MOUSE_DOUBLE_CLICK, 0, 1, 7, false},
                                         MouseCase{"FreeMove", MOUSE_HOVER, 0, 1, 7, false},
                                         MouseCase{"RightClick", MOUSE_RIGHT_CLICK, 1, 1, 7, false}),
                         [](const testing::TestParamInfo<MouseCase>& i) { return std::string(i.param.name); });

TEST(CamPointMouseCreation, CallbackIsOneObjectAimedAtTheLastAsker) {
    CamPoint a, b;
    CreationMouseHandler* ca = a.GetCreationMouseHandler();
    CreationMouseHandler* cb = b.GetCreationMouseHandler();
    EXPECT_EQ(ca, cb);
    FakeView view;
    Matrix3 mat;
    // The call goes through ca, but b asked last, so b is suspended and a keeps its 0.
    ca->proc(&view, MOUSE_CLICK, 0, 0, IPoint2(0, 0), mat);
    EXPECT_EQ(a.snapSuspended, 0);
    EXPECT_EQ(b.snapSuspended, 1);
    EXPECT_EQ(ca->override(42), 42);
}

// A whole drag as the host's viewport mouse sends it: the point follows the
// mouse and offers no snap candidate until the release.
TEST(CamPointMouseCreation, DragFollowsTheMouseWithoutSnappingToItself) {
    CamPoint point;
    FakeNode node(&point);
    FakeView view;
    CreationMouseHandler* cb = point.GetCreationMouseHandler();
    Matrix3 mat;
    struct Step {
        int msg, pt;
        Point3 world;
        int answer;
    } steps[] = {{MOUSE_CLICK, 0, Point3(1, 0, 0), 1},
                 {MOUSE_DRAG, 1, Point3(2, 0, 0), 1},
                 {MOUSE_DRAG, 1, Point3(3, 0, 0), 1},
                 {MOUSE_CLICK, 1, Point3(4, 0, 0), 0}};
    for (const Step& s : steps) {
        view.snappedWorld = s.world;
        EXPECT_EQ(cb->proc(&view, s.msg, s.pt, 0, IPoint2(0, 0), mat), s.answer);
        EXPECT_EQ(mat.GetTranslation(), s.world);
        // The node takes over the matrix just written, so Snap measures from the new position:
        // after the last step that is (4, 479) on screen, four pixels from the mouse.
        node.tm = mat;
        SnapRequest snap;
        IPoint2 at(0, 479);
        point.Snap(0, &node, &snap, &at, &view);
        EXPECT_EQ(snap.found(), s.answer == 0) << "snap candidate only after the release";
    }
}

class CamPointKeyboardCreation : public testing::Test {
protected:
    void SetUp() override {
        CamPoint::ResetClassDefaults();
        // These statics point at members of the fixture, so they are aimed anew before each test.
        CamPoint::editInterface = &ip;
        CamPoint::keyboardEntryHandler.target = &point;
    }
    void TearDown() override {
        CamPoint::editInterface = nullptr;
        CamPoint::ResetClassDefaults();
    }
    BOOL Send(UINT msg, WPARAM wParam) {
        return CamPoint::keyboardEntryHandler.DlgProc(0, nullptr, nullptr, msg, wParam, 0);
    }
    FakeInterface ip{160};
    CamPoint point;
};

TEST_F(CamPointKeyboardCreation, CreateTwicePlacesTwoNodesAtTheSamePositionWithIdentityOrientation) {
    CamPoint::keyboardEntryPoint = Point3(1.5f, -2, 30);
    // Starts at 1 so that the 0 expected below can only come from the Create button.
    point.snapSuspended = 1;
    EXPECT_TRUE(Send(WM_COMMAND, MAKEWPARAM(1002, BN_CLICKED)));
    EXPECT_EQ(point.snapSuspended, 0);
    EXPECT_TRUE(Send(WM_COMMAND, MAKEWPARAM(1002, BN_CLICKED)));
    ASSERT_EQ(ip.created.size(), 2u);
    Matrix3 expected = TransMatrix(Point3(1.5f, -2, 30));
    EXPECT_EQ(ip.created[0], expected);
    EXPECT_EQ(ip.created[1], expected);
}

TEST_F(CamPointKeyboardCreation, OnlyTheCreateButtonsCommandIsHandled) {
    EXPECT_FALSE(Send(WM_COMMAND, MAKEWPARAM(1003, BN_CLICKED)));
    EXPECT_FALSE(Send(WM_COMMAND, MAKEWPARAM(3019, 0)));
    // The control's id as wParam is not enough; the message has to be WM_COMMAND as well.
    EXPECT_FALSE(Send(WM_INITDIALOG, 1002));
    EXPECT_FALSE(Send(SPINNER_CHANGED, 1002));
    EXPECT_TRUE(ip.created.empty());
    // Only the low word names the control.
    EXPECT_TRUE(Send(WM_COMMAND, MAKEWPARAM(1002, 0x7777)));
    EXPECT_EQ(ip.created.size(), 1u);
}

}  // namespace
