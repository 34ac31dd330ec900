// Scene objects: BaseObject (display, hit testing, snapping, bounding boxes,
// creation), Object (evaluation and conversion) and the helper-object base.
// An ObjectState is what a node's object evaluates to at a time.
#pragma once

#include "host/ref.h"

struct SnapRequest;
class Object;

class ObjectState {
public:
    Object* obj = nullptr;
    ObjectState() = default;
    explicit ObjectState(Object* o) : obj(o) {}
};

// Flags of BaseObject::Display.
constexpr int DISPLAY_DAMAGED_AREA = 1 << 0;
// Extended display flag: the object's box is its node's position alone.
constexpr int DISPLAY_FOR_ZOOM_TO_FIT = 0x20;

class BaseObject : public ReferenceTarget {
public:
    // Drawing and picking in a viewport; the answers are the host's codes.
    virtual int Display(SceneTime t, HostNode* inode, ViewportView* vpt, int flags) {
        (void)t;
        (void)inode;
        (void)vpt;
        (void)flags;
        return 0;
    }
    // Nonzero when the object is hit by the region around p.
    virtual int HitTest(SceneTime t, HostNode* inode, int type, int crossing, int flags, IPoint2* p,
                        ViewportView* vpt) {
        (void)t;
        (void)inode;
        (void)type;
        (void)crossing;
        (void)flags;
        (void)p;
        (void)vpt;
        return 0;
    }
    // Offers snap candidates by updating the snap record.
    virtual void Snap(SceneTime t, HostNode* inode, SnapRequest* snap, IPoint2* p, ViewportView* vpt) {
        (void)t;
        (void)inode;
        (void)snap;
        (void)p;
        (void)vpt;
    }
    virtual void GetWorldBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) {
        (void)t;
        (void)inode;
        (void)vpt;
        box.Init();
    }
    virtual void GetLocalBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) {
        (void)t;
        (void)inode;
        (void)vpt;
        box.Init();
    }
    virtual void SetExtendedDisplay(int flags) { (void)flags; }
    // The callback that places a new object with the mouse, or null.
    virtual CreationMouseHandler* GetCreationMouseHandler() { return nullptr; }
    virtual const char* GetObjectName() { return "Object"; }
    // The default name for a new node that holds this object.
    virtual void MakeUniqueNodeName(CStr& s) { s = GetObjectName(); }
};

class Object : public BaseObject {
public:
    virtual ObjectState Eval(SceneTime t) {
        (void)t;
        return ObjectState(this);
    }
    virtual Interval GetValidity(SceneTime t) {
        (void)t;
        return ALL_TIME;
    }
    virtual int CanConvertToType(Class_ID obtype) {
        (void)obtype;
        return 0;
    }
    virtual Object* ConvertToType(SceneTime t, Class_ID obtype) {
        (void)t;
        (void)obtype;
        return nullptr;
    }
    virtual int IsRenderable() = 0;
    virtual BOOL UsesWireColour() { return TRUE; }
    // Nonzero when the object draws its own selection highlight.
    virtual int DrawsOwnSelection() { return 0; }
};

class HelperObject : public Object {
public:
    SuperClassCode SuperClassID() override { return SUPER_HELPER; }
    int IsRenderable() override { return 0; }
    BOOL UsesWireColour() override { return FALSE; }
};

class GeometryObject : public Object {
public:
    SuperClassCode SuperClassID() override { return SUPER_GEOMETRY; }
    int IsRenderable() override { return 1; }
};

// The host's cameras: the field of view is across the image width, in radians.
class CameraObject : public Object {
public:
    SuperClassCode SuperClassID() override { return SUPER_CAMERA; }
    int IsRenderable() override { return 0; }
    virtual void SetFieldOfView(SceneTime t, float fov) = 0;
    virtual float GetFieldOfView(SceneTime t, Interval& valid) = 0;
    float GetFieldOfView(SceneTime t) {
        Interval v;
        return GetFieldOfView(t, v);
    }
    // A display option of the host's cameras (the cone); it may do nothing.
    virtual void SetConeShown(int state) = 0;
    virtual int GetConeShown() = 0;
};

class LightObject : public Object {
public:
    SuperClassCode SuperClassID() override { return SUPER_LIGHT; }
    int IsRenderable() override { return 0; }
};
