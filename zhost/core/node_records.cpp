// Undo records of the host's own scene changes.
#include "zhost/core/node_records.h"

namespace zhost {

// Accepts null. An object that still has dependents is left alone.
void DeleteIfUnreferenced(Object* obj) {
    if (obj && obj->Dependents().empty()) obj->DeleteThis();
}

// Reads the node's place in the tree, so the node must already be attached.
CreateNodeRestore::CreateNodeRestore(Scene* scene, SceneNode* node)
    : scene(scene), node(node), parent(node->Parent()), index(node->IndexInParent()) {}

CreateNodeRestore::~CreateNodeRestore() {
    if (owns) delete node;
}

void CreateNodeRestore::Restore(int) {
    // The owns flag tells which side of the change the record is on, so a repeated undo does
    // nothing.
    if (owns) return;
    scene->Detach(node);
    owns = true;
}

void CreateNodeRestore::Redo() {
    if (!owns) return;
    scene->Attach(node, parent, index);
    owns = false;
}

DeleteNodeRestore::DeleteNodeRestore(Scene* scene, SceneNode* node)
    : scene(scene), node(node), parent(node->Parent()), index(node->IndexInParent()), selection(scene->Selection()) {
    // Their matrices are kept as well, so that undo can set them again after moving the children
    // back.
    for (SceneNode* c : node->Children()) children.push_back(Child{c, c->LocalTM()});
}

DeleteNodeRestore::~DeleteNodeRestore() {
    if (owns) delete node;
}

void DeleteNodeRestore::Restore(int) {
    if (!owns) return;
    scene->Attach(node, parent, index);
    owns = false;
    // The node must be back in the tree before it can take its children. Each matrix is set after
    // the move, so the saved one is what remains.
    for (const Child& c : children) {
        scene->MoveNode(c.node, node, -1);
        c.node->SetLocalTM(c.localTM);
    }
    // Comes last, when the deleted node is in the tree again and can be selected.
    scene->SetSelection(selection);
}

void DeleteNodeRestore::Redo() {
    if (owns) return;
    scene->RemoveNode(node);
    owns = true;
}

void RenameRestore::Restore(int) { node->SetName(before.c_str()); }
void RenameRestore::Redo() { node->SetName(after.c_str()); }

void FreezeRestore::Restore(int) { node->Freeze(before); }
// Only the old state is kept, since the new one is its opposite.
void FreezeRestore::Redo() { node->Freeze(!before); }

ObjectRefRestore::~ObjectRefRestore() {
    // When both are the same object it is tested once, as a second test could touch an object just
    // deleted.
    if (before != after) DeleteIfUnreferenced(before);
    DeleteIfUnreferenced(after);
}

}  // namespace zhost
