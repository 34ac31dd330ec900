// References between makers and targets. Each reference made through
// MakeRefByID adds one entry to the maker's dependsOn and one to the
// target's dependents; the two lists always mirror each other, so either
// side can die first and unhook itself without calling the other's virtual
// operations.
#include "host/ref.h"

#include <algorithm>

namespace {

// Removes one occurrence of p from v; answers whether there was one.
template <class T>
bool EraseOne(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it == v.end()) return false;
    v.erase(it);
    return true;
}

template <class T>
bool Contains(const std::vector<T*>& v, T* p) {
    return std::find(v.begin(), v.end(), p) != v.end();
}

// Notifications can ripple through cycles of references; past this depth
// the ripple stops.
constexpr int MAX_NOTIFY_DEPTH = 64;
thread_local int notifyDepth = 0;

}  // namespace

ReferenceMaker::~ReferenceMaker() {
    for (ReferenceTarget* t : dependsOn) EraseOne(t->dependents, static_cast<ReferenceMaker*>(this));
    dependsOn.clear();
}

void ReferenceMaker::DropDependencyOn(ReferenceTarget* target) {
    if (!target) return;
    while (EraseOne(dependsOn, target)) EraseOne(target->dependents, static_cast<ReferenceMaker*>(this));
}

ReferenceResult ReferenceMaker::MakeRefByID(Interval refInterval, int which, TargetPointer htarget) {
    (void)refInterval;
    if (which < 0) return REF_FAILED;
    TargetPointer old = which < NumRefs() ? GetReference(which) : nullptr;
    if (old == htarget && old) return REF_DONE;
    if (old && EraseOne(dependsOn, old)) EraseOne(old->dependents, static_cast<ReferenceMaker*>(this));
    if (htarget) {
        dependsOn.push_back(htarget);
        htarget->dependents.push_back(this);
    }
    SetReference(which, htarget);
    return REF_DONE;
}

ReferenceResult ReferenceMaker::ReplaceReference(int which, TargetPointer newtarg) {
    return MakeRefByID(ALL_TIME, which, newtarg);
}

ReferenceResult ReferenceMaker::DeleteReference(int which) {
    if (which < 0 || which >= NumRefs()) return REF_FAILED;
    if (!GetReference(which)) return REF_DONE;
    return MakeRefByID(ALL_TIME, which, nullptr);
}

ReferenceResult ReferenceMaker::DeleteAllRefsFromMe() {
    for (int i = 0; i < NumRefs(); ++i) {
        if (GetReference(i)) DeleteReference(i);
    }
    // Entries whose slots the maker emptied on its own.
    while (!dependsOn.empty()) DropDependencyOn(dependsOn.back());
    return REF_DONE;
}

ReferenceTarget::~ReferenceTarget() {
    for (ReferenceMaker* m : dependents) EraseOne(m->dependsOn, static_cast<ReferenceTarget*>(this));
    dependents.clear();
}

ReferenceResult ReferenceTarget::NotifyDependents(Interval changeInt, ChangedParts partID, ReferenceMessage message,
                                                  SuperClassCode sclass, BOOL propagate, TargetPointer hTarg) {
    if (notifyDepth >= MAX_NOTIFY_DEPTH) return REF_DONE;
    ++notifyDepth;
    TargetPointer from = hTarg ? hTarg : this;
    // A dependent may drop its reference, or die, while it is told.
    std::vector<ReferenceMaker*> told = dependents;
    for (ReferenceMaker* m : told) {
        if (!Contains(dependents, m)) continue;
        if (sclass != SUPER_ANY && m->SuperClassID() != sclass) continue;
        ChangedParts part = partID;
        ReferenceResult r = m->ReferenceChanged(changeInt, from, part, message);
        if (r == REF_HALT || !propagate || !Contains(dependents, m)) continue;
        if (auto* t = dynamic_cast<ReferenceTarget*>(m))
            t->NotifyDependents(changeInt, part, message, sclass, propagate);
    }
    --notifyDepth;
    return REF_DONE;
}

void ReferenceTarget::NotifyTargetDeleted() {
    // Each maker once, in the order they took their references.
    std::vector<ReferenceMaker*> told;
    for (ReferenceMaker* m : dependents) {
        if (!Contains(told, m)) told.push_back(m);
    }
    for (ReferenceMaker* m : told) {
        if (!Contains(dependents, m)) continue;
        ChangedParts part = PART_EVERY;
        m->ReferenceChanged(ALL_TIME, this, part, NOTICE_TARGET_DELETED);
        if (!Contains(dependents, m)) continue;
        // Clear any slot that still holds this target, then forget the maker.
        for (int i = 0; i < m->NumRefs(); ++i) {
            if (m->GetReference(i) == this) m->SetReference(i, nullptr);
        }
        m->DropDependencyOn(this);
    }
}
