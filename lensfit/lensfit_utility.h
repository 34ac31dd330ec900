// LensfitUtility: the camera-match utility. One static object lives as long
// as the library; the host opens it in the utility panel.
//
// It holds three groups of state: the control-point registry (scene nodes of
// the CamPoints and one ControlPoint entry per node, with the settings that
// are saved with the scene), the panel (rollups, custom controls, what part
// of them is up to date, the active viewport's size) and the camera under
// solution. The registry owns its entries; the host owns the nodes, which the
// utility only references. Everything runs on the host's user-interface
// thread.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "host/zentrax.h"
#include "lensfit/camera_watch.h"
#include "lensfit/solver/control_point.h"
#include "lensfit/solver/radial_distortion.h"
#include "lensfit/solver/solve_settings.h"
#include "lensfit/solver/solver_camera.h"

// Bits of optionFlags. The solve's on/off options share the saved flag word
// with it, at the bits kSettingsSwitches gives them; they live in settings.
constexpr uint32_t OPTION_SHOW_MARKERS = 0x2;  // draw the screen-position overlay

// Parts of the panel; a clear bit in panelValid means the part is rebuilt at
// the next paint of its rollup.
constexpr uint32_t PANEL_LIST = 0x01;      // point list and "Assign Position"
constexpr uint32_t PANEL_POINT = 0x02;     // X and Y spinners and "Use This Point"
constexpr uint32_t PANEL_ERROR = 0x04;     // error text and "Modify Camera"
constexpr uint32_t PANEL_SETTINGS = 0x08;  // "Freeze FOV" and Iterations
constexpr uint32_t PANEL_POSITION = 0x10;  // the "At:" text
constexpr uint32_t PANEL_ALL = 0x1F;

class LensfitUtility : public UtilityPlugin, public ReferenceMaker {
public:
    LensfitUtility();
    ~LensfitUtility() override;

    // Utility face; the object face's editing calls stay visible beside it.
    using ReferenceMaker::FinishEditing;
    using ReferenceMaker::StartEditing;
    void StartEditing(Interface* ip, UtilityHost* iu) override;
    void FinishEditing(Interface* ip, UtilityHost* iu) override;
    void SelectedNodesChanged(Interface* ip, UtilityHost* iu) override;
    void DeleteThis() override {}

    // Reference-maker face: reference i is pointNodes[i].
    SuperClassCode SuperClassID() override { return SUPER_UTILITY; }
    Class_ID ClassID() override;
    int NumRefs() override;
    TargetPointer GetReference(int i) override;
    void SetReference(int i, TargetPointer rtarg) override;
    ReferenceResult ReferenceChanged(Interval changeInt, TargetPointer hTarget, ChangedParts& partID,
                                     ReferenceMessage message) override;

    // Registry.
    // What one scan has met so far: the tags already given to a node.
    struct ScanState {
        std::unordered_set<uint32_t> seen;
    };
    int ScanScene();
    int64_t VisitNode(HostNode* node);  // a pointId, or -1 for none
    int64_t VisitNode(HostNode* node, ScanState& scan);
    uint32_t FreshPointId(ScanState& scan);
    // References every tagged control point under root, tagging none: what a
    // load does, so that a point deleted before the first scan is noticed
    // and its deletion undoes with the point's image position.
    void ReferenceTaggedPoints(HostNode* root);
    static uint32_t ReadPointId(HostNode* node);
    static void WritePointId(HostNode* node, uint32_t id);
    int InsertNodeSlot(uint32_t id);
    void AlignPoints();
    int FindOrAddPoint(uint32_t id);
    Point3 PointWorldPosition(int i);
    void ClearReferences();
    void ClearPoints();
    void ResetSettings();
    // The flag word as saved: optionFlags with the settings' switches.
    uint32_t SavedFlags() const;
    IOResult SavePoints(ISave* isave);
    IOResult LoadPoints(ILoad* iload);
    // The entry at i, or null when i is out of range or the slot is empty.
    ControlPoint* PointAt(int i) const;
    // The entry at i only when node i is present and carries its pointId:
    // what the overlay and the solver read, so that an entry whose node is
    // gone (between the undo of a deletion and the next alignment) is
    // never paired with another point's node.
    ControlPoint* PairedPoint(int i) const;
    // The current entry, or null.
    ControlPoint* CurrentPoint() const { return PointAt(currentIndex); }
    // Index of the entry whose scene node is node, or -1.
    int IndexOfNode(HostNode* node) const;
    // Removes entry i (destroying it) and slot i of pointNodes when it exists.
    void RemovePoint(int i);

    // Panel.
    void MarkStale(uint32_t bits);
    void RefreshPanel(uint32_t bits);
    int TrackViewportSize();
    IPoint2 ScreenToPixel(float screenX, float screenY) const;
    Point2 PixelToScreen(IPoint2 pixel) const;
    // A spinner value on each axis in screen units; false (nothing to store)
    // while no viewport width is known.
    bool SpinnerToScreenX(int v, float& out) const;
    bool SpinnerToScreenY(int v, float& out) const;
    // Changes of the current point from the point rollup and the pick mode.
    void SetX(int v);
    void SetY(int v);
    void SetActive(int checked);
    void PreviewX(int v);
    void PreviewY(int v);
    // Reloads the selected camera for the error display; answers whether one
    // was found.
    bool LoadSelectedCamera();
    // Watches the one selected camera (none while closed), so that its
    // error figure is shown again when it moves or its fov changes.
    void WatchSelectedCamera();
    // Shows the error figure of the selected camera over the used points in
    // pixels, or "---" when there is nothing to measure; with it the worst
    // and a misplaced point, the spreads of the field of view and the eye,
    // and the current point's error.
    void ShowCameraError();
    // The one selected camera as the solver sees it, for the residual
    // lines; false without one.
    bool SelectedCameraNow(SolverCamera& out);
    void RedrawViewports();
    // "Lens Distortion": the lens fitted to the solved camera, then, inside
    // the command's undo step, the photograph and the points straightened
    // for it and the camera made the lens fit's; the figures shown.
    void FitLens();
    void StraightenForLens();
    void ShowLensFit();

    // Camera commands.
    void CreateCameraCommand();
    void ModifyCameraCommand();
    void ApplyToNewCamera();
    void ApplyToSelectedCamera();
    int CheckBackgroundAspect();
    void RefreshPointNodes();
    int RefreshPointNode(int i);
    // The one selected camera node, or null.
    HostNode* FindStartCameraNode();

    // Screen-position overlay, called by CamPoint's display and world box.
    void DrawPointOverlay(HostNode* node, ViewportView* vpt);
    void ExtendPointBox(HostNode* node, ViewportView* vpt, Box3& box);
    int IsOffWindow(float x, float y) const;
    void DrawResidual(int i, const ControlPoint& p, float px, float py, DrawingSurface* gw);

    // Fields, in this order; the first three are saved as one block (the
    // settings' switches as bits of the saved flag word).
    uint32_t nextPointId = 1;
    SolveSettings settings;
    uint32_t optionFlags = OPTION_SHOW_MARKERS;  // never holds a switch's bit
    uint32_t panelValid = 0;
    Interface* hostInterface = nullptr;
    UtilityHost* utilityPanel = nullptr;
    HWND mainRollup = nullptr;
    HWND pointRollup = nullptr;
    ISpinnerControl* iterationsSpinner = nullptr;
    ISpinnerControl* xSpinner = nullptr;
    ISpinnerControl* ySpinner = nullptr;
    ICustButton* assignButton = nullptr;
    Tab<HostNode*> pointNodes;  // sorted by the nodes' pointIds
    Tab<ControlPoint*> points;  // owned; entry i pairs with pointNodes[i]
    // The camera under solution; the solver takes it as one group.
    SolverCamera camera;
    int32_t currentIndex = -1;
    int32_t viewWidth = 0;
    int32_t viewHeight = 0;
    int32_t halfWidth = 0;
    int32_t halfHeight = 0;
    CameraWatch cameraWatch;
    // The lens of the last camera command with "Lens Distortion" on.
    LensFit lensFit;
    // The residual lines are drawn ten times their length: a view setting,
    // neither saved nor undone.
    bool magnifyResiduals = false;
    // Where IndexOfNode last found a node: a guess for the next one.
    mutable int lastFoundIndex = -1;
};

// The one utility object of the library.
extern LensfitUtility theLensfitUtility;

// Dialog procedures of the two rollups.
INT_PTR CALLBACK MainRollupProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PointRollupProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Shows the message for a failed solve (no message for success or an
// unknown code).
void ShowSolveError(int result);
