// Scene drops: the nodes the merge added and what is moved, selected and
// removed; linked objects; the failed merge's one message; a drop position
// that is not finite.
#include <cmath>
#include <limits>

#include "drop_fixture.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_state.h"
#include "dropkit/dropdesk.h"
#include "winlayer/automation.h"
#include "zhost/core/host_objects.h"

using zhost::HostBox;
using zhost::HostCamera;
using zhost::Scene;
using zhost::SceneNode;

namespace {

// Each test starts from the scene files and the selected post that SetUp makes, drives a drag with
// BeginDrag, Press, Move and then Release or Abort, and reads the outcome from the scene, the drop
// state and the recorded message boxes. Expected positions are computed with WorldAt for the same
// pixel, so they follow the view in force at that moment. The merge happens at the press: a node's
// expected place is its position in the file plus the world point under the cursor.
Point3 Position(const std::string& name) {
    return zhost::TheScene().FindNode(name)->GetNodeTransform(0).GetTranslation();
}

// The tolerance is absolute, a thousandth of a unit on each axis. A NaN on either side fails,
// since no comparison with NaN holds, so this also catches a bad position reaching a node.
void ExpectNear(const Point3& want, const Point3& got) {
    EXPECT_NEAR(want.x, got.x, 1e-3f);
    EXPECT_NEAR(want.y, got.y, 1e-3f);
    EXPECT_NEAR(want.z, got.z, 1e-3f);
}

class SceneDrop : public DropFixture {
protected:
    void SetUp() override {
        DropFixture::SetUp();
        // Two top-level objects, one with a linked child standing off it.
        WriteScene("drops/yard.ztx", [](Scene& s) {
            SceneNode* crate = s.CreateNode(new HostBox, nullptr, "crate");
            crate->SetNodeTransform(0, TransMatrix(Point3(5, 0, 0)));
            SceneNode* lid = s.CreateNode(new HostBox, crate, "lid");
            // Node transforms are given in world space: the lid stands 3 above the crate at (5, 0,
            // 0), not 5 further along x. The turn of 0.5 gives the link a rotation, so a child
            // whose rotation is disturbed shows up too.
            lid->SetNodeTransform(0, RotateZMatrix(0.5f) * TransMatrix(Point3(5, 0, 3)));
            s.CreateNode(new HostCamera, nullptr, "eye");
        });
        // A valid scene without nodes: its merge succeeds and adds nothing, which is a different
        // case from a merge that fails.
        WriteScene("drops/empty.ztx", [](Scene&) {});
        yard = Item("drops/yard.ztx", FILE_KIND_SCENE);
        // The user's own object, selected.
        Scene& scene = zhost::TheScene();
        SceneNode* post = scene.CreateNode(new HostBox, nullptr, "post");
        post->SetNodeTransform(0, TransMatrix(Point3(-20, 0, 0)));
        // Selected before the drag, so a drop that moved or deleted the selection instead of the
        // merged nodes would hit the post.
        scene.Select(post, true);
    }
    BrowserItem* yard = nullptr;
};

// A move replaces the earlier offset and does not add to it: after the second point the crate is
// at (5, 0, 0) + then, not (5, 0, 0) + at + then.
TEST_F(SceneDrop, TheMergedNodesAreListedSelectedAndMovedToTheDropPosition) {
    BeginDrag(yard);
    ASSERT_EQ(1, Press(400, 200));
    // A reference to the live state, so the checks after the release see the list being cleared.
    DropState& s = TheDropState();
    // Newest first: the walk's order reversed.
    EXPECT_EQ((std::vector<std::string>{"eye", "lid", "crate"}), CellNames(s.mergedNodes));
    // This list is already null when the press returns, while mergedNodes lasts until the drag
    // ends.
    EXPECT_EQ(nullptr, TheDropState().preexistingNodes);
    // The merged nodes replace the user's selection, in the walk's order.
    EXPECT_EQ((std::vector<std::string>{"crate", "lid", "eye"}), SelectedNames());
    Point3 at = WorldAt(400, 200);
    ExpectNear(at, s.lastDropPosition);
    ExpectNear(Point3(5, 0, 0) + at, Position("crate"));
    // The camera was given no transform, so it starts at the origin and lands on the drop point
    // itself.
    ExpectNear(at, Position("eye"));
    ExpectNear(Point3(-20, 0, 0), Position("post"));

    Move(100, 300);
    Point3 then = WorldAt(100, 300);
    ExpectNear(Point3(5, 0, 0) + then, Position("crate"));
    ExpectNear(then, Position("eye"));
    ExpectNear(then, s.lastDropPosition);

    EXPECT_EQ(0, Release(100, 300));
    EXPECT_EQ(nullptr, s.mergedNodes);
    // A completed drop also clears the current item; a cancelled one keeps it.
    EXPECT_EQ(nullptr, TheBrowser().currentItem);
    EXPECT_EQ((std::vector<std::string>{"post", "crate", "lid", "eye"}), NodeNames());
    ExpectNear(Point3(5, 0, 0) + then, Position("crate"));
}

// The lid is in the merged list as well. If it were moved along with its parent, a drag of (10, 0,
// 0) would carry it 20: 10 through the link and 10 of its own.
TEST_F(SceneDrop, OnlyTheTopLevelNodeMovesAndItsChildKeepsItsLocalTransform) {
    BeginDrag(yard);
    ASSERT_EQ(1, Press(400, 200));
    auto* lid = static_cast<SceneNode*>(zhost::TheScene().FindNode("lid"));
    // Taken by value after the press, so it stays as the reference while the node moves.
    Matrix3 local = lid->LocalTM();
    for (IPoint2 p : {IPoint2(10, 10), IPoint2(600, 400), IPoint2(320, 240)}) Move(p.x, p.y);
    Release(320, 240);
    Matrix3 after = lid->LocalTM();
    // Compared exactly, without a tolerance: the local transform must be left untouched, and even
    // rounding from recomputing it would fail here.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(local.GetRow(r)[c], after.GetRow(r)[c]) << r << "," << c;
    // The child follows its parent through the link.
    ExpectNear(Position("crate") + Point3(0, 0, 3), Position("lid"));
}

// An empty merge still starts a drag, so Press answers 1 although the merged list is null. Moving
// and removing must both cope with that null list and not fall back on the selection.
TEST_F(SceneDrop, AMergeThatAddsNothingMovesNothingAndRemovesNothing) {
    BeginDrag(Item("drops/empty.ztx", FILE_KIND_SCENE));
    ASSERT_EQ(1, Press(400, 200));
    EXPECT_EQ(nullptr, TheDropState().mergedNodes);
    // The user's selection stays, and is not what the drop moves.
    EXPECT_EQ(std::vector<std::string>{"post"}, SelectedNames());
    Move(100, 100);
    ExpectNear(Point3(-20, 0, 0), Position("post"));
    // Ten columns past the right edge, so this release takes the path that removes what was
    // merged.
    Release(width + 10, 100);
    EXPECT_EQ(std::vector<std::string>{"post"}, NodeNames());
    EXPECT_TRUE(MessageBoxesShown().empty());
}

TEST_F(SceneDrop, ReleasedOutsideOrAbortedTheMergedNodesGoAndTheUsersStay) {
    // Both endings run on the same scene, so the second round also shows that the first left
    // nothing behind.
    for (bool abort : {false, true}) {
        SCOPED_TRACE(abort ? "abort" : "release outside");
        BeginDrag(yard);
        ASSERT_EQ(1, Press(400, 200));
        // Columns run from 0 to width - 1, which makes width itself the first one outside.
        Move(width, 100);
        EXPECT_EQ(0, abort ? Abort() : Release(width, 100));
        EXPECT_EQ(std::vector<std::string>{"post"}, NodeNames());
        EXPECT_EQ(nullptr, TheDropState().mergedNodes);
        EXPECT_EQ(0, TheDropState().dragActive);
        EXPECT_EQ(tool.arrowCursor, GetCursor());
        // The file stays current; the next press without a begin-drag does
        // nothing.
        EXPECT_EQ(yard, TheBrowser().currentItem);
        // A nonzero answer alone does not prove a merge: it also comes back when no drag was
        // begun. The node list below tells the two apart.
        EXPECT_NE(0, Press(400, 200));
        EXPECT_EQ(std::vector<std::string>{"post"}, NodeNames());
    }
}

TEST_F(SceneDrop, AFailedMergeShowsOneMessageNamingTheFileAndLeavesNothing) {
    WriteFile("drops/broken.ztx", "ZTX? not a scene at all");
    WriteFile("drops/photo.ztx", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0'));
    std::string yardBytes = drive.Read("drops/yard.ztx");
    // The first half of a good scene starts like a valid file, so its opening bytes cannot give it
    // away; nodes read before the cut must not stay behind.
    WriteFile("drops/cut.ztx", yardBytes.substr(0, yardBytes.size() / 2));
    struct Bad {
        const char* why;
        const char* file;
    };
    const Bad bad[] = {{"missing", "drops/gone.ztx"},
                       {"corrupt", "drops/broken.ztx"},
                       {"cut short", "drops/cut.ztx"},
                       {"foreign", "drops/photo.ztx"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.why);
        // Cleared for each file, so the count of one below belongs to this file alone.
        ResetMessageBoxes();
        BrowserItem* item = Item(b.file, FILE_KIND_SCENE);
        BeginDrag(item);
        EXPECT_EQ(0, Press(400, 200));
        std::vector<MessageBoxRecord> shown = MessageBoxesShown();
        ASSERT_EQ(1u, shown.size());
        // The message gives the item's own path, not the relative name from the table.
        EXPECT_EQ("The scene file " + std::string(item->path) + " could not be merged; nothing was added.",
                  shown[0].text);
        EXPECT_EQ("Drag", shown[0].caption);
        EXPECT_EQ(MB_OK, shown[0].style);
        EXPECT_EQ(nullptr, shown[0].owner);
        EXPECT_EQ(std::vector<std::string>{"post"}, NodeNames());
        EXPECT_EQ(std::vector<std::string>{"post"}, SelectedNames());
        EXPECT_EQ(nullptr, TheDropState().mergedNodes);
        EXPECT_EQ(nullptr, TheDropState().preexistingNodes);
        EXPECT_EQ(0, TheDropState().dragActive);
        // A failed merge must not leave the undo hold open, or later changes would be recorded
        // into it.
        EXPECT_FALSE(theHold.Holding());
        // Nothing is under way, so later events change nothing.
        Move(100, 100);
        Release(100, 100);
        EXPECT_EQ(1u, MessageBoxesShown().size());
        ExpectNear(Point3(-20, 0, 0), Position("post"));
    }
}

// Neither file is written, so both merges fail and show the message. Used as a format string, the
// first path would have its %s and %n acted on.
TEST_F(SceneDrop, TheFilesPathIsPutIntoTheMessageAsItStands) {
    // A path with format directives in it, and one longer than a message.
    std::string odd = "drops/100%s %n %hs.ztx";
    // With its folder and extension this name is 410 characters long.
    std::string longName = "drops/" + std::string(400, 'a') + ".ztx";
    for (const std::string& name : {odd, longName}) {
        ResetMessageBoxes();
        BrowserItem* item = Item(name, FILE_KIND_SCENE);
        BeginDrag(item);
        EXPECT_EQ(0, Press(400, 200));
        std::vector<MessageBoxRecord> shown = MessageBoxesShown();
        ASSERT_EQ(1u, shown.size());
        std::string want = "The scene file " + std::string(item->path) + " could not be merged; nothing was added.";
        // The limit counts the terminating null, so at most DROPKIT_TEXT_SIZE + MAX_PATH - 1
        // characters appear; a longer message loses its end.
        if (want.size() < DROPKIT_TEXT_SIZE + MAX_PATH)
            EXPECT_EQ(want, shown[0].text);
        else
            EXPECT_EQ(want.substr(0, DROPKIT_TEXT_SIZE + MAX_PATH - 1), shown[0].text);
    }
}

TEST_F(SceneDrop, ADropPositionThatIsNotFiniteMovesNothing) {
    zhost::Viewport& vp = host.Viewports().Active();
    Matrix3 broken;
    // Row 3 is the translation, so the NaN goes into the camera's height and from there into each
    // point mapped through the view.
    broken.SetRow(3, Point3(0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()));
    vp.SetPerspective(broken, 0.7853982f);
    // Checks the premise: with a finite point the rest of the test would prove nothing.
    ASSERT_FALSE(std::isfinite(WorldAt(400, 200).z));

    BeginDrag(yard);
    ASSERT_EQ(1, Press(400, 200));
    ExpectNear(Point3(5, 0, 0), Position("crate"));
    ExpectNear(Point3(0, 0, 0), Position("eye"));
    Move(100, 100);
    ExpectNear(Point3(5, 0, 0), Position("crate"));

    // Once the view maps again, the objects follow from where they stand.
    Matrix3 down;
    down.SetRow(3, Point3(0, 0, 100));
    vp.SetPerspective(down, 0.7853982f);
    Move(100, 100);
    // The unusable points must not be remembered as the last position, since a difference taken
    // from NaN is NaN. The camera therefore goes from the origin straight to the new point.
    ExpectNear(WorldAt(100, 100), Position("eye"));
    ExpectNear(Point3(5, 0, 0) + WorldAt(100, 100), Position("crate"));
    Release(100, 100);
}

// A view looking level with the construction plane: the rows above the
// centre look away from it, the centre row along it. Neither has a point
// of the plane, so the host answers none and the objects stay put.
TEST_F(SceneDrop, AboveTheHorizonOrAlongThePlaneTheObjectsStayWhereTheyAre) {
    zhost::Viewport& vp = host.Viewports().Active();
    // The camera's -Z (where it looks) along world +Y, its up along +Z.
    Matrix3 level(Point3(1, 0, 0), Point3(0, 0, 1), Point3(0, -1, 0), Point3(0, -100, 10));
    vp.SetPerspective(level, 0.7853982f);
    // The camera is 10 above the plane and looks level. A ray through the centre row stays at
    // height 10, while one through this row, near the bottom, slopes down and meets z = 0.
    const int below = height - 20;
    Point3 start = WorldAt(width / 2, below);
    ASSERT_TRUE(std::isfinite(start.x));
    ASSERT_NEAR(start.z, 0.0f, 1e-3f);

    BeginDrag(yard);
    ASSERT_EQ(1, Press(width / 2, below));
    ExpectNear(start, Position("eye"));
    struct Case {
        const char* what;
        int x, y;
    };
    const Case cases[] = {
        {"pointing away from the plane", width / 2 + 30, 20},
        {"along the plane", width / 2, height / 2},
    };
    // The cursor does not return to the start between the cases, so the second also shows that the
    // first left the stored position intact.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point3 none = WorldAt(c.x, c.y);
        EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y) && std::isnan(none.z))
            << none.x << " " << none.y << " " << none.z;
        Move(c.x, c.y);
        ExpectNear(start, Position("eye"));
        ExpectNear(Point3(5, 0, 0) + start, Position("crate"));
    }
    // Released on the pixel of the press, where the plane has a point again, so the objects end
    // where they began.
    Release(width / 2, below);
    ExpectNear(start, Position("eye"));
}

}  // namespace
