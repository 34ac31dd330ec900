// What the registry does when the host tells it that a referenced node was
// deleted, changed or renamed. References outlive the panel, so deletions
// are tracked (and recorded for undo) while the utility is closed too.
#include "lensfit/lensfit_utility.h"
#include "lensfit/undo_records.h"

ReferenceResult LensfitUtility::ReferenceChanged(Interval, TargetPointer hTarget, ChangedParts&,
                                                 ReferenceMessage message) {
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
            // The current point stays current. When it is the one deleted,
            // the previous point takes its place if it was the last one, and
            // otherwise there is none, as after a redone deletion.
            if (i == currentIndex) {
                currentIndex = i == pointNodes.Count() ? i - 1 : -1;
                MarkStale(PANEL_POINT | PANEL_POSITION | PANEL_ERROR);
            } else if (i < currentIndex) {
                --currentIndex;
            }
            MarkStale(PANEL_ERROR);
            MarkStale(PANEL_LIST);
            break;
        case NOTICE_CHANGED:
            if (i == currentIndex) MarkStale(PANEL_POSITION);
            // A moved point measures differently against the camera.
            MarkStale(PANEL_ERROR);
            break;
        case NOTICE_NODE_RENAMED:
            MarkStale(PANEL_LIST);
            break;
        default:
            break;
    }
    return REF_DONE;
}
