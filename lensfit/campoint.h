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
    void MakeUniqueNodeName(CStr& s) override;

    // Rollups (campoint_rollups.cpp).
    void StartEditing(EditInterface* ip, DWORD flags, Animatable* prev) override;
    void FinishEditing(EditInterface* ip, DWORD flags, Animatable* next) override;

    // Scene file.
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;

    ReferenceResult ReferenceChanged(Interval changeInt, TargetPointer hTarget, ChangedParts& partID,
                                     ReferenceMessage message) override;
    TargetPointer Clone(ReferenceRemap& remap) override;

    // Display, hit testing, snapping, boxes (campoint_display.cpp).
    int HitTest(SceneTime t, HostNode* inode, int type, int crossing, int flags, IPoint2* p,
                ViewportView* vpt) override;
    void SetExtendedDisplay(int flags) override;
    int Display(SceneTime t, HostNode* inode, ViewportView* vpt, int flags) override;
    void Snap(SceneTime t, HostNode* inode, SnapRequest* snap, IPoint2* p, ViewportView* vpt) override;
    void GetWorldBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) override;
    void GetLocalBounds(SceneTime t, HostNode* inode, ViewportView* vpt, Box3& box) override;

    // Creation (campoint_create.cpp).
    CreationMouseHandler* GetCreationMouseHandler() override;

    // Evaluation and conversion.
    int DrawsOwnSelection() override { return 1; }
    Interval GetValidity(SceneTime t) override;
    ObjectState Eval(SceneTime t) override;
    int CanConvertToType(Class_ID obtype) override;
    Object* ConvertToType(SceneTime t, Class_ID obtype) override;

    // IParamArray face: index 0 is the class-wide keyboard-entry point.
    BOOL SetValue(int i, SceneTime t, Point3& v) override;
    BOOL SetValue(int i, SceneTime t, int v) override;
    BOOL SetValue(int i, SceneTime t, float v) override;
    BOOL GetValue(int i, SceneTime t, Point3& v, Interval& ivalid) override;
    BOOL GetValue(int i, SceneTime t, int& v, Interval& ivalid) override;
    BOOL GetValue(int i, SceneTime t, float& v, Interval& ivalid) override;
    ParameterBlock* GetParameterBlock() override { return nullptr; }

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
    static EditInterface* editInterface;
    static IParamMap* keyboardEntryMap;
    static CamPointKeyboardHandler keyboardEntryHandler;
    static CamPointCreateCallBack creationCallback;

private:
    // The tripod's parts, drawn in the current graphics window.
    void drawTripod(ViewportView* vpt, const Matrix3& tm, float length, int selected, int frozen);
    static void drawTripodArrow(ViewportView* vpt, const Point3& tip);
    static void drawTripodLabel(ViewportView* vpt, const char* text, const Point3& pos);
    static Box3 tripodBox(ViewportView* vpt, const Matrix3& tm, float length, int reset);
};

// Defaults of a new scene.
constexpr int32_t CAMPOINT_DEFAULT_SHOW_TRIPOD = 1;
constexpr float CAMPOINT_DEFAULT_AXIS_LENGTH = 20.0f;

// The parameters rollup's dialog procedure.
INT_PTR CALLBACK CamPointParametersProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
