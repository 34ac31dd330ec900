// HostNode: a scene node. Nodes form a tree under the root; each holds one
// object reference, a transform, a name, selection and frozen state and a
// material slot. The host owns nodes; a plug-in holds references to them.
#pragma once

#include "host/object.h"

class HostNode : public ReferenceTarget {
public:
    SuperClassCode SuperClassID() override { return SUPER_NODE; }

    virtual const char* GetName() = 0;
    virtual void SetName(const char* s) = 0;

    virtual HostNode* GetParentNode() = 0;
    virtual int ChildCount() = 0;
    virtual HostNode* GetChildNode(int i) = 0;
    virtual BOOL IsRootNode() = 0;

    // The object the node holds, not evaluated.
    virtual Object* GetNodeObject() = 0;
    virtual void SetNodeObject(Object* o) = 0;
    virtual ObjectState EvaluateInWorld(SceneTime t) = 0;

    // Node and object transforms (the same here: nodes have no offset).
    virtual Matrix3 GetNodeTransform(SceneTime t, Interval* valid = nullptr) = 0;
    virtual void SetNodeTransform(SceneTime t, const Matrix3& tm) = 0;
    virtual Matrix3 GetObjectTransform(SceneTime t, Interval* valid = nullptr) = 0;

    virtual int Selected() = 0;
    virtual int IsFrozen() = 0;
    virtual void Freeze(int freeze) = 0;

    virtual Material* GetMaterial() = 0;
    virtual void SetMaterial(Material* m) = 0;

    // Asks the host to evaluate and draw the node anew at the next redraw.
    virtual void InvalidateRect(SceneTime t) = 0;
};
