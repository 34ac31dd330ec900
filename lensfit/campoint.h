// CamPoint: the control point of the camera-matching utility, a helper
// object drawn as a marker at its origin with an optional axis tripod.
//
// The object has two plain parameters (tripod shown, axis length) and holds
// no references; it is the same at every time. Its 2D image position lives
// in the utility's registry, which finds CamPoints by class and references
// their nodes. The host owns each CamPoint and destroys it with DeleteThis.
//
// Class-wide state (defaults for new objects, the keyboard-entry point and
// the rollups' editing state) is shared by all CamPoints, unguarded: every
// operation runs on the host's user-interface thread.
#pragma once

#include <cstdint>

#include "host/zentrax.h"
#include "lensfit/class_ids.h"

class CamPointCreateCallBack;
class CamPointKeyboardHandler;

class CamPoint : public HelperObject, public IParamArray {
public:
    CamPoint();

    // Identity.
    void GetClassName(CStr& s) override;
    Class_ID ClassID() override;
    void DeleteThis() override { delete this; }
    const char* GetObjectName() override;
    void InitNodeName(CStr& s) override;

    // Rollups (campoint_rollups.cpp).
    void BeginEditParams(IObjParam* ip, DWORD flags, Animatable* prev) override;
    void EndEditParams(IObjParam* ip, DWORD flags, Animatable* next) override;

    // Scene file.
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;

    RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                               RefMessage message) override;
    RefTargetHandle Clone(RemapDir& remap) override;

    // Display, hit testing, snapping, boxes (campoint_display.cpp).
    int HitTest(TimeValue t, INode* inode, int type, int crossing, int flags, IPoint2* p, ViewExp* vpt) override;
    void SetExtendedDisplay(int flags) override;
    int Display(TimeValue t, INode* inode, ViewExp* vpt, int flags) override;
    void Snap(TimeValue t, INode* inode, SnapInfo* snap, IPoint2* p, ViewExp* vpt) override;
    void GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box) override;
    void GetLocalBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box) override;

    // Creation (campoint_create.cpp).
    CreateMouseCallBack* GetCreateMouseCallBack() override;

    // Evaluation and conversion.
    int DoOwnSelectHilite() override { return 1; }
    Interval ObjectValidity(TimeValue t) override;
    ObjectState Eval(TimeValue t) override;
    int CanConvertToType(Class_ID obtype) override;
    Object* ConvertToType(TimeValue t, Class_ID obtype) override;

    // IParamArray face: index 0 is the class-wide keyboard-entry point.
    BOOL SetValue(int i, TimeValue t, Point3& v) override;
    BOOL SetValue(int i, TimeValue t, int v) override;
    BOOL SetValue(int i, TimeValue t, float v) override;
    BOOL GetValue(int i, TimeValue t, Point3& v, Interval& ivalid) override;
    BOOL GetValue(int i, TimeValue t, int& v, Interval& ivalid) override;
    BOOL GetValue(int i, TimeValue t, float& v, Interval& ivalid) override;
    IParamBlock* GetParamBlock() override { return nullptr; }

    // Tells the dependents that a parameter changed and redraws the views.
    void NotifyParameterChange();

    // Back to the defaults of a new scene (the class descriptor's file reset).
    static void ResetClassDefaults();

    // Fields, in this order.
    int32_t snapSuspended = 0;  // nonzero while placed with the mouse
    int32_t showAxisTripod;     // 0 or 1
    float axisLength;           // tripod units (see campoint_display.cpp)
    uint32_t extendedDisplayFlags = 0;

    // Class-wide state.
    static int32_t defaultShowAxisTripod;
    static float defaultAxisLength;
    static Point3 keyboardEntryPoint;
    static HWND parametersRollup;
    static IObjParam* editInterface;
    static IParamMap* keyboardEntryMap;
    static CamPointKeyboardHandler keyboardEntryHandler;
    static CamPointCreateCallBack creationCallback;

private:
    // The tripod's parts, drawn in the current graphics window.
    void drawTripod(ViewExp* vpt, const Matrix3& tm, float length, int selected, int frozen);
    static void drawTripodArrow(ViewExp* vpt, const Point3& tip);
    static void drawTripodLabel(ViewExp* vpt, const char* text, const Point3& pos);
    static Box3 tripodBox(ViewExp* vpt, const Matrix3& tm, float length, int reset);
};

// Defaults of a new scene.
constexpr int32_t CAMPOINT_DEFAULT_SHOW_TRIPOD = 1;
constexpr float CAMPOINT_DEFAULT_AXIS_LENGTH = 20.0f;

// The parameters rollup's dialog procedure.
INT_PTR CALLBACK CamPointParametersProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
