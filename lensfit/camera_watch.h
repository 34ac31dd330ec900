// CameraWatch: a reference to the node of the one selected camera, held
// while the utility is open, so that the utility hears when that camera is
// moved, its field of view changes (the node passes on its object's
// changes) or it is deleted, and shows its error figure again. The utility
// owns the watch; the host owns the node. User-interface thread only.
#pragma once

#include <functional>

#include "host/zentrax.h"

class CameraWatch : public ReferenceMaker {
public:
    // Called whenever the watched camera changes or goes away.
    explicit CameraWatch(std::function<void()> changed) : changed(std::move(changed)) {}
    ~CameraWatch() override { DeleteAllRefsFromMe(); }

    // Watches node (null: nothing).
    void Watch(HostNode* node);
    HostNode* Watched() const { return node; }

    SuperClassCode SuperClassID() override { return SUPER_UTILITY; }
    int NumRefs() override { return 1; }
    TargetPointer GetReference(int i) override { return i == 0 ? node : nullptr; }
    void SetReference(int i, TargetPointer target) override;
    ReferenceResult ReferenceChanged(Interval changeInt, TargetPointer target, ChangedParts& partID,
                                     ReferenceMessage message) override;
    void DeleteThis() override {}

private:
    std::function<void()> changed;
    HostNode* node = nullptr;
};
