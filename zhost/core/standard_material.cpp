// The host's standard material.
#include "zhost/core/standard_material.h"

#include "zhost/core/material_records.h"

namespace zhost {

int DisplayedSlot(Material* m) {
    if (!m->displayedTexture) return -1;
    for (int i = 0; i < STANDARD_TEXTURE_SLOTS && i < m->TextureSlotCount(); ++i) {
        if (m->GetTexture(i) == m->displayedTexture) return i;
    }
    return -1;
}

Texmap* StandardMaterial::GetTexture(int slot) {
    if (slot < 0 || slot >= STANDARD_TEXTURE_SLOTS) return nullptr;
    return slots[slot];
}

void StandardMaterial::SetTexture(int slot, Texmap* map) {
    if (slot < 0 || slot >= STANDARD_TEXTURE_SLOTS || slots[slot] == map) return;
    if (theHold.Holding()) theHold.Put(new TextureSlotRestore(this, slot, slots[slot], map));
    MakeRefByID(ALL_TIME, slot, map);
    WatchDisplayedTexture();
    Changed();
}

void StandardMaterial::LoadSubTexmap(int slot, Texmap* map) {
    if (slot >= 0 && slot < STANDARD_TEXTURE_SLOTS) MakeRefByID(ALL_TIME, slot, map);
}

void StandardMaterial::SetTextureDisplay(BOOL on) {
    DWORD next = on ? (flags | MATERIAL_SHOW_TEXTURE) : (flags & ~MATERIAL_SHOW_TEXTURE);
    if (next != flags && theHold.Holding()) theHold.Put(new MaterialFlagsRestore(this, flags, next));
    flags = next;
    WatchDisplayedTexture();
    // Told even when the bit stood already: the caller may just have set
    // displayedTexture, which the viewports must now show.
    Changed();
}

void StandardMaterial::WatchDisplayedTexture() {
    // A texture in a slot is heard through the slot; held twice, each of its
    // changes would reach the nodes twice.
    Texmap* next = DisplayedSlot(this) < 0 ? displayedTexture : nullptr;
    if (watched != next) MakeRefByID(ALL_TIME, DISPLAYED_REFERENCE, next);
}

void StandardMaterial::SetColour(const Point3& c) {
    colour = c;
    Changed();
}

void StandardMaterial::Changed() { NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED); }

TargetPointer StandardMaterial::GetReference(int i) {
    if (i == DISPLAYED_REFERENCE) return watched;
    if (i < 0 || i >= STANDARD_TEXTURE_SLOTS) return nullptr;
    return slots[i];
}

void StandardMaterial::SetReference(int i, TargetPointer rtarg) {
    if (i == DISPLAYED_REFERENCE) watched = dynamic_cast<Texmap*>(rtarg);
    if (i < 0 || i >= STANDARD_TEXTURE_SLOTS) return;
    slots[i] = dynamic_cast<Texmap*>(rtarg);
}

ReferenceResult StandardMaterial::ReferenceChanged(Interval, TargetPointer hTarget, ChangedParts&,
                                                   ReferenceMessage message) {
    if (message == NOTICE_TARGET_DELETED) {
        for (Texmap*& s : slots) {
            if (s == hTarget) s = nullptr;
        }
        if (watched == hTarget) watched = nullptr;
        if (displayedTexture == hTarget) displayedTexture = nullptr;
    }
    // A texture's change goes on to the nodes carrying this material.
    return REF_DONE;
}

}  // namespace zhost
