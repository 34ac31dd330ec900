// The host's standard material.
#include "zhost/core/standard_material.h"

#include "zhost/core/material_records.h"

namespace zhost {

Texmap* StandardMaterial::GetSubTexmap(int slot) {
    if (slot < 0 || slot >= STANDARD_TEXTURE_SLOTS) return nullptr;
    return slots[slot];
}

void StandardMaterial::SetSubTexmap(int slot, Texmap* map) {
    if (slot < 0 || slot >= STANDARD_TEXTURE_SLOTS || slots[slot] == map) return;
    if (theHold.Holding()) theHold.Put(new TextureSlotRestore(this, slot, slots[slot], map));
    MakeRefByID(ALL_TIME, slot, map);
    Changed();
}

void StandardMaterial::LoadSubTexmap(int slot, Texmap* map) {
    if (slot >= 0 && slot < STANDARD_TEXTURE_SLOTS) MakeRefByID(ALL_TIME, slot, map);
}

void StandardMaterial::SetTextureDisplay(BOOL on) {
    DWORD next = on ? (flags | MATERIAL_SHOW_TEXTURE) : (flags & ~MATERIAL_SHOW_TEXTURE);
    if (next != flags && theHold.Holding()) theHold.Put(new MaterialFlagsRestore(this, flags, next));
    flags = next;
    // Told even when the bit stood already: the caller may just have set
    // displayedTexture, which the viewports must now show.
    Changed();
}

void StandardMaterial::SetColour(const Point3& c) {
    colour = c;
    Changed();
}

void StandardMaterial::Changed() { NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED); }

TargetPointer StandardMaterial::GetReference(int i) {
    if (i < 0 || i >= STANDARD_TEXTURE_SLOTS) return nullptr;
    return slots[i];
}

void StandardMaterial::SetReference(int i, TargetPointer rtarg) {
    if (i < 0 || i >= STANDARD_TEXTURE_SLOTS) return;
    slots[i] = dynamic_cast<Texmap*>(rtarg);
}

ReferenceResult StandardMaterial::ReferenceChanged(Interval, TargetPointer hTarget, ChangedParts&,
                                                   ReferenceMessage message) {
    if (message == NOTICE_TARGET_DELETED) {
        for (Texmap*& s : slots) {
            if (s == hTarget) s = nullptr;
        }
        if (displayedTexture == hTarget) displayedTexture = nullptr;
    }
    // A texture's change goes on to the nodes carrying this material.
    return REF_DONE;
}

}  // namespace zhost
