// The scene: a tree of SceneNodes under one root, the selection, the current
// time and the changed-since-saved flag. One Scene is current at a time
// (TheScene); loading a file builds a fresh Scene and swaps it in only when
// the whole file was read.
//
// Ownership: a Scene owns the nodes in its tree. A node taken out of the tree
// by a user deletion or by undoing its creation is owned by the undo record
// that took it out, until the record puts it back or is dropped. A node owns
// the object it holds while it is the object's only dependent. A node deleted
// outside an undo step is destroyed at once, after the undo history, whose
// records may refer to it, has been cleared. The scene
// keeps every material and texture made for it (scene_materials.h) and
// destroys them after its nodes; a node only refers to its material.
//
// Undo: when theHold is holding, every change made through Scene or
// SceneNode (creation, deletion, transform, name, freeze, selection, object,
// material) puts its own record into the open step. A deletion, or a
// node's object replaced, when theHold is not holding cannot be undone and
// destroys what earlier records may refer to, so it clears the undo and redo
// history first.
//
// Threads: everything here runs on the host's user-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/inode.h"
#include "zhost/core/scene_materials.h"
#include "zhost/core/scene_node.h"
#include "zhost/core/scene_observer.h"

namespace zhost {

class Scene {
public:
    Scene();
    ~Scene();  // destroys every node (dependents hear NOTICE_TARGET_DELETED)
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneNode* Root() { return root; }
    // The materials and textures the scene keeps.
    SceneMaterials& Materials() { return materials; }

    // A new node holding obj (may be null) under parent (null: the root),
    // named name, or the object's default node name made unique ("Box001").
    // Recorded for undo when holding; marks the scene changed.
    SceneNode* CreateNode(Object* obj, SceneNode* parent = nullptr, const char* name = nullptr);
    // Deletes node as a user does: its dependents hear NOTICE_TARGET_DELETED,
    // its children move to its parent, it leaves the selection. When holding,
    // the node is kept by the undo record and undo brings it back; otherwise
    // the undo history is cleared and the node destroyed. The root cannot be
    // deleted (answers false).
    bool DeleteNode(SceneNode* node);

    // Nodes of the tree below the root, depth first, a node before its
    // children, children in order.
    std::vector<SceneNode*> AllNodes();
    int NodeCount();
    // The first node with that name in depth-first order, or null.
    SceneNode* FindNode(const std::string& name);
    // base, or base followed by the lowest free three-digit number.
    std::string UniqueName(const std::string& base);

    // The selection, in the order the nodes were selected.
    int SelectionCount() const { return int(selection.size()); }
    SceneNode* SelectedNode(int i) const;
    // Selects node; clearFirst replaces the selection. Recorded for undo.
    void Select(SceneNode* node, bool clearFirst);
    void Deselect(SceneNode* node);
    void ClearSelection();
    const std::vector<SceneNode*>& Selection() const { return selection; }
    // Replaces the selection as it stands (used by undo records, not recorded).
    void SetSelection(const std::vector<SceneNode*>& nodes);

    SceneTime Time() const { return time; }
    void SetTime(SceneTime t);

    // Changed since the last save, open or reset.
    bool SaveRequired() const { return saveRequired; }
    void SetSaveRequired(bool required) { saveRequired = required; }

    // Observers hear of changes; they are not owned.
    void AddObserver(SceneObserver* o);
    void RemoveObserver(SceneObserver* o);
    // Tells the observers (used by nodes and undo records).
    void Broadcast(const std::function<void(SceneObserver&)>& call);

    // Tree surgery without undo records, for undo records and the loader.
    // Attach puts a detached node under parent (null: the root) at index
    // (-1: last) and gives it to this scene. Detach takes a node (with any
    // children) out of the tree, their dependents told of the deletion, and
    // hands it to the caller. RemoveNode does what a user deletion does (children to
    // the parent, out of the selection, Detach) and hands the node to the
    // caller. MoveNode puts a node of this scene under another parent,
    // keeping its local transform.
    void Attach(SceneNode* node, SceneNode* parent, int index);
    void Detach(SceneNode* node);
    void RemoveNode(SceneNode* node);
    void MoveNode(SceneNode* node, SceneNode* parent, int index);

    // Keeps the name index right when a node of this scene is renamed.
    void NameChanged(const std::string& before, const std::string& after);

private:
    friend void ReplaceScene(std::unique_ptr<Scene> s);
    // A node into (at index, -1 last; parent null the root) and out of its
    // parent's children, with no other bookkeeping.
    void Link(SceneNode* node, SceneNode* parent, int index);
    static void Unlink(SceneNode* node);
    void AddName(const std::string& name);
    void RemoveName(const std::string& name);

    // Declared before the root: the nodes go first (in the destructor's
    // body), then the materials they referred to.
    SceneMaterials materials;
    SceneNode* root;
    // How many nodes carry each name, and for each base the lowest number
    // that may be free, so that naming a new node does not walk the scene.
    std::unordered_map<std::string, int> names;
    std::unordered_map<std::string, int> lowestFree;
    std::vector<SceneNode*> selection;
    std::vector<SceneObserver*> observers;
    SceneTime time = 0;
    bool saveRequired = false;
};

// The current scene. ReplaceScene tells the observers SceneEnding, makes s
// current and destroys the previous one (after the undo history, which may
// hold its nodes, is cleared); the observers move over to the new scene and
// hear SceneReplaced.
Scene& TheScene();
void ReplaceScene(std::unique_ptr<Scene> s);

}  // namespace zhost
