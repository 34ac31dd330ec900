// BitmapTexture: the host's bitmap texture. It shows the image file named by
// its map file name (kept as given, with or without a folder) through the
// TextureCoordinates it owns, held as reference 0 and destroyed with it.
//
// Ownership: the scene it was made for keeps the texture (scene_materials.h).
// A change of the map file name tells the dependents NOTICE_CHANGED, and
// changes of the generator's values reach them through the texture.
#pragma once

#include <string>

#include "host/material.h"
#include "zhost/core/texture_coordinates.h"

namespace zhost {

class BitmapTexture : public BitmapTex {
public:
    BitmapTexture();
    ~BitmapTexture() override;

    void GetClassName(CStr& s) override { s = "Bitmap Texture"; }
    Class_ID ClassID() override { return Class_ID(0x310, 1); }

    void SetMapName(const char* name) override;
    const char* GetMapName() override { return mapName.c_str(); }
    CoordinateGenerator* GetCoordinateGenerator() override { return coordinates; }
    TextureCoordinates* Coordinates() { return coordinates; }

    // Reference 0 is the coordinate generator.
    int NumRefs() override { return 1; }
    TargetPointer GetReference(int i) override;
    void SetReference(int i, TargetPointer rtarg) override;
    ReferenceResult ReferenceChanged(Interval changeInt, TargetPointer hTarget, ChangedParts& partID,
                                     ReferenceMessage message) override;

private:
    std::string mapName;
    TextureCoordinates* coordinates = nullptr;
};

}  // namespace zhost
