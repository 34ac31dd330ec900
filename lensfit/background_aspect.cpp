// The question the pick mode asks before it takes a click: a background
// image whose aspect does not follow the renderer's puts pixels elsewhere.
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/panel_controls.h"

int LensfitUtility::CheckBackgroundAspect() {
    if (!hostInterface) return 1;
    const char* name = hostInterface->GetBackgroundImageName();
    if (!name || name[0] == 0) return 1;
    if (hostInterface->GetBackgroundAspect() == BACKGROUND_FIT_OUTPUT) return 1;
    int answer = MessageBoxA(nullptr, LoadText(IDS_FIX_ASPECT), LoadCaption(IDS_WARNING_CAPTION), MB_YESNOCANCEL);
    if (answer == IDCANCEL) return 0;
    if (answer == IDYES) hostInterface->SetBackgroundAspect(BACKGROUND_FIT_OUTPUT);
    return 1;
}
