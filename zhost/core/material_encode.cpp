// Writing the materials and textures the nodes carry (layout in
// scene_format.h).
#include <algorithm>
#include <cstring>

#include "zhost/core/bitmap_texture.h"
#include "zhost/core/material_chunks.h"
#include "zhost/core/scene_format.h"
#include "zhost/core/scene_names.h"
#include "zhost/core/standard_material.h"
#include "zhost/core/texture_coordinates.h"

namespace zhost {

namespace sf = scenefile;

namespace {

// Null and an already numbered texture both count as success, so callers need not test for either.
// The names are checked before the texture is entered, so one that fails gets no number.
Status AddTexture(Texmap* t, MaterialTable& table) {
    if (!t || table.textureNumber.count(t)) return Status::Ok();
    std::string where = "texture \"" + t->GetName().str() + "\"";
    if (Status s = sf::CheckName(t->GetName().str(), "the name of a texture"); !s.ok()) return s;
    if (auto* b = dynamic_cast<BitmapTex*>(t)) {
        const char* map = b->GetMapName();
        if (Status s = sf::CheckName(map ? map : "", "the map file name of " + where); !s.ok()) return s;
    }
    table.textures.push_back(t);
    // Taken after the push, so the first texture is number 1 and 0 stays free to mean "none".
    table.textureNumber[t] = uint32_t(table.textures.size());
    return Status::Ok();
}

void WriteTexture(ChunkWriter& w, Texmap* t) {
    w.StartChunk(sf::TEXTURE);
    const std::string& name = t->GetName().str();
    w.WriteChunk(sf::TEXTURE_NAME, name.data(), uint32_t(name.size()));
    // Other kinds of texture are written without a map chunk. A null map name is written as an
    // empty one, matching the check in AddTexture.
    if (auto* b = dynamic_cast<BitmapTex*>(t)) {
        const char* map = b->GetMapName();
        if (!map) map = "";
        w.WriteChunk(sf::TEXTURE_MAP, map, uint32_t(std::strlen(map)));
    }
    CoordinateGenerator* g = t->GetCoordinateGenerator();
    w.StartChunk(sf::TEXTURE_COORDINATES);
    // Exactly COORDINATE_VALUE_COUNT values, in number order from 1, because the reader insists on
    // a fixed size and finds each by position.
    for (int v = 1; v <= COORDINATE_VALUE_COUNT; ++v) w.WriteU32(CoordinateValueBits(g, v));
    w.FinishChunk();
    w.FinishChunk();
}

// Needs the table CollectMaterials filled from the same, unchanged materials: at() throws for a
// texture that has no number there.
void WriteMaterial(ChunkWriter& w, Material* m, const MaterialTable& table) {
    int slots = std::min<int>(m->TextureSlotCount(), int(sf::MATERIAL_SLOT_COUNT));
    // The file's slots are the standard ones, which DisplayedSlot searches.
    static_assert(sf::MATERIAL_SLOT_COUNT == STANDARD_TEXTURE_SLOTS);
    // Adding 1 turns "in no slot", which is -1, into 0, and index 2 into slot 3. Only a displayed
    // texture outside the slots is given by number, since the reader refuses a material that gives
    // both.
    uint32_t displayedSlot = uint32_t(DisplayedSlot(m) + 1), displayedTexture = 0;
    if (m->displayedTexture && !displayedSlot) displayedTexture = table.textureNumber.at(m->displayedTexture);
    w.StartChunk(sf::MATERIAL);
    w.StartChunk(sf::MATERIAL_INFO);
    w.WriteU32(m->flags);
    w.WriteU32(displayedSlot);
    w.WriteU32(displayedTexture);
    w.FinishChunk();
    const std::string& name = m->GetName().str();
    w.WriteChunk(sf::MATERIAL_NAME, name.data(), uint32_t(name.size()));
    // A material of another kind has no Colour() to ask, so mid grey is written for it.
    Point3 colour(0.5f, 0.5f, 0.5f);
    if (auto* standard = dynamic_cast<StandardMaterial*>(m)) colour = standard->Colour();
    w.StartChunk(sf::MATERIAL_COLOUR);
    w.WriteFloat(colour.x);
    w.WriteFloat(colour.y);
    w.WriteFloat(colour.z);
    w.FinishChunk();
    w.StartChunk(sf::MATERIAL_SLOTS);
    // Writes the full number of slots, with 0 for those the material lacks, as the reader accepts
    // only the full size.
    for (int i = 0; i < int(sf::MATERIAL_SLOT_COUNT); ++i) {
        Texmap* t = i < slots ? m->GetTexture(i) : nullptr;
        w.WriteU32(t ? table.textureNumber.at(t) : 0);
    }
    w.FinishChunk();
    w.FinishChunk();
}

}  // namespace

// Numbers follow the nodes' order, and a shared material is entered at its first node. On a
// failure the table keeps what was already collected, so it should not then be written.
Status CollectMaterials(const std::vector<SceneNode*>& nodes, MaterialTable& table) {
    for (SceneNode* n : nodes) {
        Material* m = n->GetMaterial();
        if (!m || table.materialNumber.count(m)) continue;
        std::string where = "the material of node \"" + n->Name() + "\"";
        if (Status s = sf::CheckName(m->GetName().str(), "the name of " + where); !s.ok()) return s;
        int slots = std::min<int>(m->TextureSlotCount(), int(sf::MATERIAL_SLOT_COUNT));
        for (int i = 0; i < slots; ++i) {
            if (Status s = AddTexture(m->GetTexture(i), table); !s.ok()) return s;
        }
        // The displayed texture may be in none of the slots, so it is collected separately. If a
        // slot already brought it in, this does nothing.
        if (Status s = AddTexture(m->displayedTexture, table); !s.ok()) return s;
        table.materials.push_back(m);
        table.materialNumber[m] = uint32_t(table.materials.size());
    }
    return Status::Ok();
}

void WriteMaterials(ChunkWriter& w, const MaterialTable& table) {
    if (table.materials.empty()) return;
    w.StartChunk(sf::MATERIALS);
    // Textures go first because the reader resolves a material's texture numbers only among those
    // already read.
    for (Texmap* t : table.textures) WriteTexture(w, t);
    for (Material* m : table.materials) WriteMaterial(w, m, table);
    w.FinishChunk();
}

}  // namespace zhost
