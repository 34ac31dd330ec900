// Nodes and the scene: notifications, selection, and undo of the host's own
// changes, including a user deletion brought back whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/classdesc.h"
#include "host/hold.h"
#include "tests/core/test_objects.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene.h"
#include "zhost/core/undo.h"

using namespace zhost;

namespace {

// Starts and ends each test with an empty scene, because TheScene() is shared by the whole
// process.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { ReplaceScene(std::make_unique<Scene>()); }
    void TearDown() override { ReplaceScene(std::make_unique<Scene>()); }
    // Asks for the current scene at each call; a stored reference would dangle after ReplaceScene.
    Scene& scene() { return TheScene(); }
    // Called outside a Step, it leaves no undo entry, so tests can set up nodes and then count
    // only the steps they make themselves.
    SceneNode* Box(const char* name, Point3 at = Point3()) {
        SceneNode* n = scene().CreateNode(new HostBox, nullptr, name);
        n->SetNodeTransform(0, TransMatrix(at));
        return n;
    }
    // Whatever f changes between Begin and Accept becomes a single undo entry under the label.
    static void Step(const char* label, const std::function<void()>& f) {
        theHold.Begin();
        f();
        theHold.Accept(label);
    }
};

// Stores id as four bytes under a class ID, 0x1020 and 4. The deletion test looks the chunk up
// with the same three values, so both places must change together.
void Tag(HostNode* n, uint32_t id) {
    void* p = std::malloc(4);
    std::memcpy(p, &id, 4);
    n->AddAppDataChunk(Class_ID(0x66387046, 0x225851E2), 0x1020, 4, 4, p);
}

}  // namespace

TEST_F(SceneTest, NodeChangesNotifyDependentsWithTheirMessages) {
    SceneNode* n = Box("b");
    LoggingMaker watcher(1);
    watcher.MakeRefByID(ALL_TIME, 0, n);
    n->SetNodeTransform(0, TransMatrix(Point3(1, 2, 3)));
    n->SetName("renamed");
    // The size is set on the object, while the watcher refers only to the node: the message has to
    // travel from object to node to watcher.
    static_cast<HostBox*>(n->GetNodeObject())->SetSize(Point3(1, 1, 1));
    scene().DeleteNode(n);
    std::vector<ReferenceMessage> got;
    for (const Heard& h : watcher.heard) got.push_back(h.message);
    // In order: transform, rename, size, deletion. Any additional message would fail the
    // comparison as well.
    EXPECT_EQ(got, (std::vector<ReferenceMessage>{NOTICE_CHANGED, NOTICE_NODE_RENAMED, NOTICE_CHANGED,
                                                  NOTICE_TARGET_DELETED}));
    // The watcher does not remove its slot itself, as removeSlotOnDelete stays false, so the null
    // has to come from the deletion.
    EXPECT_EQ(watcher.refs[0], nullptr);
}

TEST_F(SceneTest, DefaultNamesTakeTheLowestFreeNumber) {
    // Without a name the node is named after its object and a number, here Box001.
    scene().CreateNode(new HostBox);
    SceneNode* second = scene().CreateNode(new HostBox);
    EXPECT_EQ(second->Name(), "Box002");
    scene().DeleteNode(scene().FindNode("Box001"));
    // Number 1 is free again while Box002 still stands, so 1 is taken and not 3.
    EXPECT_EQ(scene().CreateNode(new HostBox)->Name(), "Box001");
}

// Lookup by name goes through the scene's count of each name, so a name
// must be found exactly while some node in the tree carries it.
TEST_F(SceneTest, FindNodeFollowsRenamesDeletionsAndTheirUndo) {
    SceneNode* first = Box("twin");
    SceneNode* second = Box("twin");
    Step("Rename", [&] { first->SetName("solo"); });
    EXPECT_EQ(scene().FindNode("solo"), first);
    // Two nodes shared the name; the rename takes one away and the other must still be found.
    EXPECT_EQ(scene().FindNode("twin"), second);
    Step("Delete", [&] { scene().DeleteNode(second); });
    EXPECT_EQ(scene().FindNode("twin"), nullptr);
    ASSERT_TRUE(TheUndo().Undo());
    // Undo puts the same node object back, not a copy, so the old pointer compares equal.
    EXPECT_EQ(scene().FindNode("twin"), second);
    // Second undo: the deletion was the newest step, so this one takes back the rename.
    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(scene().FindNode("twin"), first);  // first in depth-first order
    EXPECT_EQ(scene().FindNode("solo"), nullptr);
    EXPECT_EQ(scene().FindNode("Scene Root"), nullptr);
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenItIsDeleted) {
    SceneNode* parent = Box("parent", Point3(10, 0, 0));
    SceneNode* child = scene().CreateNode(new HostBox, parent, "child");
    // Transforms are set in world space: a child at 11 under a parent at 10 lies 1 away from it,
    // so moving the parent to 20 takes the child to 21.
    child->SetNodeTransform(0, TransMatrix(Point3(11, 0, 0)));
    parent->SetNodeTransform(0, TransMatrix(Point3(20, 0, 0)));
    EXPECT_EQ(child->GetNodeTransform(0).GetTranslation(), Point3(21, 0, 0));
    Step("Delete", [&] { scene().DeleteNode(parent); });
    EXPECT_EQ(child->Parent(), scene().Root());
    // Moving up to the root must keep the world position; carrying over the bare offset would put
    // the child at 1.
    EXPECT_EQ(child->GetNodeTransform(0).GetTranslation(), Point3(21, 0, 0));
    TheUndo().Undo();
    EXPECT_EQ(child->Parent(), parent);
    // The offset has to be restored along with the parent: 20 + 1 = 21. Keeping the root-relative
    // 21 would give 41.
    EXPECT_EQ(child->GetNodeTransform(0).GetTranslation(), Point3(21, 0, 0));
}

TEST_F(SceneTest, UndoOfAUserDeletionBringsTheNodeBackWhole) {
    SceneNode* a = Box("a");
    SceneNode* n = Box("point", Point3(1, 2, 3));
    // A later sibling, so that coming back at the end of the list would show as index 2 instead of
    // 1.
    Box("c");
    Tag(n, 7);
    scene().Select(n, true);
    // Remembered to check that undo returns the same object and not a new one of its kind.
    Object* obj = n->GetNodeObject();
    Step("Delete", [&] { scene().DeleteNode(n); });
    EXPECT_EQ(scene().FindNode("point"), nullptr);
    EXPECT_EQ(scene().SelectionCount(), 0);

    ASSERT_TRUE(TheUndo().Undo());
    SceneNode* back = scene().FindNode("point");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Parent(), scene().Root());
    EXPECT_EQ(back->IndexInParent(), 1);  // between a and c, as before
    EXPECT_EQ(back->GetNodeTransform(0).GetTranslation(), Point3(1, 2, 3));
    EXPECT_EQ(back->GetNodeObject(), obj);
    AppDataChunk* tag = back->GetAppDataChunk(Class_ID(0x66387046, 0x225851E2), 0x1020, 4);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(*static_cast<uint32_t*>(tag->data), 7u);
    EXPECT_TRUE(back->Selected());

    ASSERT_TRUE(TheUndo().Redo());
    EXPECT_EQ(scene().FindNode("point"), nullptr);
    // Redo deletes only the node of the step; its sibling stays under the root.
    EXPECT_EQ(a->Parent(), scene().Root());
}

TEST_F(SceneTest, DeletionInsideAStepLetsDependentsRecordTheirOwnUndo) {
    // A dependent that records its own record when told of a deletion, as
    // the camera-match registry does: undo must run both, the node coming
    // back first; redo replays the dependent's record while the node still
    // stands.
    struct Recorded : RestoreObj {
        Scene& scene;
        std::vector<std::string>& log;
        Recorded(Scene& s, std::vector<std::string>& l) : scene(s), log(l) {}
        // Asks the scene at the moment of the call, so the log shows whether the node was there
        // when each record ran.
        std::string NodeState() { return scene.FindNode("p") ? " with node" : " without node"; }
        void Restore(int) override { log.push_back("undo" + NodeState()); }
        void Redo() override { log.push_back("redo" + NodeState()); }
    };
    struct Registry : LoggingMaker {
        Scene* scene = nullptr;
        std::vector<std::string> log;
        ReferenceResult ReferenceChanged(Interval i, TargetPointer t, ChangedParts& p, ReferenceMessage m) override {
            // Recorded only while a step is open; outside one the record would be deleted at once.
            if (m == NOTICE_TARGET_DELETED && theHold.Holding()) theHold.Put(new Recorded(*scene, log));
            return LoggingMaker::ReferenceChanged(i, t, p, m);
        }
    } registry;
    registry.scene = &scene();
    SceneNode* n = Box("p");
    registry.MakeRefByID(ALL_TIME, 0, n);
    Step("Delete", [&] { scene().DeleteNode(n); });
    TheUndo().Undo();
    EXPECT_NE(scene().FindNode("p"), nullptr);
    TheUndo().Redo();
    EXPECT_EQ(scene().FindNode("p"), nullptr);
    // Undo runs the records last to first and redo first to last. Both lines can say "with node"
    // only if the deletion's own record comes after the dependent's in the step.
    EXPECT_EQ(registry.log, (std::vector<std::string>{"undo with node", "redo with node"}));
}

TEST_F(SceneTest, APluginStepWithHostChangesUndoesAsOne) {
    // What a camera command does: create, set the field of view and the
    // transform, select, all in one step.
    SceneNode* other = Box("other");
    // Selected before the step, so undo has an earlier selection to return to.
    scene().Select(other, true);
    Step("Create Camera", [&] {
        auto* cam = new HostCamera;
        // The field of view is set before the camera has a node, so this change reaches the step
        // without one.
        cam->SetFieldOfView(0, 0.5f);
        SceneNode* n = scene().CreateNode(cam);
        n->SetNodeTransform(0, TransMatrix(Point3(0, 0, 5)));
        scene().Select(n, true);
    });
    EXPECT_EQ(TheUndo().UndoLabels(), std::vector<std::string>{"Create Camera"});
    EXPECT_EQ(scene().SelectedNode(0)->Name(), "Camera001");
    TheUndo().Undo();
    // Only "other" is left; the root is not counted.
    EXPECT_EQ(scene().NodeCount(), 1);
    EXPECT_EQ(scene().SelectedNode(0), other);
    TheUndo().Redo();
    SceneNode* cam = scene().FindNode("Camera001");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->GetNodeTransform(0).GetTranslation(), Point3(0, 0, 5));
    EXPECT_EQ(scene().SelectedNode(0), cam);
}

TEST_F(SceneTest, TransformRenameFreezeAndFovUndoAndRedo) {
    // Created outside the step, so the undo below reverts the changes but leaves the node, and the
    // pointers n and cam stay good.
    SceneNode* n = scene().CreateNode(new HostCamera, nullptr, "cam");
    auto* cam = static_cast<HostCamera*>(n->GetNodeObject());
    Step("Change", [&] {
        n->SetNodeTransform(0, TransMatrix(Point3(4, 5, 6)));
        n->SetName("moved");
        n->Freeze(TRUE);
        cam->SetFieldOfView(0, 1.0f);
    });
    TheUndo().Undo();
    EXPECT_EQ(n->GetNodeTransform(0).GetTranslation(), Point3(0, 0, 0));
    EXPECT_EQ(n->Name(), "cam");
    EXPECT_FALSE(n->IsFrozen());
    EXPECT_FLOAT_EQ(cam->GetFieldOfView(0), HostCamera::DEFAULT_FOV);
    TheUndo().Redo();
    EXPECT_EQ(n->GetNodeTransform(0).GetTranslation(), Point3(4, 5, 6));
    EXPECT_EQ(n->Name(), "moved");
    EXPECT_TRUE(n->IsFrozen());
    EXPECT_FLOAT_EQ(cam->GetFieldOfView(0), 1.0f);
}

TEST_F(SceneTest, SelectionKeepsSelectionOrderAndClearFlag) {
    SceneNode* a = Box("a");
    SceneNode* b = Box("b");
    SceneNode* c = Box("c");
    scene().Select(c, true);
    scene().Select(a, false);
    scene().Select(c, false);  // already selected: stays where it is
    // The order is that of selecting, not of creation: c comes first although it was made last.
    EXPECT_EQ(scene().Selection(), (std::vector<SceneNode*>{c, a}));
    scene().Select(b, true);
    EXPECT_EQ(scene().Selection(), (std::vector<SceneNode*>{b}));
    EXPECT_FALSE(a->Selected());
    EXPECT_TRUE(b->Selected());
}

TEST_F(SceneTest, UndoingACreationThenDroppingTheRedoDestroysTheNode) {
    struct Counted : HostBox {
        // Points at a counter in the test, which therefore has to outlive the object; the test
        // ends with the count at 0.
        int* alive;
        explicit Counted(int* a) : alive(a) { ++*alive; }
        ~Counted() override { --*alive; }
    };
    int alive = 0;
    Step("Create", [&] { scene().CreateNode(new Counted(&alive), nullptr, "x"); });
    TheUndo().Undo();
    EXPECT_EQ(alive, 1);  // kept by the redo stack
    // A new step discards the redo stack, and with it the last hold on the undone node and its
    // object.
    Step("Other", [&] { Box("y"); });
    EXPECT_EQ(alive, 0);
}

TEST_F(SceneTest, SaveRequiredFollowsChanges) {
    scene().SetSaveRequired(false);
    Box("a");
    EXPECT_TRUE(IsSaveRequired());
    // The free functions act on the same flag as the scene's own SetSaveRequired.
    SetSaveRequired(FALSE);
    EXPECT_FALSE(IsSaveRequired());
}

// Observers hear that the scene is ending while its nodes still exist, then
// that it was replaced; dependents of its nodes hear the deletion between.
TEST_F(SceneTest, ReplacingTheSceneTellsObserversBeforeAndAfterTheNodesGo) {
    struct Order : SceneObserver {
        std::vector<std::string>* log;
        SceneNode* node;
        void SceneEnding() override {
            // Goes through TheScene(), so it also checks that the old scene is still the current
            // one during this call.
            log->push_back(TheScene().FindNode("b") == node ? "ending with b" : "ending without b");
        }
        void SceneReplaced() override { log->push_back("replaced"); }
    };
    struct Deleted : LoggingMaker {
        std::vector<std::string>* log;
        Deleted() : LoggingMaker(1) {}
        ReferenceResult ReferenceChanged(Interval i, TargetPointer t, ChangedParts& p, ReferenceMessage m) override {
            if (m == NOTICE_TARGET_DELETED) log->push_back("b deleted");
            return LoggingMaker::ReferenceChanged(i, t, p, m);
        }
    };
    // Declared before the observer and the watcher, which both write to it through pointers, so it
    // is destroyed after them.
    std::vector<std::string> log;
    SceneNode* b = Box("b");
    Order order;
    order.log = &log;
    order.node = b;
    Deleted watcher;
    watcher.log = &log;
    watcher.MakeRefByID(ALL_TIME, 0, b);
    scene().AddObserver(&order);
    ReplaceScene(std::make_unique<Scene>());
    // The observer is a local and must be taken off before the test returns. That is done on the
    // new scene, as the old one is gone.
    TheScene().RemoveObserver(&order);
    EXPECT_EQ(log, (std::vector<std::string>{"ending with b", "b deleted", "replaced"}));
}
