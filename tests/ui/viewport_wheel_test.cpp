// The wheel over a viewport: a zoom of that view along its line of sight,
// undone by the opposite turn, that leaves a drag under way going.
#include <cmath>

#include "ui_fixture.h"
#include "winlayer/mouse_input.h"

namespace zhost::uitest {
namespace {

// A mode whose drags go on until the release of their second point.
class DragMode : public CommandMode, public MouseCallBack {
public:
    int Class() override { return MODE_PICK; }
    int ID() override { return 0xD0D1; }
    MouseCallBack* GetMouseHandler(int* numPoints) override {
        *numPoints = 1000000;
        return this;
    }
    ForegroundChangeHandler* ForegroundHandler() override { return nullptr; }
    BOOL ChangeForeground(CommandMode*) override { return FALSE; }
    void EnterMode() override {}
    void ExitMode() override {}
    int proc(HWND, int msg, int point, int, IPoint2) override {
        if (msg == MOUSE_CANCEL) ++cancels;
        return msg == MOUSE_CLICK && point == 1 ? 0 : 1;
    }
    int cancels = 0;
};

class WheelTest : public UiTest {
protected:
    void TearDown() override {
        for (int i = 0; i < host.Viewports().Count(); ++i)
            host.Viewports().At(i).SetPerspective(saved[i], host.Viewports().At(i).PerspectiveFov());
        UiTest::TearDown();
    }
    void SetUp() override {
        UiTest::SetUp();
        for (int i = 0; i < host.Viewports().Count() && i < 4; ++i)
            saved[i] = host.Viewports().At(i).Projection().rotation, saved[i].SetRow(3, Eye(i));
    }
    Point3 Eye(int i) { return host.Viewports().At(i).Projection().eye; }
    HWND View(int i) { return host.Viewports().At(i).GetHWnd(); }
    Matrix3 saved[4];
    DragMode mode;  // a member, so it outlives the tear-down that leaves it
};

float Distance(const Point3& a, const Point3& b) { return Length(a - b); }

TEST_F(WheelTest, ANotchMovesTheEyeAFifthTowardTheTargetAndTheOppositeTurnReturnsIt) {
    struct Case {
        int view;
        int notches;
        float keeps;  // of the eye's distance to the target (the origin here)
    } cases[] = {{0, 1, 0.8f}, {0, -1, 1.25f}, {1, 2, 0.64f}, {2, -3, 1.953125f}, {3, 5, 0.32768f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view * 100 + c.notches);
        Point3 before = Eye(c.view);
        Point3 sight = host.Viewports().At(c.view).Projection().rotation.GetRow(2);
        ASSERT_TRUE(TurnMouseWheel(View(c.view), c.notches, 0, POINT{100, 100}));
        Point3 after = Eye(c.view);
        EXPECT_NEAR(Distance(after, Point3(0, 0, 0)), Distance(before, Point3(0, 0, 0)) * c.keeps, 1e-2f);
        // Along the line of sight, the view's direction kept.
        EXPECT_NEAR(Length(CrossProduct(after - before, sight)), 0.0f, 1e-2f);
        EXPECT_NEAR(Distance(host.Viewports().At(c.view).Projection().rotation.GetRow(2), sight), 0.0f, 1e-6f);
        TurnMouseWheel(View(c.view), -c.notches, 0, POINT{100, 100});
        EXPECT_NEAR(Distance(Eye(c.view), before), 0.0f, 1e-2f);
    }
}

TEST_F(WheelTest, TheEyeNeverReachesTheTargetHoweverFarTheWheelTurns) {
    for (int i = 0; i < 20; ++i) TurnMouseWheel(View(0), 100, 0, POINT{1, 1});
    float d = Distance(Eye(0), Point3(0, 0, 0));
    EXPECT_GT(d, 0.0f);
    EXPECT_TRUE(std::isfinite(Eye(0).x));
    for (int i = 0; i < 40; ++i) TurnMouseWheel(View(0), -100, 0, POINT{1, 1});
    EXPECT_TRUE(std::isfinite(Distance(Eye(0), Point3(0, 0, 0))));
}

TEST_F(WheelTest, AWheelDuringADragZoomsWithoutEndingIt) {
    host.EnterCommandMode(&mode);
    SendMessageA(View(0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(View(0), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 20));
    ASSERT_TRUE(host.Mouse().InSequence());
    Point3 before = Eye(0), otherBefore = Eye(1);
    // Over the dragged view and over another one.
    TurnMouseWheel(View(0), 1, MK_LBUTTON, POINT{20, 20});
    TurnMouseWheel(View(1), 1, MK_LBUTTON, POINT{20, 20});
    EXPECT_TRUE(host.Mouse().InSequence());
    EXPECT_EQ(host.Mouse().NextPoint(), 1);
    EXPECT_EQ(host.Mouse().SequenceWindow(), View(0));
    EXPECT_EQ(mode.cancels, 0);
    EXPECT_GT(Distance(Eye(0), before), 1.0f);
    EXPECT_GT(Distance(Eye(1), otherBefore), 1.0f);
    SendMessageA(View(0), WM_LBUTTONUP, 0, MAKELPARAM(30, 30));
    EXPECT_FALSE(host.Mouse().InSequence());
}

}  // namespace
}  // namespace zhost::uitest
