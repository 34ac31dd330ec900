// Operations of the utility that are not written yet.
#include "lensfit/lensfit_utility.h"

void LensfitUtility::BeginEditParams(Interface*, IUtil*) {}
void LensfitUtility::EndEditParams(Interface*, IUtil*) {}
void LensfitUtility::SelectionSetChanged(Interface*, IUtil*) {}
RefResult LensfitUtility::NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) { return REF_SUCCEED; }
// The answer is the index of a selected point, or -1 for none. On -1 StartEditing falls back to
// index 0 if pointNodes is not empty, while SelectedNodesChanged looks for the earlier point again
// by its identifier.
int LensfitUtility::ScanScene() { return -1; }
uint32_t LensfitUtility::VisitNode(INode*) { return 0xFFFFFFFFu; }
// Zero stands for no identifier: SelectedNodesChanged searches the nodes only when the current
// point's id is not 0.
uint32_t LensfitUtility::ReadPointId(INode*) { return 0; }
void LensfitUtility::WritePointId(INode*, uint32_t) {}
int LensfitUtility::InsertNodeSlot(uint32_t) { return 0; }
// The panel code calls this once ScanScene's answer has settled currentIndex, and before
// RefreshPointNodes.
void LensfitUtility::AlignPoints() {}
int LensfitUtility::FindOrAddPoint(uint32_t) { return 0; }
Point3 LensfitUtility::PointWorldPosition(int) { return Point3(); }
void LensfitUtility::ClearReferences() {}
void LensfitUtility::ClearPoints() {}
void LensfitUtility::ResetSettings() {}
IOResult LensfitUtility::SavePoints(ISave*) { return IO_OK; }
IOResult LensfitUtility::LoadPoints(ILoad*) { return IO_OK; }
ControlPoint* LensfitUtility::PointAt(int) const { return nullptr; }
int LensfitUtility::IndexOfNode(INode*) const { return -1; }
void LensfitUtility::RemovePoint(int) {}
void LensfitUtility::MarkStale(uint32_t) {}
void LensfitUtility::RefreshPanel(uint32_t) {}
int LensfitUtility::TrackViewportSize() { return 0; }
IPoint2 LensfitUtility::ScreenToPixel(float, float) const { return IPoint2(); }
Point2 LensfitUtility::PixelToScreen(IPoint2) const { return Point2(); }
bool LensfitUtility::SpinnerToScreenX(int, float&) const { return false; }
bool LensfitUtility::SpinnerToScreenY(int, float&) const { return false; }
void LensfitUtility::SetX(int) {}
void LensfitUtility::SetY(int) {}
void LensfitUtility::SetActive(int) {}
void LensfitUtility::PreviewX(int) {}
void LensfitUtility::PreviewY(int) {}
// On false both panel callers set camera.valid to 0, and the button for modifying a camera is
// disabled.
bool LensfitUtility::LoadSelectedCamera() { return false; }
void LensfitUtility::RedrawViews() {}
void LensfitUtility::CreateCameraCommand() {}
void LensfitUtility::ModifyCameraCommand() {}
void LensfitUtility::ApplyToNewCamera() {}
void LensfitUtility::ApplyToSelectedCamera() {}
int LensfitUtility::CheckBackgroundAspect() { return 1; }
void LensfitUtility::RefreshPointNodes() {}
int LensfitUtility::RefreshPointNode(int) { return 0; }
INode* LensfitUtility::FindStartCameraNode() { return nullptr; }
void LensfitUtility::DrawPointOverlay(INode*, ViewExp*) {}
void LensfitUtility::ExtendPointBox(INode*, ViewExp*, Box3&) {}
int LensfitUtility::IsOffWindow(float, float) const { return 0; }
// Zero is FALSE, which tells the dialog manager that the message was not handled, so that it goes
// on with its default processing. For WM_INITDIALOG it also means that the system sets no default
// keyboard focus.
INT_PTR CALLBACK MainRollupProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
INT_PTR CALLBACK PointRollupProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
void ShowSolveError(int) {}
