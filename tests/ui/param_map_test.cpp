// Parameter maps: a point bound to three edit/spinner pairs, written back
// when a spinner changes, rebound to another array, with a user handler
// that receives the rollup's messages.
#include "ui_fixture.h"

#include "host/iparamm.h"
#include "zhost/ui/custom_controls.h"

namespace zhost::uitest {
namespace {

// Holds a single point as parameter 0. Other indexes return FALSE and touch nothing, and writes
// counts the values stored, so a test can tell an untouched array from one rewritten with the same
// value.
class PointArray : public IParamArray {
public:
    explicit PointArray(Point3 p) : point(p) {}
    BOOL SetValue(int i, SceneTime, Point3& v) override {
        if (i != 0) return FALSE;
        point = v;
        ++writes;
        return TRUE;
    }
    BOOL GetValue(int i, SceneTime, Point3& v, Interval&) override {
        if (i != 0) return FALSE;
        v = point;
        return TRUE;
    }
    Point3 point;
    int writes = 0;
};

class UserProc : public ParamMapHandler {
public:
    BOOL DlgProc(SceneTime, IParamMap*, HWND, UINT msg, WPARAM wParam, LPARAM) override {
        if (msg == WM_COMMAND) commands.push_back(LOWORD(wParam));
        // Claims only the commands it records and leaves other messages unhandled.
        return msg == WM_COMMAND;
    }
    // Only counts the call. The handler lives on the test's stack and must not be deleted.
    void DeleteThis() override { ++deletes; }
    std::vector<int> commands;
    int deletes = 0;
};

class ParamMapTest : public UiTest {
protected:
    // The base comes first, because the map needs the host. There is no matching teardown: each
    // test destroys the map itself, so that one of them can look at what is left afterwards.
    void SetUp() override {
        UiTest::SetUp();
        map = CreateCPParamMap(desc, 1, &first, &host, ProbeModule(), MAKEINTRESOURCE(ROLLUP_TEMPLATE),
                               "Keyboard Entry", ROLLUP_START_CLOSED);
        ASSERT_NE(map, nullptr);
    }
    std::string Text(int id) {
        char buf[64];
        GetDlgItemTextA(map->GetHWnd(), id, buf, sizeof buf);
        return buf;
    }
    // Ties parameter 0 to three edit and spinner pairs, one for each coordinate, with one range
    // and one step for all.
    ParamUIDesc desc[1] = {
        ParamUIDesc(0, EDIT_LENGTH, EDIT_X, SPIN_X, EDIT_Y, SPIN_Y, EDIT_Z, SPIN_Z, -1e8f, 1e8f, 0.1f, defaultDim)};
    PointArray first{Point3(1, 2, 3)}, second{Point3(-4, 5, 6.5f)};
    IParamMap* map = nullptr;
};

TEST_F(ParamMapTest, ControlsShowThePointAndWriteItBack) {
    EXPECT_EQ(host.Panel().FindPage("Keyboard Entry"), map->GetHWnd());
    EXPECT_EQ(Text(EDIT_X), "1.000");
    EXPECT_EQ(Text(EDIT_Z), "3.000");
    ASSERT_TRUE(SpinnerType(GetDlgItem(map->GetHWnd(), SPIN_Y), "7.5"));
    // Only y changes. The whole point is written back, so x and z must still hold what the array
    // had.
    EXPECT_EQ(first.point, Point3(1, 7.5f, 3));
    DestroyCPParamMap(map);
}

TEST_F(ParamMapTest, RebindingShowsTheOtherArrayAndWritesThere) {
    map->SetParameterBlock(&second);
    EXPECT_EQ(Text(EDIT_X), "-4.000");
    SpinnerType(GetDlgItem(map->GetHWnd(), SPIN_X), "0");
    // The new x joins the y and z of the second array, so the map must have reloaded all three
    // when it was rebound.
    EXPECT_EQ(second.point, Point3(0, 5, 6.5f));
    // Neither the rebinding nor the edit may write to the array that was let go.
    EXPECT_EQ(first.writes, 0);
    DestroyCPParamMap(map);
}

TEST_F(ParamMapTest, UserHandlerReceivesTheRollupsMessagesAndIsDestroyedWithTheMap) {
    UserProc user;
    map->SetUserHandler(&user);
    // Kept in a variable because the map can't be asked for its window once it is destroyed.
    HWND page = map->GetHWnd();
    PressCustButton(GetDlgItem(page, PUSH));
    EXPECT_EQ(user.commands, (std::vector<int>{PUSH}));
    DestroyCPParamMap(map);
    EXPECT_EQ(user.deletes, 1);
    EXPECT_FALSE(IsWindow(page));
    EXPECT_EQ(host.Panel().FindPage("Keyboard Entry"), nullptr);
}

}  // namespace
}  // namespace zhost::uitest
