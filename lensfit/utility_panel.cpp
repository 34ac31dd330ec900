// The utility's three editing operations: opening the panel (scan, align,
// both rollups), closing it, and following the scene selection while open.
#include <string>

#include "lensfit/assign_position_mode.h"
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"

namespace {

std::string TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

void LensfitUtility::StartEditing(Interface* ip, UtilityHost* iu) {
    hostInterface = ip;
    utilityPanel = iu;

    currentIndex = ScanScene();
    if (currentIndex == -1 && pointNodes.Count() > 0) currentIndex = 0;
    AlignPoints();
    TrackViewportSize();
    RefreshPointNodes();
    if (!LoadSelectedCamera()) camera.valid = 0;
    WatchSelectedCamera();

    // The titles are copied first: each rollup's initialisation loads texts
    // into the same buffer before a host may read the title.
    std::string pointTitle = TextOrEmpty(LoadText(IDS_CAMPOINT_INFO));
    pointRollup = ip->AddPanelPage(LensfitInstance(), MAKEINTRESOURCE(LENSFIT_POINT_ROLLUP), PointRollupProc,
                                   pointTitle.c_str(), 0, 0);
    xSpinner = SetupIntSpinner(pointRollup, IDC_X_SPIN, IDC_X_EDIT, PIXEL_SPIN_MIN, PIXEL_SPIN_MAX, 0);
    ySpinner = SetupIntSpinner(pointRollup, IDC_Y_SPIN, IDC_Y_EDIT, PIXEL_SPIN_MIN, PIXEL_SPIN_MAX, 0);
    assignButton = GetICustButton(GetDlgItem(pointRollup, IDC_ASSIGN_POSITION));
    if (assignButton) {
        assignButton->SetType(BUTTON_TOGGLE);
        assignButton->SetHighlightColour(ASSIGN_HIGHLIGHT);
    }

    std::string mainTitle = TextOrEmpty(LoadText(IDS_LENSFIT));
    mainRollup = ip->AddPanelPage(LensfitInstance(), MAKEINTRESOURCE(LENSFIT_MAIN_ROLLUP), MainRollupProc,
                                  mainTitle.c_str(), 0, 0);
    iterationsSpinner = SetupIntSpinner(mainRollup, IDC_ITERATIONS_SPIN, IDC_ITERATIONS_EDIT, ITERATIONS_MIN,
                                        ITERATIONS_MAX, settings.iterations);

    panelValid = 0;
    RefreshPanel(PANEL_ALL);
    EnableWindow(GetDlgItem(mainRollup, IDC_MODIFY_CAMERA), camera.valid ? TRUE : FALSE);
    ip->RedrawViewports(ip->GetTime(), VIEWS_REDRAW_ALL);
}

void LensfitUtility::FinishEditing(Interface* ip, UtilityHost*) {
    // One redraw without the markers, so that none is left in the views.
    if (optionFlags & OPTION_SHOW_MARKERS) {
        optionFlags &= ~OPTION_SHOW_MARKERS;
        RefreshPointNodes();
        RedrawViewports();
        optionFlags |= OPTION_SHOW_MARKERS;
    }
    // Leaving the pick mode releases the button, so it goes before the button.
    ip->RemoveCommandMode(&theAssignPositionMode);

    ReleaseICustButton(assignButton);
    ReleaseISpinner(ySpinner);
    ReleaseISpinner(xSpinner);
    ReleaseISpinner(iterationsSpinner);
    assignButton = nullptr;
    ySpinner = xSpinner = iterationsSpinner = nullptr;

    utilityPanel = nullptr;
    hostInterface = nullptr;
    cameraWatch.Watch(nullptr);

    ip->DeletePanelPage(mainRollup);
    ip->DeletePanelPage(pointRollup);
    mainRollup = pointRollup = nullptr;
}

void LensfitUtility::SelectedNodesChanged(Interface*, UtilityHost*) {
    // Without a selected point the current one stays current, found again by
    // its identifier: the scan may have put nodes back before it.
    const ControlPoint* was = CurrentPoint();
    uint32_t currentId = was ? was->pointId : 0;
    int i = ScanScene();
    if (i > -1) {
        currentIndex = i;
    } else if (currentId != 0) {
        currentIndex = -1;
        for (int k = 0; k < pointNodes.Count(); ++k)
            if (ReadPointId(pointNodes[k]) == currentId) currentIndex = k;
    }
    if (currentIndex >= pointNodes.Count()) currentIndex = pointNodes.Count() - 1;

    AlignPoints();
    MarkStale(PANEL_ALL);
    RefreshPointNodes();
    RedrawViewports();

    bool found = LoadSelectedCamera();
    if (!found) camera.valid = 0;
    WatchSelectedCamera();
    if (mainRollup) EnableWindow(GetDlgItem(mainRollup, IDC_MODIFY_CAMERA), found ? TRUE : FALSE);
}
