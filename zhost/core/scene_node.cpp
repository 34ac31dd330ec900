// SceneNode: the host's concrete node.
#include "zhost/core/scene_node.h"

#include "zhost/core/material_records.h"
#include "zhost/core/node_records.h"
#include "zhost/core/scene.h"
#include "zhost/core/undo.h"

namespace zhost {

SceneNode::SceneNode() = default;

SceneNode::~SceneNode() {
    // Makers that kept a reference after the node left the scene.
    if (!Dependents().empty()) NotifyTargetDeleted();
    for (SceneNode* c : children) delete c;
    children.clear();
    Object* held = object;
    DeleteAllRefsFromMe();
    DeleteIfUnreferenced(held);
}

void SceneNode::Changed(ReferenceMessage message) {
    displayInvalid = true;
    if (scene) {
        scene->SetSaveRequired(true);
        scene->Broadcast([this](SceneObserver& o) { o.NodeChanged(this); });
    }
    NotifyDependents(ALL_TIME, PART_EVERY, message);
}

void SceneNode::SetName(const char* s) {
    std::string next = s ? s : "";
    if (next == name) return;
    if (theHold.Holding()) theHold.Put(new RenameRestore(this, name, next));
    if (scene) scene->NameChanged(name, next);
    name = next;
    Changed(NOTICE_NODE_RENAMED);
}

HostNode* SceneNode::GetChildNode(int i) {
    if (i < 0 || i >= int(children.size())) return nullptr;
    return children[size_t(i)];
}

int SceneNode::IndexInParent() const {
    if (!parent) return -1;
    // From the end: a node just created or merged is the last child, and
    // its undo record asks for its place, which then costs nothing however
    // many siblings it has.
    for (size_t i = parent->children.size(); i-- > 0;) {
        if (parent->children[i] == this) return int(i);
    }
    return -1;
}

namespace {

// Keeps a target referenced while it lives, so that nothing deletes it as
// unreferenced meanwhile.
class KeepReferenced : public ReferenceMaker {
public:
    explicit KeepReferenced(ReferenceTarget* t) { MakeRefByID(ALL_TIME, 0, t); }
    SuperClassCode SuperClassID() override { return 0; }
    int NumRefs() override { return 1; }
    TargetPointer GetReference(int) override { return held; }
    void SetReference(int, TargetPointer t) override { held = t; }
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }

private:
    TargetPointer held = nullptr;
};

}  // namespace

void SceneNode::SetNodeObject(Object* o) {
    Object* old = object;
    if (o == old) return;
    bool holding = theHold.Holding();
    bool lasting = !holding && !TheUndo().Restoring();
    if (lasting) {
        // The change cannot be undone, and earlier steps may refer to the old
        // object, which goes now: they go first. Dropped records delete the
        // objects no one holds, so the node still holds the old one and the
        // new one is held meanwhile.
        KeepReferenced keep(o);
        TheUndo().ClearHistory();
    }
    if (holding) theHold.Put(new ObjectRefRestore(this, old, o));
    MakeRefByID(ALL_TIME, 0, o);
    // The record keeps the old object for undo; otherwise it goes now.
    if (lasting) DeleteIfUnreferenced(old);
    Changed(NOTICE_CHANGED);
}

ObjectState SceneNode::EvaluateInWorld(SceneTime t) {
    if (!object) return ObjectState();
    return object->Eval(t);
}

Matrix3 SceneNode::GetNodeTransform(SceneTime t, Interval* valid) {
    if (valid) *valid = ALL_TIME;
    if (!parent || parent->isRoot) return localTM;
    return localTM * parent->GetNodeTransform(t);
}

void SceneNode::SetNodeTransform(SceneTime t, const Matrix3& tm) {
    if (isRoot) return;
    Matrix3 local = tm;
    if (parent && !parent->isRoot) local = tm * Inverse(parent->GetNodeTransform(t));
    if (theHold.Holding()) theHold.Put(new TransformRestore(this, localTM, local));
    SetLocalTM(local);
}

void SceneNode::SetLocalTM(const Matrix3& tm) {
    localTM = tm;
    Changed(NOTICE_CHANGED);
    // Children move with their parent.
    std::vector<SceneNode*> below = children;
    while (!below.empty()) {
        SceneNode* n = below.back();
        below.pop_back();
        n->Changed(NOTICE_CHANGED);
        below.insert(below.end(), n->children.begin(), n->children.end());
    }
}

void SceneNode::Freeze(int freeze) {
    bool next = freeze != 0;
    if (bool(frozen) == next) return;
    if (theHold.Holding()) theHold.Put(new FreezeRestore(this, frozen != 0));
    frozen = next;
    Changed(NOTICE_CHANGED);
}

void SceneNode::SetMaterial(Material* m) {
    if (m == material) return;
    if (theHold.Holding()) theHold.Put(new NodeMaterialRestore(this, material, m));
    MakeRefByID(ALL_TIME, 1, m);
    Changed(NOTICE_CHANGED);
}

void SceneNode::InvalidateRect(SceneTime) {
    displayInvalid = true;
    if (scene) scene->Broadcast([this](SceneObserver& o) { o.NodeChanged(this); });
}

TargetPointer SceneNode::GetReference(int i) {
    if (i == 0) return object;
    if (i == 1) return material;
    return nullptr;
}

void SceneNode::SetReference(int i, TargetPointer rtarg) {
    if (i == 0) object = dynamic_cast<Object*>(rtarg);
    if (i == 1) material = dynamic_cast<Material*>(rtarg);
}

ReferenceResult SceneNode::ReferenceChanged(Interval, TargetPointer hTarget, ChangedParts&, ReferenceMessage message) {
    if (hTarget == nullptr || (hTarget != object && hTarget != material)) return REF_DONE;
    if (message == NOTICE_TARGET_DELETED) {
        if (hTarget == object) object = nullptr;
        if (hTarget == material) material = nullptr;
    } else if (message == NOTICE_CHANGED) {
        // What a material shows is saved with the node that carries it.
        if (hTarget == material && scene) scene->SetSaveRequired(true);
        // The object's own change reaches this node's dependents through the
        // notification's propagation; the viewports redraw the node.
        displayInvalid = true;
        if (scene) scene->Broadcast([this](SceneObserver& o) { o.NodeChanged(this); });
    }
    return REF_DONE;
}

}  // namespace zhost
