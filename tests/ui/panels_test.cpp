// The command panels: creation (mouse and keyboard, undo, the editing
// hand-over between objects, classes that run their own creation), the
// modify panel following the selection, and the utility panel.
#include "ui_fixture.h"

#include <unistd.h>

#include "winlayer/automation.h"
#include "zhost/core/scene.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/undo.h"

namespace zhost::uitest {
namespace {

// Drives the panels through the host and judges them by the log that the probe classes write.
// Callback lines start with "cb " and are checked in a test of their own, so Events() drops them
// and leaves the begin, end and delete lines in order.
class PanelTest : public UiTest {
protected:
    HWND View() { return host.Viewports().Active().GetHWnd(); }
    // A press and a release at one place give the two points that finish a Probe.
    void Click(int x, int y) {
        SendMessageA(View(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(View(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const std::string& s : Log())
            if (s.rfind("cb ", 0) != 0) out.push_back(s);
        return out;
    }
};

TEST_F(PanelTest, PickingAClassBeginsEditingForCreationAndTakesTheMouse) {
    ASSERT_TRUE(host.Creation().Pick("Probe").ok());
    // A dash stands for no other object: nothing was being edited before this one.
    EXPECT_EQ(Events(), (std::vector<std::string>{"begin 1 prev=-"}));
    EXPECT_EQ(host.GetCommandMode()->Class(), MODE_CREATE);
}

TEST_F(PanelTest, FinishedCreationMakesANamedNodeAsOneUndoStepAndANextObject) {
    host.Creation().Pick("Probe");
    Viewport& vp = host.Viewports().Active();
    // Worked out with the viewport's own mapping, so the test doesn't depend on how the view is
    // set up.
    Point3 expected = vp.MapScreenToWorld(200, 150);
    Click(200, 150);
    ASSERT_EQ(TheScene().NodeCount(), 1);
    SceneNode* n = TheScene().AllNodes()[0];
    EXPECT_EQ(n->Name(), "Probe001");
    EXPECT_TRUE(n->Selected());
    Point3 at = n->GetNodeTransform(0).GetTranslation();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    // Making the node, naming it and selecting it must all fall under this one label, or a single
    // Undo would leave part of the work behind.
    EXPECT_EQ(TheUndo().UndoLabels(), (std::vector<std::string>{"Create"}));
    // Editing moves to the next object without closing the rollups; it ends
    // before the next object is made, so that object takes the defaults.
    EXPECT_EQ(Events(), (std::vector<std::string>{"begin 1 prev=-", "end 0 next=-", "begin 1 prev=Probe"}));
    Click(300, 150);
    EXPECT_EQ(TheScene().AllNodes()[1]->Name(), "Probe002");
    TheUndo().Undo();
    // One undo takes Probe002 away whole and leaves Probe001.
    EXPECT_EQ(TheScene().NodeCount(), 1);
}

TEST_F(PanelTest, CreationCallbackGetsPointsCountedFromZero) {
    host.Creation().Pick("Probe");
    SendMessageA(View(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    SendMessageA(View(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(110, 100));
    SendMessageA(View(), WM_LBUTTONUP, 0, MAKELPARAM(120, 100));
    std::vector<std::string> cb;
    for (const std::string& s : Log())
        if (s.rfind("cb ", 0) == 0) cb.push_back(s);
    // The press gives point 0, and the move and the release both give point 1. The numbers after
    // cb are the message and the point.
    EXPECT_EQ(cb, (std::vector<std::string>{"cb 1 0", "cb 2 1", "cb 1 1"}));
}

TEST_F(PanelTest, AbortedCreationMakesNoNodeAndDropsItsObject) {
    host.Creation().Pick("Probe");
    SendMessageA(View(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    // Comes after the first point and before the second, so the object exists but has no node yet.
    SendMessageA(View(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
    EXPECT_EQ(TheScene().NodeCount(), 0);
    EXPECT_TRUE(TheUndo().UndoLabels().empty());
    // The object is deleted before the next one begins, so that one sees prev=-, where a finished
    // creation gives prev=Probe.
    EXPECT_EQ(Events(), (std::vector<std::string>{"begin 1 prev=-", "end 0 next=-", "deleted", "begin 1 prev=-"}));
}

TEST_F(PanelTest, KeyboardCreationPlacesTheObjectInProgress) {
    host.Creation().Pick("Probe");
    host.CreateWithoutMouse(TransMatrix(Point3(1, 2, 3)));
    // The first call used up the object in progress, so this one can only work if a new object has
    // taken its place.
    host.CreateWithoutMouse(TransMatrix(Point3(1, 2, 3)));
    ASSERT_EQ(TheScene().NodeCount(), 2);
    for (SceneNode* n : TheScene().AllNodes()) EXPECT_EQ(n->GetNodeTransform(0), TransMatrix(Point3(1, 2, 3)));
    EXPECT_EQ(TheUndo().UndoLabels().size(), 2u);
}

TEST_F(PanelTest, LeavingTheClassRemovesTheRollupsAndTheUnplacedObject) {
    host.Creation().Pick("Probe");
    host.ShowPanel(PanelKind::None);
    // The end flag is 1 here because no further object follows and the rollups have to go. Between
    // two objects of one class it is 0.
    EXPECT_EQ(Events(), (std::vector<std::string>{"begin 1 prev=-", "end 1 next=-", "deleted"}));
    EXPECT_EQ(host.GetCommandMode(), &host.Select());
}

TEST_F(PanelTest, ClassThatRunsItsOwnCreationGetsBeginAndEndCreate) {
    ASSERT_TRUE(host.Creation().Pick("Dragger").ok());
    // Such a class makes its own objects, so the panel holds none for it.
    EXPECT_EQ(host.Creation().InProgress(), nullptr);
    // Picking another class is what ends the first one's creation, and EndCreate must come before
    // the new object begins.
    host.Creation().Pick("Probe");
    EXPECT_EQ(Events(), (std::vector<std::string>{"BeginCreate", "EndCreate", "begin 1 prev=-"}));
}

TEST_F(PanelTest, CreationListsClassesByCategoryButNoUtilities) {
    std::vector<std::string> classes = host.Creation().Classes();
    EXPECT_NE(std::find(classes.begin(), classes.end(), "Tests/Probe"), classes.end());
    EXPECT_EQ(std::find(classes.begin(), classes.end(), "Tests/Probe Utility"), classes.end());
    // Leaving a utility out of the list isn't enough: picking it by name has to fail too.
    EXPECT_FALSE(host.Creation().Pick("Probe Utility").ok());
}

TEST_F(PanelTest, ModifyPanelHandsEditingOverAlongTheSelection) {
    host.Creation().Pick("Probe");
    host.CreateWithoutMouse(Matrix3());
    host.CreateWithoutMouse(Matrix3());
    // Ends the creation and drops the unplaced third object, so that only the modify panel edits
    // from here on.
    host.ShowPanel(PanelKind::None);
    SceneNode* box =
        TheScene().CreateNode(static_cast<Object*>(host.CreateInstance(SUPER_GEOMETRY, Class_ID(0x10, 0))));
    std::vector<SceneNode*> nodes = TheScene().AllNodes();
    // Selected before the panel opens, so Open() itself has to start the editing.
    TheScene().Select(nodes[0], true);
    Log().clear();
    host.Modify().Open();
    TheScene().Select(nodes[1], true);  // same class: the rollups may stay
    TheScene().Select(box, true);       // another class
    TheScene().Select(nodes[0], true);
    TheScene().ClearSelection();
    // The flag after end is 0 only for the step between the two Probe nodes, and 1 towards the box
    // and towards nothing. The box writes no lines of its own and shows up only as next=Box and
    // prev=Box.
    EXPECT_EQ(Events(), (std::vector<std::string>{"begin 0 prev=-", "end 0 next=Probe", "begin 0 prev=Probe",
                                                  "end 1 next=Box", "begin 0 prev=Box", "end 1 next=-"}));
}

TEST_F(PanelTest, ModifyPanelStopsEditingADeletedNode) {
    host.Creation().Pick("Probe");
    host.CreateWithoutMouse(Matrix3());
    host.ShowPanel(PanelKind::None);
    SceneNode* n = TheScene().AllNodes()[0];
    TheScene().Select(n, true);
    host.Modify().Open();
    Log().clear();
    TheScene().DeleteNode(n);
    // Editing has to end before anything else is logged for the deletion, while the object is
    // still there to be told.
    EXPECT_EQ(Events().front(), "end 1 next=-");
    EXPECT_EQ(host.Modify().Editing(), nullptr);
}

TEST_F(PanelTest, UtilityOpensHearsSelectionChangesAndClosesThroughIUtil) {
    ASSERT_TRUE(host.Utilities().Open("Probe Utility").ok());
    SceneNode* n = TheScene().CreateNode(nullptr, nullptr, "n");
    TheScene().Select(n, true);
    // Checked with ASSERT because the next line calls through the pointer.
    ASSERT_NE(TheProbeUtility().util, nullptr);
    TheProbeUtility().util->CloseUtility();
    EXPECT_TRUE(host.Utilities().IsOpen());  // closed once the asking procedure returned
    // Runs the queued messages, among them the delayed close.
    PumpUntilIdle();
    EXPECT_FALSE(host.Utilities().IsOpen());
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"utility begin", "utility selection", "utility end", "utility delete"}));
}

TEST_F(PanelTest, OpeningAnotherUtilityEndsTheFirst) {
    host.Utilities().Open("Probe Utility");
    host.Utilities().Open("Other Utility");
    host.Creation().Pick("Probe");  // another panel closes the utility too
    // Each utility gets its end and its delete before the next owner of the panel begins, so two
    // never overlap.
    EXPECT_EQ(Events(), (std::vector<std::string>{"utility begin", "utility end", "utility delete", "other begin",
                                                  "other end", "other delete", "begin 1 prev=-"}));
}

TEST_F(PanelTest, RollupPagesStackAndDragScrollThePanel) {
    HWND a = host.AddPanelPage(ProbeModule(), MAKEINTRESOURCE(ROLLUP_TEMPLATE), RecordingDlgProc, "One");
    HWND b = host.AddPanelPage(ProbeModule(), MAKEINTRESOURCE(ROLLUP_TEMPLATE), RecordingDlgProc, "Two");
    ASSERT_TRUE(a && b);
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    // Screen y grows downwards, so the later page lies below the earlier one.
    EXPECT_GT(rb.top, ra.top);
    host.RegisterDialogWindow(a);
    EXPECT_EQ(host.UnregisterDialogWindow(a), 1);
    // The first call took the window off the list, so a second one finds nothing and reports 0.
    EXPECT_EQ(host.UnregisterDialogWindow(a), 0);
    // No template has this number. The call returns null and must leave no empty page behind,
    // which the page count at the end confirms.
    EXPECT_EQ(host.AddPanelPage(ProbeModule(), MAKEINTRESOURCE(999), RecordingDlgProc, "Missing"), nullptr);
    host.DeletePanelPage(a);
    EXPECT_FALSE(IsWindow(a));
    // Only page b is left.
    EXPECT_EQ(host.Panel().Pages().size(), 1u);
}

TEST_F(PanelTest, DraggingOverAPageScrollsThePanelWithinItsContent) {
    std::vector<HWND> pages;
    // Eight pages make the content taller than the panel. With less, there would be nothing to
    // scroll and the offset would stay at 0.
    for (int i = 0; i < 8; ++i)
        pages.push_back(host.AddPanelPage(ProbeModule(), MAKEINTRESOURCE(ROLLUP_TEMPLATE), RecordingDlgProc,
                                          ("Page " + std::to_string(i)).c_str()));
    RECT before;
    GetWindowRect(pages[3], &before);
    host.PanelMouseMessage(pages[3], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 50));
    // From y = 50 to y = 20 is 30 upwards, which scrolls the content by 30.
    host.PanelMouseMessage(pages[3], WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 20));
    host.PanelMouseMessage(pages[3], WM_LBUTTONUP, 0, MAKELPARAM(10, 20));
    EXPECT_EQ(host.Panel().ScrollOffset(), 30);
    RECT after;
    GetWindowRect(pages[3], &after);
    EXPECT_EQ(after.top, before.top - 30);
    // Dragging down past the top stops at the first page.
    host.PanelMouseMessage(pages[0], WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    // A drag of 490 downwards from an offset of 30 would lead to -460, which is held at 0.
    host.PanelMouseMessage(pages[0], WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 500));
    EXPECT_EQ(host.Panel().ScrollOffset(), 0);
    // A move without the button scrolls nothing.
    host.PanelMouseMessage(pages[0], WM_MOUSEMOVE, 0, MAKELPARAM(10, 100));
    // No release was sent after the last drag, so the missing button flag in the move has to be
    // enough. Otherwise going from 500 to 100 would scroll the panel.
    EXPECT_EQ(host.Panel().ScrollOffset(), 0);
}

TEST_F(PanelTest, HostFoldersAreWindowsPathsByIdentifier) {
    EXPECT_STREQ(host.GetFolder(FOLDER_PLUGIN_SETTINGS), "C:\\zentrax\\settings");
    EXPECT_STREQ(host.GetFolder(FOLDER_PLUGIN_CACHE), "C:\\zentrax\\cache");
    // An identifier with no folder gives an empty string, not null.
    EXPECT_STREQ(host.GetFolder(0), "");
    EXPECT_STREQ(host.GetFolder(99), "");
}

TEST_F(PanelTest, ActiveViewportIsHandedOutAndReleasedInPairs) {
    ViewportView* v = host.GetCurrentViewport();
    EXPECT_EQ(v->GetDrawingSurface()->WindowWidth(), 640);
    EXPECT_EQ(v->GetDrawingSurface()->WindowHeight(), 480);
    EXPECT_EQ(host.ViewportsOut(), 1);
    // Every viewport handed out has to be given back, whether it came from GetCurrentViewport or
    // GetViewport. ViewportsOut counts those still held.
    host.ReleaseViewport(v);
    EXPECT_EQ(host.ViewportsOut(), 0);
    ViewportView* front = host.GetViewport(host.Viewports().At(2).GetHWnd());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetViewNumber(), 2);
    host.ReleaseViewport(front);
    // The panel's window is no viewport, so nothing is handed out and there is nothing to release.
    // The count below stays at 0.
    EXPECT_EQ(host.GetViewport(host.Panel().Window()), nullptr);
    EXPECT_EQ(host.ViewportsOut(), 0);
}

TEST_F(PanelTest, PressInAViewportMakesItActive) {
    SendMessageA(host.Viewports().At(3).GetHWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(host.Viewports().At(3).GetHWnd(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(host.Viewports().ActiveIndex(), 3);
    // View() follows the active viewport, so the first one is made active again.
    host.Viewports().SetActive(0);
}

TEST_F(PanelTest, MergeTakesAWindowsPath) {
    TheScene().CreateNode(nullptr, nullptr, "kept");
    // The process id keeps test runs that share a temporary directory from writing to the same
    // file.
    std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_ui_merge_test.ztx";
    ASSERT_TRUE(SaveScene(path).ok());
    // The host takes Windows paths, so /tmp/a.ztx has to be passed as Z:\tmp\a.ztx.
    std::string windows = "Z:" + path;
    for (char& c : windows)
        if (c == '/') c = '\\';
    EXPECT_EQ(host.MergeFromFile(windows.c_str(), TRUE, TRUE), 1);
    // The node already in the scene and its copy from the file: merging adds and doesn't replace.
    EXPECT_EQ(TheScene().NodeCount(), 2);
    EXPECT_EQ(host.MergeFromFile("Z:\\no\\such\\file.ztx"), 0);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace zhost::uitest
