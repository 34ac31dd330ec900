// References: a ReferenceMaker holds numbered references to
// ReferenceTargets; each target knows its dependents and tells them of
// changes (NotifyDependents) and of its deletion (NOTICE_TARGET_DELETED).
//
// Making a reference goes through the host (MakeRefByID), which records the
// dependency and then calls the maker's SetReference to fill the slot.
#pragma once

#include <vector>

#include "host/animatable.h"

class ReferenceRemap {
public:
    virtual ~ReferenceRemap() = default;
};

class ReferenceMaker : public Animatable {
public:
    ~ReferenceMaker() override;

    virtual int NumRefs() { return 0; }
    virtual TargetPointer GetReference(int i) {
        (void)i;
        return nullptr;
    }
    virtual void SetReference(int i, TargetPointer rtarg) {
        (void)i;
        (void)rtarg;
    }

    // Called by the host when a referenced target changes or goes away.
    virtual ReferenceResult ReferenceChanged(Interval changeInt, TargetPointer hTarget, ChangedParts& partID,
                                             ReferenceMessage message) = 0;

    // Makes reference `which` point at target (null clears it).
    ReferenceResult MakeRefByID(Interval refInterval, int which, TargetPointer htarget);
    ReferenceResult ReplaceReference(int which, TargetPointer newtarg);
    ReferenceResult DeleteReference(int which);
    ReferenceResult DeleteAllRefsFromMe();

    // Host bookkeeping: the targets this maker depends on (one entry per
    // reference made).
    void DropDependencyOn(ReferenceTarget* target);

private:
    friend class ReferenceTarget;
    std::vector<ReferenceTarget*> dependsOn;
};

class ReferenceTarget : public ReferenceMaker {
public:
    ~ReferenceTarget() override;

    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }

    // Tells every dependent (whose super class matches sclass, or all with
    // SUPER_ANY) of a change.
    ReferenceResult NotifyDependents(Interval changeInt, ChangedParts partID, ReferenceMessage message,
                                     SuperClassCode sclass = SUPER_ANY, BOOL propagate = TRUE,
                                     TargetPointer hTarg = nullptr);
    // Tells the dependents that this target is going away and drops every
    // reference to it.
    void NotifyTargetDeleted();

    virtual TargetPointer Clone(ReferenceRemap& remap) {
        (void)remap;
        return nullptr;
    }

    const std::vector<ReferenceMaker*>& Dependents() const { return dependents; }

private:
    friend class ReferenceMaker;
    std::vector<ReferenceMaker*> dependents;
};
