// Nodes and objects destroyed while the undo history may still refer to
// them: a deletion or an object replaced outside any step, and a step
// cancelled after it made and deleted nodes. Run under the address
// sanitizer, a record left pointing at a freed node or object shows as a
// use after free.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/hold.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene.h"
#include "zhost/core/undo.h"

using namespace zhost;

namespace {

using Labels = std::vector<std::string>;

// A box that counts how many of its kind are alive.
struct CountedBox : HostBox {
    int* alive;
    explicit CountedBox(int* a) : alive(a) { ++*alive; }
    ~CountedBox() override { --*alive; }
};

class SceneHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { ReplaceScene(std::make_unique<Scene>()); }
    void TearDown() override { ReplaceScene(std::make_unique<Scene>()); }
    Scene& scene() { return TheScene(); }
    SceneNode* Box(const char* name, SceneNode* parent = nullptr) {
        return scene().CreateNode(new CountedBox(&alive), parent, name);
    }
    static void Step(const char* label, const std::function<void()>& f) {
        theHold.Begin();
        f();
        theHold.Accept(label);
    }
    int alive = 0;
};

}  // namespace

TEST_F(SceneHistoryTest, DeletionOutsideAStepClearsTheHistoryThatRefersToTheNode) {
    // Each case leaves records in the undo or redo stack that touch the node
    // when undone or redone.
    struct Case {
        const char* what;
        std::function<SceneNode*()> make;
    };
    const Case cases[] = {
        {"created in a step",
         [&] {
             SceneNode* n = nullptr;
             Step("Create", [&] { n = Box("n"); });
             return n;
         }},
        {"creation undone and redone",
         [&] {
             Step("Create", [&] { Box("n"); });
             TheUndo().Undo();
             TheUndo().Redo();
             return scene().FindNode("n");
         }},
        {"moved in a step",
         [&] {
             SceneNode* n = Box("n");
             Step("Move", [&] { n->SetNodeTransform(0, TransMatrix(Point3(5, 0, 0))); });
             return n;
         }},
        {"renamed, the rename undone",
         [&] {
             SceneNode* n = Box("n");
             Step("Rename", [&] { n->SetName("m"); });
             TheUndo().Undo();
             return n;
         }},
        {"deleted in a step and brought back",
         [&] {
             SceneNode* n = Box("n");
             Step("Delete", [&] { scene().DeleteNode(n); });
             TheUndo().Undo();
             return scene().FindNode("n");
         }},
        {"selected in a step",
         [&] {
             SceneNode* n = Box("n");
             Step("Select", [&] { scene().Select(n, true); });
             return n;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceScene(std::make_unique<Scene>());
        SceneNode* n = c.make();
        ASSERT_NE(n, nullptr);
        ASSERT_FALSE(TheUndo().UndoLabels().empty() && TheUndo().RedoLabels().empty());

        EXPECT_TRUE(scene().DeleteNode(n));
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(TheUndo().UndoLabels(), Labels{});
        EXPECT_EQ(TheUndo().RedoLabels(), Labels{});
        EXPECT_FALSE(TheUndo().Undo());
        EXPECT_FALSE(TheUndo().Redo());
        EXPECT_EQ(scene().NodeCount(), 0);
    }
}

TEST_F(SceneHistoryTest, DeletionInsideAStepKeepsTheHistory) {
    SceneNode* n = nullptr;
    Step("Create", [&] { n = Box("n"); });
    Step("Delete", [&] { scene().DeleteNode(n); });
    EXPECT_EQ(TheUndo().UndoLabels(), (Labels{"Delete", "Create"}));
    ASSERT_TRUE(TheUndo().Undo());
    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(scene().NodeCount(), 0);
    ASSERT_TRUE(TheUndo().Redo());
    EXPECT_EQ(scene().FindNode("n"), n);
}

TEST_F(SceneHistoryTest, DeletionWhileUndoingDropsTheStepBeingUndone) {
    // A plug-in's record that deletes a node when undone (not recorded:
    // nothing is while undoing) and renames it when redone. The step being
    // undone must not land on the redo stack, where redo would reach the
    // freed node.
    struct DeletesOnUndo : RestoreObj {
        Scene& scene;
        SceneNode* node;
        DeletesOnUndo(Scene& s, SceneNode* n) : scene(s), node(n) {}
        void Restore(int) override { scene.DeleteNode(node); }
        void Redo() override { node->SetName("again"); }
    };
    SceneNode* n = nullptr;
    Step("Create", [&] { n = Box("n"); });
    Step("Plug-in", [&] { theHold.Put(new DeletesOnUndo(scene(), n)); });

    ASSERT_TRUE(TheUndo().Undo());
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(TheUndo().UndoLabels(), Labels{});
    EXPECT_EQ(TheUndo().RedoLabels(), Labels{});
    EXPECT_FALSE(TheUndo().Redo());
    EXPECT_FALSE(TheUndo().Undo());
}

TEST_F(SceneHistoryTest, CancellingAStepThatMadeAndDeletedNodesFreesEachOnce) {
    // A parent with a child made and deleted inside one step, in either
    // order, then the step cancelled: the deletion records own the nodes
    // and free them, the creation records do not. The step before stays.
    struct Case {
        const char* what;
        bool childFirst;
    };
    const Case cases[] = {{"child deleted first", true}, {"parent deleted first", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceScene(std::make_unique<Scene>());
        Step("Keep", [&] { Box("kept"); });
        theHold.Begin();
        SceneNode* parent = Box("parent");
        SceneNode* child = Box("child", parent);
        parent->SetNodeTransform(0, TransMatrix(Point3(1, 0, 0)));
        scene().Select(child, true);
        child->SetName("renamed");
        if (c.childFirst) {
            scene().DeleteNode(child);
            scene().DeleteNode(parent);
        } else {
            scene().DeleteNode(parent);
            scene().DeleteNode(child);
        }
        EXPECT_EQ(alive, 3);  // the deleted two are kept by the open step
        theHold.Cancel();

        EXPECT_EQ(alive, 1);
        EXPECT_EQ(scene().NodeCount(), 1);
        EXPECT_EQ(scene().SelectionCount(), 0);
        EXPECT_EQ(TheUndo().UndoLabels(), Labels{"Keep"});
        ASSERT_TRUE(TheUndo().Undo());
        EXPECT_EQ(scene().NodeCount(), 0);
        ASSERT_TRUE(TheUndo().Redo());
        EXPECT_NE(scene().FindNode("kept"), nullptr);
    }
}

TEST_F(SceneHistoryTest, ObjectReplacedOutsideAStepClearsTheHistoryThatRefersToTheOldOne) {
    // A node's object replaced in a step, then replaced again outside any:
    // the records of the step must not be redone or dropped after the
    // object they name is gone. Each case leaves the node holding the
    // object to replace and answers the one to replace it with.
    struct Case {
        const char* what;
        std::function<Object*(SceneNode*, Object* first, Object* second)> make;
    };
    const Case cases[] = {
        {"replaced in a step",
         [&](SceneNode* n, Object*, Object* second) {
             Step("Object", [&] { n->SetNodeObject(second); });
             return new CountedBox(&alive);
         }},
        {"replaced in a step, then undone",
         [&](SceneNode* n, Object*, Object* second) {
             Step("Object", [&] { n->SetNodeObject(second); });
             TheUndo().Undo();
             return new CountedBox(&alive);
         }},
        {"replaced in a step, then the first one put back",
         [&](SceneNode* n, Object* first, Object* second) {
             Step("Object", [&] { n->SetNodeObject(second); });
             return first;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceScene(std::make_unique<Scene>());
        SceneNode* n = Box("n");
        Object* first = n->GetNodeObject();
        Object* next = c.make(n, first, new CountedBox(&alive));
        ASSERT_FALSE(TheUndo().UndoLabels().empty() && TheUndo().RedoLabels().empty());

        n->SetNodeObject(next);
        EXPECT_EQ(n->GetNodeObject(), next);
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(TheUndo().UndoLabels(), Labels{});
        EXPECT_EQ(TheUndo().RedoLabels(), Labels{});
        EXPECT_FALSE(TheUndo().Undo());
        EXPECT_FALSE(TheUndo().Redo());
        ReplaceScene(std::make_unique<Scene>());
        EXPECT_EQ(alive, 0);
    }
}
