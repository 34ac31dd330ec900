// Small makers and targets for the core's tests: they log every
// notification they receive.
#pragma once

#include <vector>

#include "host/ref.h"

struct Heard {
    TargetPointer target;
    ReferenceMessage message;
};

class LoggingMaker : public ReferenceTarget {
public:
    explicit LoggingMaker(int slots = 2) : refs(size_t(slots), nullptr) {}
    SuperClassCode SuperClassID() override { return 0x9999; }
    int NumRefs() override { return int(refs.size()); }
    TargetPointer GetReference(int i) override { return refs[size_t(i)]; }
    void SetReference(int i, TargetPointer t) override { refs[size_t(i)] = t; }
    ReferenceResult ReferenceChanged(Interval, TargetPointer t, ChangedParts&, ReferenceMessage m) override {
        heard.push_back({t, m});
        // Like a registry that removes its own slot when a target goes away.
        if (m == NOTICE_TARGET_DELETED && removeSlotOnDelete) {
            for (size_t i = 0; i < refs.size(); ++i) {
                if (refs[i] == t) {
                    refs.erase(refs.begin() + long(i));
                    break;
                }
            }
        }
        return REF_DONE;
    }
    std::vector<TargetPointer> refs;
    std::vector<Heard> heard;
    bool removeSlotOnDelete = false;
};

class PlainTarget : public ReferenceTarget {
public:
    SuperClassCode SuperClassID() override { return 0x8888; }
};
