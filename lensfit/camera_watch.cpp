/*
 * Holds one reference to a node and passes that node's change and deletion notices to the
 * callback.
 */
#include "lensfit/camera_watch.h"

void CameraWatch::Watch(HostNode* target) {
    if (target == node) return;
    MakeRefByID(ALL_TIME, 0, target);
}

void CameraWatch::SetReference(int i, TargetPointer target) {
    if (i == 0) node = static_cast<HostNode*>(target);
}

ReferenceResult CameraWatch::ReferenceChanged(Interval, TargetPointer target, ChangedParts&, ReferenceMessage message) {
    if (target != node) return REF_DONE;
    // Cleared before the callback runs, so Watched() already gives null there.
    if (message == NOTICE_TARGET_DELETED) node = nullptr;
    if (message == NOTICE_CHANGED || message == NOTICE_TARGET_DELETED) changed();
    return REF_DONE;
}
