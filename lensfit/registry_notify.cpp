// What the registry does when the host tells it that a referenced node was
// deleted, changed or renamed. References outlive the panel, so deletions
// are tracked (and recorded for undo) while the utility is closed too.
#include "lensfit/lensfit_utility.h"
#include "lensfit/undo_records.h"

RefResult LensfitUtility::NotifyRefChanged(Interval, RefTargetHandle hTarget, PartID&, RefMessage message) {
    int i = -1;
    for (int k = 0; k < pointNodes.Count(); ++k) {
        if (pointNodes[k] == hTarget) {
            i = k;
            break;
        }
    }
    if (i < 0) return REF_DONE;

    switch (message) {
        case NOTICE_TARGET_DELETED:
            if (theHold.Holding()) theHold.Put(new DeletePointRestore(*this, i));
            RemovePoint(i);
            if (i == currentIndex) {
                if (i == pointNodes.Count()) --currentIndex;
                MarkStale(PANEL_POINT | PANEL_POSITION);
            } else if (i < currentIndex) {
                // The same number now names the following point, whose fields
                // must be shown.
                MarkStale(PANEL_POINT | PANEL_POSITION);
            }
            MarkStale(PANEL_LIST);
            break;
        case NOTICE_CHANGED:
            if (i == currentIndex) MarkStale(PANEL_POSITION);
            break;
        case NOTICE_NODE_RENAMED:
            MarkStale(PANEL_LIST);
            break;
        default:
            break;
    }
    return REF_DONE;
}
