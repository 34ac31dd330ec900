// The drop command mode's case table: which row each mouse event falls
// under, what it answers and how it leaves the drag flags, for both kinds
// of file; the item-less and refused first points; the mode's answers.
#include "drop_fixture.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_state.h"
#include "dropkit/dropdesk.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene_file.h"

using zhost::HostBox;
using zhost::Scene;

namespace {

// Gives each test one file of either kind. The scene file holds a single box named crate, so a
// merged drop shows up as exactly one node.
class DropCases : public DropFixture {
protected:
    void SetUp() override {
        // The base part comes first: it maps C: to the scratch folder that the two files are
        // written to and that the records' paths name.
        DropFixture::SetUp();
        WriteScene("drops/crate.ztx", [](Scene& s) { s.CreateNode(new HostBox, nullptr, "crate"); });
        WriteFile("drops/brick.jpg", "not decoded by the drop");
        scene = Item("drops/crate.ztx", FILE_KIND_SCENE);
        image = Item("drops/brick.jpg", FILE_KIND_IMAGE);
    }
    // Both records sit in the fixture's items list, which TearDown frees, so nothing here deletes
    // them.
    BrowserItem* scene = nullptr;
    BrowserItem* image = nullptr;
};

// One mouse event with the drop flags it meets, and the answer, flags and current file it must
// leave behind.
struct Case {
    const char* row;
    int kind;
    int pending, active;  // the flags before the event
    int msg;
    bool outside;  // at x = the window's width
    int answer;
    int pendingAfter, activeAfter;
    bool itemKept;  // currentItem still names the file afterwards
};

// Rows that differ in one column show what decides the outcome. A release at x = 640 with flags 0
// and 1 answers 0 and clears dragActive for both kinds, but the scene row keeps currentItem where
// the image row loses it.
const Case cases[] = {
    {"first point", FILE_KIND_SCENE, 1, 0, MOUSE_CLICK, false, 1, 0, 1, true},
    {"first point", FILE_KIND_IMAGE, 1, 0, MOUSE_CLICK, false, 1, 0, 1, true},
    {"first point outside", FILE_KIND_SCENE, 1, 0, MOUSE_CLICK, true, 1, 0, 1, true},
    {"move", FILE_KIND_SCENE, 0, 1, MOUSE_DRAG, false, 1, 0, 1, true},
    {"move", FILE_KIND_IMAGE, 0, 1, MOUSE_DRAG, false, 1, 0, 1, true},
    {"move outside", FILE_KIND_SCENE, 0, 1, MOUSE_DRAG, true, 1, 0, 1, true},
    {"move outside", FILE_KIND_IMAGE, 0, 1, MOUSE_DRAG, true, 1, 0, 1, true},
    {"release inside", FILE_KIND_SCENE, 0, 1, MOUSE_CLICK, false, 0, 0, 0, false},
    {"release outside", FILE_KIND_SCENE, 0, 1, MOUSE_CLICK, true, 0, 0, 0, true},
    {"release", FILE_KIND_IMAGE, 0, 1, MOUSE_CLICK, false, 0, 0, 0, false},
    {"release outside", FILE_KIND_IMAGE, 0, 1, MOUSE_CLICK, true, 0, 0, 0, false},
    // Both flags set: the first point needs the drop not under way, so
    // this press is a release.
    {"release with the drag pending", FILE_KIND_SCENE, 1, 1, MOUSE_CLICK, false, 0, 1, 0, false},
    {"abort", FILE_KIND_SCENE, 0, 1, MOUSE_CANCEL, false, 0, 0, 0, true},
    {"abort", FILE_KIND_IMAGE, 0, 1, MOUSE_CANCEL, false, 0, 0, 0, true},
    {"abort with no drop", FILE_KIND_SCENE, 0, 0, MOUSE_CANCEL, false, 0, 0, 0, true},
    {"abort with no drop", FILE_KIND_IMAGE, 0, 0, MOUSE_CANCEL, false, 0, 0, 0, true},
    {"press with no drag", FILE_KIND_SCENE, 0, 0, MOUSE_CLICK, false, 1, 0, 0, true},
    {"press with no drag", FILE_KIND_IMAGE, 0, 0, MOUSE_CLICK, false, 1, 0, 0, true},
    {"move with no drop", FILE_KIND_SCENE, 1, 0, MOUSE_DRAG, false, 1, 1, 0, true},
    {"hover", FILE_KIND_IMAGE, 0, 1, MOUSE_HOVER, false, 1, 0, 1, true},
    {"double click", FILE_KIND_SCENE, 0, 1, MOUSE_DOUBLE_CLICK, false, 1, 0, 1, true},
    {"right click", FILE_KIND_IMAGE, 1, 0, MOUSE_RIGHT_CLICK, false, 1, 1, 0, true},
};

// Each row sets the flags by hand instead of playing the events that lead up to them, so a release
// row runs without the first point that would normally come before it.
TEST_F(DropCases, EachEventFallsUnderItsRow) {
    BrowserState& b = TheBrowser();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + (c.kind == FILE_KIND_SCENE ? " (scene)" : " (image)"));
        BrowserItem* item = c.kind == FILE_KIND_SCENE ? scene : image;
        // Set again for each row, because several rows end with currentItem cleared.
        b.currentItem = item;
        TheDropState().dragPending = c.pending;
        TheDropState().dragActive = c.active;
        // As the first point of a drop of this file leaves it.
        TheDropState().dropKind = c.kind;
        // The view is 640 pixels wide, so 640 is the first column outside it and 320 is well
        // inside.
        int x = c.outside ? width : width / 2;
        int answer = Send(c.msg, x, height / 2);
        // Answers are compared as zero or nonzero, so a nonzero value other than 1 also passes for
        // a row that says 1.
        EXPECT_EQ(c.answer != 0, answer != 0) << "answered " << answer;
        EXPECT_EQ(c.pendingAfter, TheDropState().dragPending);
        EXPECT_EQ(c.activeAfter, TheDropState().dragActive);
        // The record must be the very same one or null; a different record fails either way.
        EXPECT_EQ(c.itemKept ? item : nullptr, b.currentItem);
        // First point and move rows leave the drop active. Ending it after the checks, together
        // with an open hold, keeps one row's drop from leaking into the next.
        tool.AbandonDrop();
        while (theHold.Holding()) theHold.Cancel();
    }
}

// BeginDrag(nullptr) sets dragPending with no record behind it, so the first click has the flags
// of a first point but no file to drop.
TEST_F(DropCases, WithoutACurrentFileEveryEventShowsTheArrowAndEndsTheSequence) {
    // A folder's begin-drag leaves no record current.
    BeginDrag(nullptr);
    int before = zhost::TheScene().NodeCount();
    // The order plays a press, a move and a release before the cancel and the hover, so the answer
    // is checked at each stage of a sequence.
    for (int msg : {MOUSE_CLICK, MOUSE_DRAG, MOUSE_CLICK, MOUSE_CANCEL, MOUSE_HOVER}) {
        SCOPED_TRACE(msg);
        // Starting from the other cursor proves that this event set the arrow; otherwise one left
        // by the event before would pass.
        SetCursor(tool.noDropCursor);
        EXPECT_EQ(0, Send(msg, width / 2, height / 2));
        EXPECT_EQ(tool.arrowCursor, GetCursor());
    }
    EXPECT_EQ(before, zhost::TheScene().NodeCount());
    EXPECT_EQ(0, TheDropState().dragActive);
    EXPECT_FALSE(theHold.Holding());
}

// A refusal must leave the flags as begin-drag set them, pending 1 and active 0. That is what lets
// the second press, with no new BeginDrag, count as a first point.
TEST_F(DropCases, ARefusedFirstPointStartsNothingAndTheNextPressIsAFirstPointAgain) {
    for (BrowserItem* item : {scene, image}) {
        SCOPED_TRACE(item->name);
        BeginDrag(item);
        host.SetRefusesNewAction(true);
        EXPECT_EQ(0, Press(width / 2, height / 2));
        EXPECT_EQ(1, TheDropState().dragPending);
        EXPECT_EQ(0, TheDropState().dragActive);
        EXPECT_TRUE(NodeNames().empty());
        EXPECT_FALSE(theHold.Holding());
        EXPECT_EQ(nullptr, TheDropState().droppedMaterial);

        host.SetRefusesNewAction(false);
        EXPECT_EQ(1, Press(width / 2, height / 2));
        EXPECT_EQ(0, TheDropState().dragPending);
        EXPECT_EQ(1, TheDropState().dragActive);
        // The first point shows its effect differently by kind: a scene file merges its nodes at
        // once, while an image only makes a material.
        if (item == scene)
            EXPECT_EQ(std::vector<std::string>{"crate"}, NodeNames());
        else
            EXPECT_NE(nullptr, TheDropState().droppedMaterial);
        // The abort takes the merged crate away again. The image's turn comes second and expects
        // an empty scene.
        EXPECT_EQ(0, Abort());
        EXPECT_TRUE(NodeNames().empty());
    }
}

// Drops the image and then the scene at each position, because the two kinds show inside and
// outside differently.
TEST_F(DropCases, AWindowPositionIsInsideUpToOneBelowTheWidthAndHeight) {
    struct Edge {
        int x, y;
        bool inside;
    };
    // With 640 x 480 pixels, (639, 479) is the last position inside. Being out on one axis is
    // enough: (640, 10) and (10, 480) are both outside, as is -1 on either axis.
    const Edge edges[] = {
        {0, 0, true},    {width - 1, height - 1, true}, {width, 10, false}, {10, height, false}, {-1, 10, false},
        {10, -1, false}, {width + 50, -5, false}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(std::to_string(e.x) + "," + std::to_string(e.y));
        BeginDrag(image);
        ASSERT_EQ(1, Press(width / 2, height / 2));
        // Clears the cursor left by the press, so the no-drop cursor must come from the move.
        SetCursor(nullptr);
        Move(e.x, e.y);
        // Over empty space inside the view the image cannot go either, so
        // the scene drop tells inside from outside by its cursor.
        EXPECT_EQ(tool.noDropCursor, GetCursor());
        // BeginDrag leaves dragActive alone, so the image drop has to end here. With both flags
        // set, the scene's press would be taken as a release.
        Abort();

        BeginDrag(scene);
        ASSERT_EQ(1, Press(width / 2, height / 2));
        Move(e.x, e.y);
        EXPECT_EQ(e.inside ? tool.arrowCursor : tool.noDropCursor, GetCursor());
        Release(e.x, e.y);
        // Released outside, the merged box goes again.
        EXPECT_EQ(e.inside ? 1u : 0u, NodeNames().size());
        // A crate released inside stays in the scene, and without this reset the next position
        // would count it too.
        zhost::ResetScene();
    }
}

TEST_F(DropCases, TheModeAnswersTheHost) {
    DropCommandMode& mode = TheDropCommandMode();
    EXPECT_EQ(9, mode.Class());
    EXPECT_EQ(0, mode.SuperClass());
    EXPECT_EQ(0x10000, mode.ID());
    // Starts at 0 so that the count checked below must have been written by GetMouseHandler.
    int points = 0;
    EXPECT_EQ(static_cast<MouseCallBack*>(&TheDropTool()), mode.GetMouseHandler(&points));
    EXPECT_EQ(1000000, points);
    // The expected handler is the number 1 cast to a pointer, so it may be compared but not
    // dereferenced.
    EXPECT_EQ(reinterpret_cast<ForegroundChangeHandler*>(1), mode.ForegroundHandler());
    // The answer depends on the mode passed in: false for the drop mode itself, true for the
    // host's select mode.
    EXPECT_FALSE(mode.ChangeForeground(&mode));
    EXPECT_TRUE(mode.ChangeForeground(&host.Select()));
    EXPECT_EQ(7, TheDropTool().override(7));
}

}  // namespace
