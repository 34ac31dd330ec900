// SceneNode: the host's concrete HostNode. A node holds a local transform
// relative to its parent (so children follow their parent), a name, its
// object through reference 0, its material through reference 1, selected and
// frozen flags and a display-invalid flag that the viewports clear when they
// redraw it.
//
// Changes tell the node's dependents: NOTICE_CHANGED when its transform,
// object or material changes (also when its object or material says it
// changed), and NOTICE_NODE_RENAMED when it is renamed. Changes made while
// theHold is holding are recorded for undo.
//
// Ownership: the node owns its object while it is the object's only
// dependent; its material belongs to the scene (scene_materials.h), never to
// the node.
#pragma once

#include <string>
#include <vector>

#include "host/inode.h"

namespace zhost {

class Scene;

class SceneNode : public HostNode {
public:
    SceneNode();
    ~SceneNode() override;  // drops its object (deleted when no one else holds it)

    // HostNode.
    void GetClassName(CStr& s) override { s = "Node"; }
    Class_ID ClassID() override { return Class_ID(1, 0); }
    const char* GetName() override { return name.c_str(); }
    void SetName(const char* s) override;
    HostNode* GetParentNode() override { return parent; }
    int ChildCount() override { return int(children.size()); }
    HostNode* GetChildNode(int i) override;
    BOOL IsRootNode() override { return isRoot; }
    Object* GetNodeObject() override { return object; }
    void SetNodeObject(Object* o) override;
    ObjectState EvaluateInWorld(SceneTime t) override;
    Matrix3 GetNodeTransform(SceneTime t, Interval* valid = nullptr) override;
    void SetNodeTransform(SceneTime t, const Matrix3& tm) override;
    Matrix3 GetObjectTransform(SceneTime t, Interval* valid = nullptr) override { return GetNodeTransform(t, valid); }
    int Selected() override { return selected; }
    int IsFrozen() override { return frozen; }
    void Freeze(int freeze) override;
    Material* GetMaterial() override { return material; }
    void SetMaterial(Material* m) override;
    void InvalidateRect(SceneTime t) override;

    // ReferenceMaker: reference 0 is the object, 1 the material.
    int NumRefs() override { return 2; }
    TargetPointer GetReference(int i) override;
    void SetReference(int i, TargetPointer rtarg) override;
    ReferenceResult ReferenceChanged(Interval changeInt, TargetPointer hTarget, ChangedParts& partID,
                                     ReferenceMessage message) override;

    // Host side.
    SceneNode* Parent() const { return parent; }
    const std::vector<SceneNode*>& Children() const { return children; }
    int IndexInParent() const;
    Scene* OwnerScene() const { return scene; }
    const std::string& Name() const { return name; }
    Matrix3 LocalTM() const { return localTM; }
    // Sets the local transform without undo record or notification checks
    // (for undo records and the loader); dependents are still told.
    void SetLocalTM(const Matrix3& tm);
    // For a node not yet in a scene (the loader); renames go through SetName.
    void SetNameQuietly(const std::string& s) { name = s; }
    void SetFrozenQuietly(bool f) { frozen = f; }
    // Display state: set by InvalidateRect and changes, cleared by a redraw.
    bool DisplayInvalid() const { return displayInvalid; }
    void ValidateDisplay() { displayInvalid = false; }

private:
    friend class Scene;
    void Changed(ReferenceMessage message);

    Scene* scene = nullptr;  // null while detached
    SceneNode* parent = nullptr;
    std::vector<SceneNode*> children;
    std::string name;
    Object* object = nullptr;
    Matrix3 localTM;
    Material* material = nullptr;
    bool isRoot = false;
    int selected = 0;
    int frozen = 0;
    bool displayInvalid = true;
};

}  // namespace zhost
