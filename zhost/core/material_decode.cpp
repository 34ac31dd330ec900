// Reading the materials and textures of a scene file (layout in
// scene_format.h). Every length, number and name is checked before it is
// used; the first fault ends the read with what was wrong.
#include <cstring>

#include "zhost/core/bitmap_texture.h"
#include "zhost/core/byte_order.h"
#include "zhost/core/material_chunks.h"
#include "zhost/core/scene_format.h"
#include "zhost/core/scene_names.h"
#include "zhost/core/standard_material.h"

namespace zhost {

namespace sf = scenefile;

namespace {

// Reads the data of one MATERIALS chunk with nested loops, one for the list and one inside each
// texture or material. Every step answers "" or an error text, and the first error is passed
// straight up, leaving the reader inside the chunk where it stopped.
class MaterialDecoder {
public:
    MaterialDecoder(ChunkReader& r, Scene& scene, std::vector<Material*>& materials)
        : r(r), scene(scene), materials(materials) {}
    std::string Run();

private:
    std::string ReadTexture(const std::string& where);
    std::string ReadMaterial(const std::string& where);
    // Texture number n (1-based) of those read so far, or an error.
    std::string TextureNumbered(uint32_t n, Texmap*& t, const std::string& where);

    ChunkReader& r;
    Scene& scene;
    std::vector<Material*>& materials;
    // In file order, so texture number n stands at n - 1. It grows as textures are read, so a
    // material can only name textures that come before it.
    std::vector<Texmap*> textures;
};

// The size of the caller's vector serves both the limit and the numbers in messages, so it should
// start empty for these to match the file.
std::string MaterialDecoder::Run() {
    IOResult res;
    while ((res = r.EnterChunk()) == CHUNK_OK) {
        std::string e;
        switch (r.CurrentChunkId()) {
            case sf::TEXTURE:
                // Tested before the texture is made, so exactly MAX_TEXTURES are accepted and the
                // next one ends the read.
                if (textures.size() >= sf::MAX_TEXTURES)
                    return "more than " + std::to_string(sf::MAX_TEXTURES) + " textures";
                e = ReadTexture("texture " + std::to_string(textures.size() + 1));
                break;
            case sf::MATERIAL:
                if (materials.size() >= sf::MAX_MATERIALS)
                    return "more than " + std::to_string(sf::MAX_MATERIALS) + " materials";
                e = ReadMaterial("material " + std::to_string(materials.size() + 1));
                break;
            default:
                break;  // a chunk of a later version
        }
        if (!e.empty()) return e;
        // Each chunk entered is left before the next is entered, including one whose id was not
        // recognised.
        if (r.LeaveChunk() != CHUNK_OK) return r.Damage();
    }
    // CHUNK_END means the list ended properly; any other result is damage.
    return res == CHUNK_END ? "" : r.Damage();
}

std::string MaterialDecoder::ReadTexture(const std::string& where) {
    auto* t = new BitmapTexture;
    // Kept at once, so that a failure below leaves it to the scene.
    scene.Materials().Keep(t);
    // Takes its number before its contents are read. A failure inside ends the whole read, so no
    // material can then refer to the half-read texture.
    textures.push_back(t);
    IOResult res;
    std::vector<uint8_t> buf;
    while ((res = r.EnterChunk()) == CHUNK_OK) {
        std::string text, e;
        switch (r.CurrentChunkId()) {
            case sf::TEXTURE_NAME:
                e = sf::ReadName(r, text, where, "name");
                if (e.empty()) t->SetName(CStr(text));
                break;
            case sf::TEXTURE_MAP:
                e = sf::ReadName(r, text, where, "map file name");
                if (e.empty()) t->SetMapName(text.c_str());
                break;
            case sf::TEXTURE_COORDINATES:
                // The loop below indexes buf without checks of its own, so this exact size must
                // cover four bytes for each coordinate value.
                if (r.CurrentChunkLength() != sf::TEXTURE_COORDINATES_SIZE)
                    return where + ": coordinates of the wrong size (" + std::to_string(r.CurrentChunkLength()) +
                           " bytes, not " + std::to_string(sf::TEXTURE_COORDINATES_SIZE) + ")";
                if (!r.ReadAll(buf, "texture coordinates")) return r.Damage();
                // Values are numbered from 1 but stored from byte 0: i = 2 loads value 3 from
                // bytes 8 to 11. They are passed on as raw bits, with no conversion here.
                for (int i = 0; i < COORDINATE_VALUE_COUNT; ++i)
                    t->Coordinates()->LoadValueBits(i + 1, U32(&buf[size_t(i) * 4]));
                break;
            default:
                break;
        }
        if (!e.empty()) return e;
        if (r.LeaveChunk() != CHUNK_OK) return r.Damage();
    }
    return res == CHUNK_END ? "" : r.Damage();
}

// With three textures read, 1 to 3 are accepted and 4 is refused. Zero is refused as well, so
// callers that use it for "none" must test for it first. On an error t is left alone.
std::string MaterialDecoder::TextureNumbered(uint32_t n, Texmap*& t, const std::string& where) {
    if (n == 0 || n > textures.size())
        return where + ": texture " + std::to_string(n) + " out of range (" + std::to_string(textures.size()) +
               " textures come before it)";
    t = textures[n - 1];
    return "";
}

// The inner chunks may come in any order. The displayed slot is therefore only remembered in the
// loop and looked up after it, when the slots have been filled.
std::string MaterialDecoder::ReadMaterial(const std::string& where) {
    auto* m = new StandardMaterial;
    scene.Materials().Keep(m);
    materials.push_back(m);
    // The information chunk is the only one a material must have; without the others it keeps what
    // its constructor gave it.
    bool haveInfo = false;
    uint32_t displayedSlot = 0;
    Texmap* displayedOutside = nullptr;
    IOResult res;
    std::vector<uint8_t> buf;
    while ((res = r.EnterChunk()) == CHUNK_OK) {
        uint32_t len = r.CurrentChunkLength();
        std::string text, e;
        switch (r.CurrentChunkId()) {
            case sf::MATERIAL_INFO: {
                if (len != sf::MATERIAL_INFO_SIZE || !r.ReadAll(buf, "material information"))
                    return where + ": bad material information";
                // Three 32-bit numbers: the flags, the displayed slot counted from 1, and the
                // number of a displayed texture that is in no slot. Zero in either of the last two
                // means it is not used.
                m->flags = U32(buf.data());
                displayedSlot = U32(buf.data() + 4);
                uint32_t outside = U32(buf.data() + 8);
                if (displayedSlot > sf::MATERIAL_SLOT_COUNT)
                    return where + ": displayed slot " + std::to_string(displayedSlot) + " out of range (1 to " +
                           std::to_string(sf::MATERIAL_SLOT_COUNT) + ")";
                if (displayedSlot && outside) return where + ": displayed texture given both by slot and by number";
                // Clears what an earlier information chunk may have set, so that the last one
                // decides.
                displayedOutside = nullptr;
                if (outside) e = TextureNumbered(outside, displayedOutside, where + ", displayed texture");
                haveInfo = true;
                break;
            }
            case sf::MATERIAL_NAME:
                e = sf::ReadName(r, text, where, "name");
                if (e.empty()) m->SetName(CStr(text));
                break;
            case sf::MATERIAL_COLOUR:
                if (len != sf::MATERIAL_COLOUR_SIZE || !r.ReadAll(buf, "material colour"))
                    return where + ": bad colour";
                m->LoadColour(Point3(F32(buf.data()), F32(buf.data() + 4), F32(buf.data() + 8)));
                break;
            case sf::MATERIAL_SLOTS:
                if (len != sf::MATERIAL_SLOTS_SIZE || !r.ReadAll(buf, "material slots"))
                    return where + ": bad texture slots";
                // Stops at the first bad number, since e is then no longer empty. A zero loads
                // null, which leaves the slot without a texture.
                for (uint32_t i = 0; i < sf::MATERIAL_SLOT_COUNT && e.empty(); ++i) {
                    uint32_t n = U32(&buf[i * 4]);
                    Texmap* t = nullptr;
                    if (n) e = TextureNumbered(n, t, where + ", slot " + std::to_string(i + 1));
                    m->LoadSubTexmap(int(i), t);
                }
                break;
            default:
                break;
        }
        if (!e.empty()) return e;
        if (r.LeaveChunk() != CHUNK_OK) return r.Damage();
    }
    if (res != CHUNK_END) return r.Damage();
    if (!haveInfo) return where + ": no material information";
    if (displayedSlot) {
        // Slot 3 in the file is index 2 here. A slot that turns out to be empty is an error, not a
        // material without a displayed texture.
        m->displayedTexture = m->GetTexture(int(displayedSlot - 1));
        if (!m->displayedTexture)
            return where + ": displayed slot " + std::to_string(displayedSlot) + " holds no texture";
    } else {
        m->displayedTexture = displayedOutside;
    }
    // The viewports' count of users is not saved; a material that shows its
    // texture counts as one, as it did when its display was switched on.
    if (m->displayedTexture && (m->flags & MATERIAL_SHOW_TEXTURE)) m->displayedTexture->IncrActive();
    // Called last, when the flags, the slots and the displayed texture have their loaded values.
    m->WatchDisplayedTexture();
    return "";
}

}  // namespace

std::string ReadMaterials(ChunkReader& r, Scene& scene, std::vector<Material*>& materials) {
    return MaterialDecoder(r, scene, materials).Run();
}

}  // namespace zhost
