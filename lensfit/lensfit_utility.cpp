// The utility object: construction, destruction and the reference-maker
// face over the registry's node array. The registry, panel, commands and
// overlay live in files of their own.
#include "lensfit/lensfit_utility.h"

#include "lensfit/utility_ids.h"

LensfitUtility theLensfitUtility;

LensfitUtility::LensfitUtility() : cameraWatch([this] { MarkStale(PANEL_ERROR); }) { ResetSettings(); }

LensfitUtility::~LensfitUtility() {
    ClearReferences();
    ClearPoints();
}

Class_ID LensfitUtility::ClassID() { return LENSFIT_UTILITY_CLASS_ID; }

int LensfitUtility::NumRefs() { return pointNodes.Count(); }

TargetPointer LensfitUtility::GetReference(int i) {
    if (i < 0 || i >= pointNodes.Count()) return nullptr;
    return pointNodes[i];
}

void LensfitUtility::SetReference(int i, TargetPointer rtarg) {
    if (i < 0 || i >= pointNodes.Count()) return;
    pointNodes[i] = static_cast<HostNode*>(rtarg);
}
