// SceneMaterials: the materials and textures a scene keeps. Every material
// and texture the host makes is kept by the scene it was made for, whether
// or not a node holds it, and destroyed with that scene; a plug-in may keep
// a pointer to one for that long. NewDefaultStdMat and NewDefaultBitmapTex
// (host/material.h) make them for the current scene; the scene-file reader
// makes them for the scene it builds, and a merge hands them on to the
// scene it joins.
//
// Threads: the host's user-interface thread only.
#pragma once

#include <vector>

#include "host/material.h"

namespace zhost {

class SceneMaterials {
public:
    SceneMaterials() = default;
    // Everything that still refers to a material or texture hears
    // NOTICE_TARGET_DELETED before any of them is destroyed.
    ~SceneMaterials();
    SceneMaterials(const SceneMaterials&) = delete;
    SceneMaterials& operator=(const SceneMaterials&) = delete;

    // Takes m (a material or a texture, not kept yet) into the scene's
    // keeping.
    void Keep(MtlBase* m);
    // Takes everything from other, which is left empty.
    void TakeAll(SceneMaterials& other);
    bool Holds(const MtlBase* m) const;
    // In the order they were made.
    const std::vector<MtlBase*>& All() const { return kept; }

private:
    std::vector<MtlBase*> kept;
};

}  // namespace zhost
