// The materials and textures of a scene file (layout in scene_format.h):
// which of them a save writes, and reading them back.
//
// A save writes the materials the nodes carry, each once however many nodes
// share it, and the textures those show; nodes then name their material by
// its number. Reading makes every material and texture for the scene being
// built, so a damaged file's partial scene takes them with it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/material.h"
#include "zhost/core/chunk_reader.h"
#include "zhost/core/chunk_writer.h"
#include "zhost/core/scene.h"
#include "zhost/core/status.h"

namespace zhost {

// What a save writes, numbered from 1 in the order written.
struct MaterialTable {
    std::vector<Material*> materials;
    std::vector<Texmap*> textures;
    std::unordered_map<Material*, uint32_t> materialNumber;
    std::unordered_map<Texmap*, uint32_t> textureNumber;
};

// The materials of nodes (in their order) and their textures. Fails, as
// the reader would, on a name or map file name that is too long or holds
// a zero byte.
Status CollectMaterials(const std::vector<SceneNode*>& nodes, MaterialTable& table);
// The MATERIALS chunk; nothing when the table is empty.
void WriteMaterials(ChunkWriter& w, const MaterialTable& table);

// Reads the data of a MATERIALS chunk (the reader inside it) into scene;
// materials receives them by number - 1. Answers "" or what was wrong.
std::string ReadMaterials(ChunkReader& r, Scene& scene, std::vector<Material*>& materials);

}  // namespace zhost
