// The undo hold of a drop in every way it ends: an image drop released
// (one step "Drag Material"), aborted, its mode left, its class ended; a
// scene drop kept (one step "Drag") or cut short (its nodes removed, no
// step, the steps before it kept); and a hold that was already open, which the drop neither accepts
// nor cancels.
#include "drop_fixture.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_state.h"
#include "dropkit/dropdesk.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/undo.h"

using zhost::HostBox;
using zhost::Scene;

namespace {

// A change recorded in the hold, counting its undoing.
struct MarkRestore : RestoreObj {
    explicit MarkRestore(int* undone) : undone(undone) {}
    void Restore(int) override { ++*undone; }
    void Redo() override {}
    int* undone;
};

class DropHold : public DropFixture {
protected:
    void SetUp() override {
        DropFixture::SetUp();
        WriteFile("drops/brick.jpg", "pixels");
        WriteScene("drops/crate.ztx", [](Scene& s) { s.CreateNode(new HostBox, nullptr, "crate"); });
        image = Item("drops/brick.jpg", FILE_KIND_IMAGE);
        scene = Item("drops/crate.ztx", FILE_KIND_SCENE);
    }
    // Ends the drop under way one of the ways a drop can end.
    enum class Ending { Release, Abort, ModeLeft, ClassEnded };
    void End(Ending how) {
        switch (how) {
            case Ending::Release:
                Release(width / 2, height / 2);
                break;
            case Ending::Abort:
                Abort();
                break;
            case Ending::ModeLeft:
                host.Modes().Set(&host.Select());
                break;
            case Ending::ClassEnded:
                GetDropkitClassDesc()->EndCreate(&host);
                break;
        }
    }
    BrowserItem* image = nullptr;
    BrowserItem* scene = nullptr;
    int undone = 0;
};

struct HoldCase {
    const char* name;
    int ending;
    bool accepted;  // a step "Drag Material" is filed
};

TEST_F(DropHold, AnImageDropAlwaysEndsTheHoldItBegan) {
    const HoldCase cases[] = {
        {"release", 0, true}, {"abort", 1, false}, {"mode left", 2, false}, {"class ended", 3, false}};
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        zhost::TheUndo().Clear();
        host.EnterCommandMode(&TheDropCommandMode());
        BeginDrag(image);
        ASSERT_EQ(1, Press(width / 2, height / 2));
        ASSERT_TRUE(theHold.Holding());
        // Something in the step, as the material's making may put there.
        theHold.Put(new MarkRestore(&undone));
        Move(10, 10);
        End(static_cast<Ending>(c.ending));
        EXPECT_FALSE(theHold.Holding());
        EXPECT_EQ(0, TheDropState().dragActive);
        EXPECT_FALSE(TheDropState().holdBegun);
        std::vector<std::string> labels = zhost::TheUndo().UndoLabels();
        if (c.accepted)
            EXPECT_EQ(std::vector<std::string>{"Drag Material"}, labels);
        else
            EXPECT_TRUE(labels.empty());
        host.Modes().Set(&host.Select());
        // Later events of the same sequence find no drop to end.
        Abort();
        EXPECT_FALSE(theHold.Holding());
    }
}

TEST_F(DropHold, AHoldAlreadyOpenIsNeitherAcceptedNorCancelledByTheDrop) {
    for (int ending = 0; ending < 8; ++ending) {
        BrowserItem* item = ending < 4 ? image : scene;
        SCOPED_TRACE(std::string(item->name) + " " + std::to_string(ending % 4));
        zhost::TheUndo().Clear();
        undone = 0;
        host.EnterCommandMode(&TheDropCommandMode());
        theHold.Begin();
        theHold.Put(new MarkRestore(&undone));
        BeginDrag(item);
        ASSERT_EQ(1, Press(width / 2, height / 2));
        End(static_cast<Ending>(ending % 4));
        // Still the owner's step, with its record, to end as it chooses.
        ASSERT_TRUE(theHold.Holding());
        theHold.Accept("owner");
        EXPECT_EQ(std::vector<std::string>{"owner"}, zhost::TheUndo().UndoLabels());
        ASSERT_TRUE(zhost::TheUndo().Undo());
        EXPECT_EQ(1, undone);
        host.Modes().Set(&host.Select());
    }
}

TEST_F(DropHold, AnAbortWithNoDropLeavesAnOpenHoldAlone) {
    theHold.Begin();
    BeginDrag(image);
    EXPECT_EQ(0, Abort());
    EXPECT_TRUE(theHold.Holding());
    theHold.Cancel();
}

TEST_F(DropHold, ASceneDropKeptIsOneUndoStep) {
    zhost::TheScene().CreateNode(new HostBox, nullptr, "post");
    BeginDrag(scene);
    ASSERT_EQ(1, Press(100, 100));
    Move(200, 150);
    Move(400, 300);
    Point3 at = zhost::TheScene().FindNode("crate")->GetNodeTransform(0).GetTranslation();
    Release(400, 300);
    EXPECT_FALSE(theHold.Holding());
    EXPECT_EQ(std::vector<std::string>{"Drag"}, zhost::TheUndo().UndoLabels());
    ASSERT_TRUE(zhost::TheUndo().Undo());
    EXPECT_EQ(std::vector<std::string>{"post"}, NodeNames());
    ASSERT_TRUE(zhost::TheUndo().Redo());
    EXPECT_EQ((std::vector<std::string>{"post", "crate"}), NodeNames());
    Point3 back = zhost::TheScene().FindNode("crate")->GetNodeTransform(0).GetTranslation();
    EXPECT_EQ(at.x, back.x);
    EXPECT_EQ(at.y, back.y);
    EXPECT_EQ(at.z, back.z);
}

TEST_F(DropHold, ASceneDropCutShortRemovesWhatItMergedAndLeavesNoStep) {
    for (Ending how : {Ending::Release, Ending::Abort, Ending::ModeLeft, Ending::ClassEnded}) {
        host.EnterCommandMode(&TheDropCommandMode());
        SCOPED_TRACE(int(how));
        BeginDrag(scene);
        ASSERT_EQ(1, Press(width / 2, height / 2));
        ASSERT_EQ(std::vector<std::string>{"crate"}, NodeNames());
        // A release counts as cut short only outside the view.
        if (how == Ending::Release)
            Release(width, height / 2);
        else
            End(how);
        EXPECT_TRUE(NodeNames().empty());
        EXPECT_EQ(nullptr, TheDropState().mergedNodes);
        EXPECT_EQ(0, TheDropState().dragActive);
        EXPECT_EQ(0, TheDropState().dragPending);
        EXPECT_FALSE(theHold.Holding());
        EXPECT_TRUE(zhost::TheUndo().UndoLabels().empty());
        host.Modes().Set(&host.Select());
    }
}

TEST_F(DropHold, ASceneDropCutShortKeepsTheStepsBeforeIt) {
    // The merged nodes go inside the drop's own hold: deleting them outside
    // any step would cost the user the history before the drop.
    for (Ending how : {Ending::Release, Ending::Abort, Ending::ModeLeft, Ending::ClassEnded}) {
        SCOPED_TRACE(int(how));
        zhost::ResetScene();
        theHold.Begin();
        zhost::TheScene().CreateNode(new HostBox, nullptr, "post");
        theHold.Accept("Create");
        host.EnterCommandMode(&TheDropCommandMode());
        BeginDrag(scene);
        ASSERT_EQ(1, Press(width / 2, height / 2));
        if (how == Ending::Release)
            Release(width, height / 2);
        else
            End(how);
        EXPECT_EQ(std::vector<std::string>{"post"}, NodeNames());
        EXPECT_EQ(std::vector<std::string>{"Create"}, zhost::TheUndo().UndoLabels());
        ASSERT_TRUE(zhost::TheUndo().Undo());
        EXPECT_TRUE(NodeNames().empty());
        ASSERT_TRUE(zhost::TheUndo().Redo());
        EXPECT_EQ(std::vector<std::string>{"post"}, NodeNames());
        host.Modes().Set(&host.Select());
    }
}

TEST_F(DropHold, AnAbortFromNoViewportStillEndsTheDrop) {
    for (BrowserItem* item : {image, scene}) {
        SCOPED_TRACE(item->name);
        BeginDrag(item);
        ASSERT_EQ(1, Press(width / 2, height / 2));
        EXPECT_EQ(0, tool.proc(nullptr, MOUSE_CANCEL, 1, 0, IPoint2(0, 0)));
        EXPECT_FALSE(theHold.Holding());
        EXPECT_EQ(0, TheDropState().dragActive);
        EXPECT_TRUE(NodeNames().empty());
    }
}

TEST_F(DropHold, ADropUnderWayOutlivesAChangeOfTheCurrentFile) {
    struct Change {
        const char* name;
        BrowserItem* dropped;
        BrowserItem* currentAfter;  // what the tree's selection moved to
        bool abort;
        std::vector<std::string> labels;
        size_t nodes;
    };
    const Change changes[] = {{"image, to a folder", image, nullptr, false, {"Drag Material"}, 0},
                              {"image, to a scene file", image, scene, false, {"Drag Material"}, 0},
                              {"scene, to an image file", scene, image, false, {"Drag"}, 1},
                              {"scene, to a folder, aborted", scene, nullptr, true, {}, 0}};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        zhost::ResetScene();
        BeginDrag(c.dropped);
        ASSERT_EQ(1, Press(width / 2, height / 2));
        TheBrowser().currentItem = c.currentAfter;
        EXPECT_EQ(1, Move(width / 2 + 5, height / 2));
        EXPECT_EQ(0, c.abort ? Abort() : Release(width / 2 + 5, height / 2));
        EXPECT_FALSE(theHold.Holding());
        EXPECT_EQ(0, TheDropState().dragActive);
        EXPECT_EQ(c.labels, zhost::TheUndo().UndoLabels());
        EXPECT_EQ(c.nodes, NodeNames().size());
    }
}

TEST_F(DropHold, LeavingTheModeForgetsAPendingDrag) {
    host.EnterCommandMode(&TheDropCommandMode());
    BeginDrag(scene);
    host.SetRefusesNewAction(true);
    EXPECT_EQ(0, Press(width / 2, height / 2));
    host.Modes().Set(&host.Select());
    host.SetRefusesNewAction(false);
    host.EnterCommandMode(&TheDropCommandMode());
    // A press long after is no stale first point.
    EXPECT_NE(0, Press(width / 2, height / 2));
    EXPECT_TRUE(NodeNames().empty());
}

}  // namespace
