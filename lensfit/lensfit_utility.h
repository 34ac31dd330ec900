// LensfitUtility: the camera-match utility. One static object lives as long
// as the library; the host opens it in the utility panel.
//
// This first version declares what the library entry, the class descriptors
// and CamPoint call on it; the registry, panel, camera commands and overlay
// fill it in.
#pragma once

#include "host/zentrax.h"

class LensfitUtility : public UtilityObj, public ReferenceMaker {
public:
    LensfitUtility();
    ~LensfitUtility() override;

    // Utility face.
    void BeginEditParams(Interface* ip, IUtil* iu) override;
    void EndEditParams(Interface* ip, IUtil* iu) override;
    void SelectionSetChanged(Interface* ip, IUtil* iu) override;
    void DeleteThis() override {}

    // Reference-maker face.
    SClass_ID SuperClassID() override { return UTILITY_CLASS_ID; }
    Class_ID ClassID() override;
    int NumRefs() override;
    RefTargetHandle GetReference(int i) override;
    void SetReference(int i, RefTargetHandle rtarg) override;
    RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                               RefMessage message) override;

    // Registry.
    void ClearReferences();
    void ClearPoints();
    void ResetSettings();
    IOResult SavePoints(ISave* isave);
    IOResult LoadPoints(ILoad* iload);

    // Screen-position overlay, called by CamPoint's display and world box.
    void DrawPointOverlay(INode* node, ViewExp* vpt);
    void ExtendPointBox(INode* node, ViewExp* vpt, Box3& box);
};

// The one utility object of the library.
extern LensfitUtility theLensfitUtility;
