// The viewports' mouse around a drag: the window offset told before the
// first point, the abort a procedure hears before the host forgets its
// sequence (each kind of mode change, leaving the creation class, a scene
// reset or open), signed positions outside the window, and the points of a
// drag begun by a button-down a plug-in sends.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "ui_fixture.h"
#include "zhost/core/scene.h"
#include "zhost/core/scene_file.h"

namespace zhost::uitest {
namespace {

// A drop-like mode (a class-9 mode taking points until its procedure
// answers 0) that writes its calls into Log(): "offset x y", "<msg>:<point>
// <x>,<y>", "exit", "enter". The procedure answers 0 to the release of a
// drag (point 1) and to an abort.
class RecordingMode : public CommandMode, public MouseCallBack {
public:
    int Class() override { return MODE_PICK; }
    int ID() override { return 0xD0D0; }
    MouseCallBack* GetMouseHandler(int* numPoints) override {
        *numPoints = 1000000;
        return this;
    }
    ForegroundChangeHandler* ForegroundHandler() override { return nullptr; }
    BOOL ChangeForeground(CommandMode*) override { return FALSE; }
    void EnterMode() override { Log().push_back("enter"); }
    void ExitMode() override { Log().push_back("exit"); }
    void SetWindowOffset(IPoint2 o) override {
        Log().push_back("offset " + std::to_string(o.x) + " " + std::to_string(o.y));
    }
    int proc(HWND, int msg, int point, int flags, IPoint2 m) override {
        Log().push_back(std::to_string(msg) + ":" + std::to_string(point) + " " + std::to_string(m.x) + "," +
                        std::to_string(m.y) + ((flags & MOUSE_WITH_LEFT) ? " left" : ""));
        if (onMessage) onMessage(msg, point);
        if (msg == MOUSE_CANCEL) return 0;
        return msg == MOUSE_CLICK && point == 1 ? 0 : 1;
    }
    std::function<void(int, int)> onMessage;
};

class MouseTest : public UiTest {
protected:
    void TearDown() override {
        for (int i = 0; i < host.Viewports().Count(); ++i) host.Viewports().At(i).SetSize(640, 480);
        host.Viewports().SetActive(0);
        UiTest::TearDown();
    }
    HWND View(int i = 0) { return host.Viewports().At(i).GetHWnd(); }
    void Send(UINT msg, int x, int y, int i = 0) {
        SendMessageA(View(i), msg, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
    }
    // The mode current, its log empty, and a drag under way: the plug-in's
    // button-down at (0, 0) and one move.
    void StartDrag() {
        host.EnterCommandMode(&mode);
        Send(WM_LBUTTONDOWN, 0, 0);
        Send(WM_MOUSEMOVE, 30, 40);
        ASSERT_TRUE(host.Mouse().InSequence());
        Log().clear();
    }
    int Count(const std::string& entry) { return int(std::count(Log().begin(), Log().end(), entry)); }
    RecordingMode mode, other;
};

TEST_F(MouseTest, SentButtonDownStartsADragWhosePointsEndAtTheRelease) {
    host.EnterCommandMode(&mode);
    Log().clear();
    Send(WM_LBUTTONDOWN, 0, 0);
    Send(WM_MOUSEMOVE, 12, 7);
    Send(WM_MOUSEMOVE, 300, 200);
    Send(WM_LBUTTONUP, 310, 205);
    SendMessageA(View(), WM_MOUSEMOVE, 0, MAKELPARAM(320, 210));
    EXPECT_EQ(Log(), (std::vector<std::string>{"offset 0 0", "1:0 0,0 left", "2:1 12,7 left", "2:1 300,200 left",
                                               "1:1 310,205", "6:0 320,210"}));
    EXPECT_FALSE(host.Mouse().InSequence());
}

TEST_F(MouseTest, OffsetIsTheViewsPlaceInTheMainWindowToldOncePerSequence) {
    host.Viewports().At(0).SetSize(300, 200);
    host.Viewports().At(1).SetSize(500, 260);
    host.Viewports().At(2).SetSize(400, 250);
    struct Case {
        int view;
        std::string offset;
    };
    const Case cases[] = {{0, "offset 0 0"}, {1, "offset 300 0"}, {2, "offset 0 200"}, {3, "offset 400 260"}};
    host.EnterCommandMode(&mode);
    for (const Case& c : cases) {
        Log().clear();
        SendMessageA(View(c.view), WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
        Send(WM_LBUTTONDOWN, 2, 2, c.view);
        Send(WM_MOUSEMOVE, 3, 3, c.view);
        Send(WM_LBUTTONUP, 4, 4, c.view);
        EXPECT_EQ(Log(), (std::vector<std::string>{"6:0 1,1", c.offset, "1:0 2,2 left", "2:1 3,3 left", "1:1 4,4"}))
            << "view " << c.view;
    }
}

TEST_F(MouseTest, PositionsOutsideTheWindowArriveSigned) {
    host.EnterCommandMode(&mode);
    Send(WM_LBUTTONDOWN, 0, 0);
    Log().clear();
    const int points[][2] = {{-5, -7}, {640, 480}, {-32768, 32767}, {32767, -32768}, {-1, 2000}};
    std::vector<std::string> expected;
    for (const auto& p : points) {
        Send(WM_MOUSEMOVE, p[0], p[1]);
        expected.push_back("2:1 " + std::to_string(p[0]) + "," + std::to_string(p[1]) + " left");
    }
    Send(WM_LBUTTONUP, -20, 900);
    expected.push_back("1:1 -20,900");
    EXPECT_EQ(Log(), expected);
}

TEST_F(MouseTest, TheViewADragBeganInHoldsTheMouseOverTheOthers) {
    host.EnterCommandMode(&mode);
    Send(WM_LBUTTONDOWN, 0, 0, 0);
    Log().clear();
    // Top lies right of Perspective, Front below it, Left below Top.
    Send(WM_MOUSEMOVE, 10, 20, 1);
    Send(WM_MOUSEMOVE, 10, 20, 2);
    Send(WM_LBUTTONUP, 10, 20, 3);
    EXPECT_EQ(Log(), (std::vector<std::string>{"2:1 650,20 left", "2:1 10,500 left", "1:1 650,500"}));
    EXPECT_EQ(host.Viewports().ActiveIndex(), 0);
    // With the drag over, each view has its own mouse again.
    Send(WM_LBUTTONDOWN, 5, 5, 2);
    EXPECT_EQ(Log().back(), "1:0 5,5 left");
    EXPECT_EQ(host.Viewports().ActiveIndex(), 2);
}

// Each way the host leaves a mode or replaces the scene, with a drag under
// way: the procedure hears one abort, before the mode's ExitMode.
TEST_F(MouseTest, EveryModeChangeAbortsTheDragOnceBeforeExitMode) {
    const std::string saved = (std::filesystem::temp_directory_path() / "mouse_test_scene.ztx").string();
    ASSERT_TRUE(SaveScene(saved).ok());
    struct Case {
        const char* name;
        std::function<void()> change;
        bool exits;  // the mode's ExitMode runs
    };
    const Case cases[] = {
        {"enter another mode", [&] { host.EnterCommandMode(&other); }, true},
        {"leave the mode", [&] { host.LeaveCommandMode(); }, true},
        {"set another mode", [&] { host.SetCommandMode(&other); }, true},
        {"set the select mode", [&] { host.SetBuiltInCommandMode(0); }, true},
        {"remove the mode", [&] { host.RemoveCommandMode(&mode); }, true},
        {"reset the scene", [&] { ResetScene(); }, false},
        {"open a scene", [&] { ASSERT_TRUE(OpenScene(saved).ok()); }, false},
    };
    for (const Case& c : cases) {
        StartDrag();
        c.change();
        EXPECT_EQ(Count("0:1 0,0"), 1) << c.name;
        EXPECT_EQ(Log().front(), "0:1 0,0") << c.name;
        EXPECT_EQ(Count("exit"), c.exits ? 1 : 0) << c.name;
        EXPECT_FALSE(host.Mouse().InSequence()) << c.name;
        // The mode's own leaving later tells it nothing more.
        host.SetCommandMode(&host.Select());
        EXPECT_EQ(Count("0:1 0,0"), 1) << c.name;
    }
    std::filesystem::remove(saved);
}

TEST_F(MouseTest, RemovingAModeBelowTheCurrentOneLeavesTheDragAlone) {
    host.EnterCommandMode(&other);
    StartDrag();
    host.RemoveCommandMode(&other);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(host.Mouse().InSequence());
}

TEST_F(MouseTest, LeavingTheCreationClassAbortsItsDragBeforeTheClassEnds) {
    ASSERT_TRUE(host.Creation().Pick("Dragger").ok());
    StartDrag();
    host.Creation().Leave();
    host.RemoveCommandMode(&mode);
    EXPECT_EQ(Log(), (std::vector<std::string>{"0:1 0,0", "EndCreate", "exit"}));
}

TEST_F(MouseTest, LeavingAClassMidCreationAbortsItsPlacementOnce) {
    ASSERT_TRUE(host.Creation().Pick("Probe").ok());
    Send(WM_LBUTTONDOWN, 10, 10);
    Send(WM_MOUSEMOVE, 20, 20);
    Log().clear();
    host.Creation().Leave();
    EXPECT_EQ(Count("cb 0 1"), 1);
    EXPECT_FALSE(host.Mouse().InSequence());
    EXPECT_EQ(TheScene().NodeCount(), 0);
}

TEST_F(MouseTest, ADragThatEndedHearsNoAbort) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"released", [&] { Send(WM_LBUTTONUP, 5, 5); }},
        {"right click", [&] { Send(WM_RBUTTONDOWN, 5, 5); }},
        {"escape", [&] { host.Mouse().Abort(View()); }},
        {"procedure left its mode",
         [&] {
             mode.onMessage = [&](int msg, int) {
                 if (msg == MOUSE_DRAG) host.LeaveCommandMode();
             };
             Send(WM_MOUSEMOVE, 6, 6);
         }},
    };
    for (const Case& c : cases) {
        StartDrag();
        c.end();
        mode.onMessage = nullptr;
        EXPECT_FALSE(host.Mouse().InSequence()) << c.name;
        int aborts = Count("0:1 0,0") + Count("0:1 5,5");
        host.SetCommandMode(&other);
        host.SetCommandMode(&host.Select());
        ResetScene();
        EXPECT_EQ(Count("0:1 0,0") + Count("0:1 5,5"), aborts) << c.name;
        EXPECT_LE(aborts, 1) << c.name;
    }
}

TEST_F(MouseTest, ProcedureThatLeavesItsModeOnTheAbortHearsItOnce) {
    mode.onMessage = [&](int msg, int) {
        if (msg == MOUSE_CANCEL) host.LeaveCommandMode();
    };
    StartDrag();
    host.EnterCommandMode(&other);
    EXPECT_EQ(Count("0:1 0,0"), 1);
    EXPECT_EQ(Count("exit"), 1);
    EXPECT_EQ(host.GetCommandMode(), &other);
    EXPECT_EQ(host.Modes().Modes().size(), 2u);
}

}  // namespace
}  // namespace zhost::uitest
