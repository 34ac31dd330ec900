// The command-mode stack (enter and exit calls, the foreground rule,
// removal from anywhere) and the viewport mouse: message numbers and point
// counts as the host delivers them to the current mode.
#include "ui_fixture.h"

#include <deque>

namespace zhost::uitest {
namespace {

// A mode that logs its calls and answers its mouse messages from a queue
// (1 when the queue is empty).
class LoggingMode : public CommandMode, public MouseCallBack {
public:
    // The log is held by reference, so several modes can write to one log and the order of calls
    // between them shows.
    LoggingMode(std::string name, int points, std::vector<std::string>& log)
        : name(std::move(name)), points(points), log(log) {}
    int Class() override { return MODE_PICK; }
    int ID() override { return 0x151E1; }
    MouseCallBack* GetMouseHandler(int* numPoints) override {
        *numPoints = points;
        return this;
    }
    ForegroundChangeHandler* ForegroundHandler() override { return FOREGROUND_SELECTION; }
    // Logs and returns 1 only if the old mode had a foreground other than the selection. Coming
    // from the select mode gives 1, and going between two LoggingModes gives 0.
    BOOL ChangeForeground(CommandMode* old) override {
        BOOL changes = old->ForegroundHandler() != FOREGROUND_SELECTION;
        log.push_back(name + " fg " + std::to_string(changes));
        return changes;
    }
    void EnterMode() override { log.push_back(name + " enter"); }
    void ExitMode() override { log.push_back(name + " exit"); }
    // Logs message:point@x, so 2:1@15 is message 2 for point 1 at x = 15. The callback runs before
    // the answer is taken, so it can change the mode stack while the message is still being
    // handled.
    int proc(HWND, int msg, int point, int, IPoint2 m) override {
        log.push_back(std::to_string(msg) + ":" + std::to_string(point) + "@" + std::to_string(m.x));
        if (onMessage) onMessage(msg);
        if (answers.empty()) return 1;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string name;
    int points;
    std::vector<std::string>& log;
    std::deque<int> answers;
    std::function<void(int)> onMessage;
};

// Holds two modes that differ in their point count, 1 for a and 2 for b. The log is declared
// before them, so it outlives the references they keep. The mouse helpers send real window
// messages to the active viewport with y fixed at 5.
class ModeTest : public UiTest {
protected:
    std::vector<std::string> log;
    LoggingMode a{"a", 1, log}, b{"b", 2, log};
    HWND View() { return host.Viewports().Active().GetHWnd(); }
    void Down(int x) { SendMessageA(View(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5)); }
    void Up(int x) { SendMessageA(View(), WM_LBUTTONUP, 0, MAKELPARAM(x, 5)); }
    void Move(int x) { SendMessageA(View(), WM_MOUSEMOVE, 0, MAKELPARAM(x, 5)); }
    void Right(int x) { SendMessageA(View(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, 5)); }
};

TEST_F(ModeTest, PushEntersAfterTheForegroundQuestionPopReentersThePrevious) {
    host.EnterCommandMode(&a);
    EXPECT_EQ(host.GetCommandMode(), &a);
    host.EnterCommandMode(&b);
    host.LeaveCommandMode();
    EXPECT_EQ(host.GetCommandMode(), &a);
    host.LeaveCommandMode();
    EXPECT_EQ(host.GetCommandMode(), &host.Select());
    // Each push exits the old mode, then asks the new one about the foreground, then enters it. A
    // pop does the same towards the mode below, so a is asked again when b leaves. The last pop
    // logs only the exit, since the select mode doesn't write here.
    EXPECT_EQ(log, (std::vector<std::string>{"a fg 1", "a enter", "a exit", "b fg 0", "b enter", "b exit", "a fg 0",
                                             "a enter", "a exit"}));
}

TEST_F(ModeTest, PushingTheCurrentModeAgainDoesNothing) {
    host.EnterCommandMode(&a);
    host.EnterCommandMode(&a);
    // The select mode at the bottom and a single a.
    EXPECT_EQ(host.Modes().Modes().size(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"a fg 1", "a enter"}));
}

TEST_F(ModeTest, RemovingAModeBelowTheTopCallsNothing) {
    host.EnterCommandMode(&a);
    host.EnterCommandMode(&b);
    log.clear();
    host.RemoveCommandMode(&a);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host.GetCommandMode(), &b);
    // With a taken out from under it, b must uncover the select mode when it leaves.
    host.LeaveCommandMode();
    EXPECT_EQ(host.GetCommandMode(), &host.Select());
}

TEST_F(ModeTest, RemovingTheCurrentModeExitsIt) {
    host.EnterCommandMode(&a);
    log.clear();
    host.RemoveCommandMode(&a);
    EXPECT_EQ(log, (std::vector<std::string>{"a exit"}));
    EXPECT_EQ(host.GetCommandMode(), &host.Select());
}

TEST_F(ModeTest, TheSelectModeCannotBePoppedOrRemoved) {
    host.LeaveCommandMode();
    host.RemoveCommandMode(&host.Select());
    EXPECT_EQ(host.GetCommandMode(), &host.Select());
}

TEST_F(ModeTest, OnePointModeGetsOnePointPerClick) {
    host.EnterCommandMode(&a);
    log.clear();
    Down(10);
    Up(10);
    Down(20);
    Up(20);
    // The press alone completes the sequence, so the releases deliver nothing and the second press
    // starts again at point 0.
    EXPECT_EQ(log, (std::vector<std::string>{"1:0@10", "1:0@20"}));
}

TEST_F(ModeTest, TwoPointModeCountsPressAndReleaseWithMovesBetween) {
    host.EnterCommandMode(&b);
    log.clear();
    Down(10);
    Move(15);
    Up(20);
    Move(25);
    // The press is point 0 and the release point 1. The move between them already carries 1, the
    // point still to be placed. After the second point the sequence is over, and the next move
    // comes as message 6 with point 0.
    EXPECT_EQ(log, (std::vector<std::string>{"1:0@10", "2:1@15", "1:1@20", "6:0@25"}));
}

TEST_F(ModeTest, AnswerZeroEndsTheSequence) {
    // A count far beyond the clicks made here, so that only the mode's answer can end the
    // sequence.
    b.points = 1000000;
    host.EnterCommandMode(&b);
    log.clear();
    // One answer each for the press, the move and the release. The last move finds the queue empty
    // and gets 1.
    b.answers = {1, 1, 0};
    Down(1);
    Move(2);
    Up(3);
    Move(4);
    EXPECT_EQ(log, (std::vector<std::string>{"1:0@1", "2:1@2", "1:1@3", "6:0@4"}));
}

TEST_F(ModeTest, RightClickAbortsASequenceAndIsAPropertyClickOutsideOne) {
    b.points = 3;
    host.EnterCommandMode(&b);
    log.clear();
    Right(1);
    Down(2);
    Right(3);
    Move(4);
    // The first right click comes outside a sequence as message 8. The second comes after one
    // point is placed, so it arrives as message 0 with point 1, and the move after it counts as
    // outside a sequence again.
    EXPECT_EQ(log, (std::vector<std::string>{"8:0@1", "1:0@2", "0:1@3", "6:0@4"}));
}

TEST_F(ModeTest, AbortReachesTheModeInOrOutOfASequence) {
    b.points = 3;
    host.EnterCommandMode(&b);
    log.clear();
    host.Mouse().Abort(View());
    Down(2);
    host.Mouse().Abort(View());
    // An abort has no mouse position, so x is 0. Its point number is the count placed so far: 0
    // before the press and 1 after it.
    EXPECT_EQ(log, (std::vector<std::string>{"0:0@0", "1:0@2", "0:1@0"}));
    EXPECT_FALSE(host.Mouse().InSequence());
}

TEST_F(ModeTest, ModeThatPopsItselfOnAbortLeavesAndExits) {
    host.EnterCommandMode(&a);
    // The mode is popped from inside its own mouse procedure, so the host has to cope with the
    // current mode changing before proc returns.
    a.onMessage = [&](int msg) {
        if (msg == MOUSE_CANCEL || msg == MOUSE_RIGHT_CLICK) host.LeaveCommandMode();
    };
    Right(1);
    EXPECT_EQ(host.GetCommandMode(), &host.Select());
    EXPECT_EQ(log.back(), "a exit");
}

TEST_F(ModeTest, SetCommandModeLeavesEveryModeAboveTheBase) {
    host.EnterCommandMode(&a);
    host.SetCommandMode(&b);
    // The select mode and b: a was taken off, not just covered.
    EXPECT_EQ(host.Modes().Modes().size(), 2u);
    EXPECT_EQ(host.GetCommandMode(), &b);
}

TEST_F(ModeTest, CursorIsWhatTheModeSetLast) {
    HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    host.EnterCommandMode(&a);
    a.onMessage = [&](int msg) {
        if (msg == MOUSE_HOVER) SetCursor(cross);
    };
    Move(3);
    // Read after the move has been fully handled, so the host must not put its own cursor back
    // once the mode has chosen one.
    EXPECT_EQ(GetCursor(), cross);
}

}  // namespace
}  // namespace zhost::uitest
