// The host's file operations on scenes: reset, save, open and merge.
//
// Open and merge read the whole file into a fresh Scene first; only when
// every chunk was read does the result replace (open) or join (merge) the
// current scene, so a damaged file leaves the current scene as it was. Each
// failure is a Status naming the file and what was wrong.
//
// Saved: the nodes (names, parents, transforms, flags, selection, AppData),
// each node's object by class with its own chunks, the materials the nodes
// carry with the textures those show, the current time, and the
// data of every class descriptor whose NeedsToSave is nonzero. Open and
// reset clear the undo history; reset and open call every descriptor's
// ResetClassSettings(TRUE) before the new scene's class data is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zhost/core/scene.h"
#include "zhost/core/status.h"

namespace zhost {

// A new empty scene, every descriptor reset for a file reset.
void ResetScene();
Status SaveScene(const std::string& path);
Status OpenScene(const std::string& path);
// Adds the file's nodes under the root of the current scene, selecting them
// when selectMerged; the file's materials join the current scene's, and its
// class data is ignored. Recorded for undo
// when holding. added (when given) receives the new top-level nodes.
Status MergeScene(const std::string& path, bool selectMerged = false, std::vector<SceneNode*>* added = nullptr);

// The byte image of a scene, with the class data of the registry; fails
// when an object or a descriptor answers an error from its Save.
Status EncodeScene(Scene& scene, std::vector<uint8_t>& out);

// A scene read from bytes, not yet current; name is used in messages.
struct DecodedScene {
    std::unique_ptr<Scene> scene;
    // Each saving class's own chunks (the OBJECT_DATA of its CLASS_ENTRY).
    struct ClassBlock {
        PluginClass* desc;
        std::vector<uint8_t> bytes;
    };
    std::vector<ClassBlock> classData;
};
Status DecodeScene(const uint8_t* data, size_t size, const std::string& name, DecodedScene& out);

}  // namespace zhost
