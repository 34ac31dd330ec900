// The host's bitmap texture.
#include "zhost/core/bitmap_texture.h"

namespace zhost {

BitmapTexture::BitmapTexture() { MakeRefByID(ALL_TIME, 0, new TextureCoordinates); }

BitmapTexture::~BitmapTexture() {
    TextureCoordinates* held = coordinates;
    DeleteAllRefsFromMe();
    if (!held) return;
    // Anyone else holding the generator hears that it goes with its texture.
    held->NotifyTargetDeleted();
    held->DeleteThis();
}

void BitmapTexture::SetMapName(const char* name) {
    std::string next = name ? name : "";
    if (next == mapName) return;
    mapName = next;
    NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED);
}

TargetPointer BitmapTexture::GetReference(int i) { return i == 0 ? coordinates : nullptr; }

void BitmapTexture::SetReference(int i, TargetPointer rtarg) {
    if (i == 0) coordinates = dynamic_cast<TextureCoordinates*>(rtarg);
}

ReferenceResult BitmapTexture::ReferenceChanged(Interval, TargetPointer hTarget, ChangedParts&,
                                                ReferenceMessage message) {
    if (hTarget == coordinates && message == NOTICE_TARGET_DELETED) coordinates = nullptr;
    // A change of the values goes on to whatever shows this texture.
    return REF_DONE;
}

}  // namespace zhost
