// References: a ReferenceMaker holds numbered references to
// ReferenceTargets; each target knows its dependents and tells them of
// changes (NotifyDependents) and of its deletion (NOTICE_TARGET_DELETED).
//
// Making a reference goes through the host (MakeRefByID), which records the
// dependency and then calls the maker's SetReference to fill the slot.
#pragma once

#include <vector>

#include "host/animatable.h"

class RemapDir {
public:
    virtual ~RemapDir() = default;
};

class ReferenceMaker : public Animatable {
public:
    ~ReferenceMaker() override;

    virtual int NumRefs() { return 0; }
    virtual RefTargetHandle GetReference(int i) {
        (void)i;
        return nullptr;
    }
    virtual void SetReference(int i, RefTargetHandle rtarg) {
        (void)i;
        (void)rtarg;
    }

    // Called by the host when a referenced target changes or goes away.
    virtual RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                                       RefMessage message) = 0;

    // Makes reference `which` point at target (null clears it).
    RefResult MakeRefByID(Interval refInterval, int which, RefTargetHandle htarget);
    RefResult ReplaceReference(int which, RefTargetHandle newtarg);
    RefResult DeleteReference(int which);
    RefResult DeleteAllRefsFromMe();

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

    RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) override { return REF_DONE; }

    // Tells every dependent (whose super class matches sclass, or all with
    // SUPER_ANY) of a change.
    RefResult NotifyDependents(Interval changeInt, PartID partID, RefMessage message, SClass_ID sclass = SUPER_ANY,
                               BOOL propagate = TRUE, RefTargetHandle hTarg = nullptr);
    // Tells the dependents that this target is going away and drops every
    // reference to it.
    void NotifyTargetDeleted();

    virtual RefTargetHandle Clone(RemapDir& remap) {
        (void)remap;
        return nullptr;
    }

    const std::vector<ReferenceMaker*>& Dependents() const { return dependents; }

private:
    friend class ReferenceMaker;
    std::vector<ReferenceMaker*> dependents;
};
