// StandardMaterial: the host's standard material, a colour and
// STANDARD_TEXTURE_SLOTS texture slots (TEXTURE_SLOT_DIFFUSE shows on the
// colour). Slot i is reference i; the material holds its textures by
// reference and tells its dependents (the nodes that carry it) when a slot,
// the display switch or the colour changes, or a texture it holds changes.
// displayedTexture is a plain field that plug-ins set; when it is in no
// slot, the display switch also takes it as reference DISPLAYED_REFERENCE,
// so that the nodes hear of its changes all the same.
//
// Ownership: the scene it was made for keeps the material and its textures
// (scene_materials.h); a slot never owns its texture. Slot changes and the
// display switch are recorded for undo when theHold is holding.
#pragma once

#include "host/geometry.h"
#include "host/material.h"

namespace zhost {

// The first of a material's standard slots (0 to STANDARD_TEXTURE_SLOTS - 1)
// that holds its displayed texture, or -1 when it shows none or one in no
// slot.
int DisplayedSlot(Material* m);

class StandardMaterial : public Material {
public:
    StandardMaterial() = default;

    void GetClassName(CStr& s) override { s = "Standard Material"; }
    Class_ID ClassID() override { return Class_ID(0x300, 1); }

    int TextureSlotCount() override { return STANDARD_TEXTURE_SLOTS; }
    Texmap* GetTexture(int slot) override;
    void SetTexture(int slot, Texmap* map) override;
    // Sets or clears MATERIAL_SHOW_TEXTURE and tells the dependents, which
    // redraw with displayedTexture as it now stands.
    void SetTextureDisplay(BOOL on) override;

    // Red, green and blue from 0 to 1; grey at first.
    Point3 Colour() const { return colour; }
    void SetColour(const Point3& c);

    // References 0 to STANDARD_TEXTURE_SLOTS - 1 are the slots, then the
    // displayed texture as the display switch last saw it.
    static constexpr int DISPLAYED_REFERENCE = STANDARD_TEXTURE_SLOTS;
    int NumRefs() override { return STANDARD_TEXTURE_SLOTS + 1; }
    TargetPointer GetReference(int i) override;
    void SetReference(int i, TargetPointer rtarg) override;
    ReferenceResult ReferenceChanged(Interval changeInt, TargetPointer hTarget, ChangedParts& partID,
                                     ReferenceMessage message) override;

    // Fills a slot with no record and no notice, for a material no one sees
    // yet (the scene-file reader).
    void LoadSubTexmap(int slot, Texmap* map);
    // Sets the colour with no notice (the reader).
    void LoadColour(const Point3& c) { colour = c; }
    // Takes displayedTexture as it stands as the watched reference (none
    // when a slot holds it).
    void WatchDisplayedTexture();

    // Tells the dependents that the material changed (undo records use it
    // after putting the fields back).
    void Changed();

private:
    Texmap* slots[STANDARD_TEXTURE_SLOTS] = {};
    Texmap* watched = nullptr;
    Point3 colour{0.5f, 0.5f, 0.5f};
};

}  // namespace zhost
