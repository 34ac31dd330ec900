// Undo records of the host's own scene changes. Each is put into the open
// step by the operation it undoes (see scene.h); none is made while undoing.
//
// Ownership: a record that took a node out of the tree (a deletion, or the
// undo of a creation) owns it until it puts it back; dropping the record then
// destroys the node. Object records delete an object that no node holds when
// they are dropped.
#pragma once

#include <string>
#include <vector>

#include "host/hold.h"
#include "zhost/core/scene.h"

namespace zhost {

class CreateNodeRestore : public RestoreObj {
public:
    CreateNodeRestore(Scene* scene, SceneNode* node);
    ~CreateNodeRestore() override;
    void Restore(int isUndo) override;
    void Redo() override;
    CStr Description() override { return CStr("Create Node"); }

private:
    Scene* scene;
    SceneNode* node;
    SceneNode* parent;
    int index;
    bool owns = false;
};

class DeleteNodeRestore : public RestoreObj {
public:
    // Made before the deletion: remembers where the node and its children
    // stand and what was selected.
    DeleteNodeRestore(Scene* scene, SceneNode* node);
    ~DeleteNodeRestore() override;
    void Restore(int isUndo) override;
    void Redo() override;
    CStr Description() override { return CStr("Delete Node"); }
    void TookNode() { owns = true; }

private:
    struct Child {
        SceneNode* node;
        Matrix3 localTM;
    };
    Scene* scene;
    SceneNode* node;
    SceneNode* parent;
    int index;
    std::vector<Child> children;
    std::vector<SceneNode*> selection;
    bool owns = false;
};

class TransformRestore : public RestoreObj {
public:
    TransformRestore(SceneNode* node, const Matrix3& before, const Matrix3& after)
        : node(node), before(before), after(after) {}
    void Restore(int) override { node->SetLocalTM(before); }
    void Redo() override { node->SetLocalTM(after); }
    CStr Description() override { return CStr("Transform"); }

private:
    SceneNode* node;
    Matrix3 before, after;
};

class SelectionRestore : public RestoreObj {
public:
    SelectionRestore(Scene* scene, std::vector<SceneNode*> before, std::vector<SceneNode*> after)
        : scene(scene), before(std::move(before)), after(std::move(after)) {}
    void Restore(int) override { scene->SetSelection(before); }
    void Redo() override { scene->SetSelection(after); }
    CStr Description() override { return CStr("Select"); }

private:
    Scene* scene;
    std::vector<SceneNode*> before, after;
};

class RenameRestore : public RestoreObj {
public:
    RenameRestore(SceneNode* node, std::string before, std::string after)
        : node(node), before(std::move(before)), after(std::move(after)) {}
    void Restore(int) override;
    void Redo() override;
    CStr Description() override { return CStr("Rename"); }

private:
    SceneNode* node;
    std::string before, after;
};

class FreezeRestore : public RestoreObj {
public:
    FreezeRestore(SceneNode* node, bool before) : node(node), before(before) {}
    void Restore(int) override;
    void Redo() override;
    CStr Description() override { return CStr("Freeze"); }

private:
    SceneNode* node;
    bool before;
};

class ObjectRefRestore : public RestoreObj {
public:
    ObjectRefRestore(SceneNode* node, Object* before, Object* after) : node(node), before(before), after(after) {}
    ~ObjectRefRestore() override;
    void Restore(int) override { node->SetNodeObject(before); }
    void Redo() override { node->SetNodeObject(after); }
    CStr Description() override { return CStr("Object"); }

private:
    SceneNode* node;
    Object* before;
    Object* after;
};

// Deletes obj (through DeleteThis) when nothing references it any more.
void DeleteIfUnreferenced(Object* obj);

}  // namespace zhost
