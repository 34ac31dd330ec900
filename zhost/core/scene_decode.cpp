// Reading a scene's byte image (layout in scene_format.h) into a fresh
// Scene. Every length and count is checked before it is used; the first
// fault ends the read with a message, and the partial scene is thrown away.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "zhost/core/byte_order.h"
#include "zhost/core/chunk_reader.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/material_chunks.h"
#include "zhost/core/plugin_loader.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/scene_format.h"
#include "zhost/core/scene_names.h"
#include "zhost/core/text_format.h"

namespace zhost {

namespace sf = scenefile;

namespace {

class Decoder {
public:
    Decoder(const uint8_t* data, size_t size, DecodedScene& out) : r(data, size), out(out) {}

    // Answers "" on success, else what was wrong.
    std::string Run();

private:
    std::string ReadHeader();
    std::string ReadNodes();
    std::string ReadNode(uint32_t position);
    std::string ReadObject(SceneNode* node);
    std::string ReadClassData();
    std::string ReadClassHeader(SuperClassCode& sclass, Class_ID& cid);
    std::string ReadOwnData(Animatable* a);

    ChunkReader r;
    DecodedScene& out;
    std::vector<SceneNode*> nodes;     // by 1-based position - 1
    std::vector<Material*> materials;  // by 1-based number - 1
    bool haveMaterials = false;
    std::vector<std::pair<uint32_t, SceneNode*>> selected;  // selection order, node
};

std::string Decoder::Run() {
    out.scene = std::make_unique<Scene>();
    if (std::string e = ReadHeader(); !e.empty()) return e;
    bool haveNodes = false, haveEnd = false;
    IOResult res;
    while ((res = r.EnterChunk()) == CHUNK_OK) {
        if (haveEnd) return "chunks after the end of the scene";
        std::string e;
        std::vector<uint8_t> buf;
        switch (r.CurrentChunkId()) {
            case sf::SCENE_INFO:
                if (r.CurrentChunkLength() != sf::SCENE_INFO_SIZE) return "scene information of the wrong size";
                if (!r.ReadAll(buf, "scene information")) return r.Damage();
                out.scene->SetTime(SceneTime(U32(buf.data())));
                break;
            case sf::MATERIALS:
                // Nodes name their material by number, so the list comes first.
                if (haveMaterials) return "a second material list";
                if (haveNodes) return "the material list comes after the nodes";
                haveMaterials = true;
                e = ReadMaterials(r, *out.scene, materials);
                if (!e.empty()) e = "materials: " + e;
                break;
            case sf::NODES:
                if (haveNodes) return "a second node list";
                haveNodes = true;
                e = ReadNodes();
                break;
            case sf::CLASS_DATA:
                e = ReadClassData();
                break;
            case sf::FILE_END:
                haveEnd = true;
                break;
            default:
                break;  // a chunk of a later version
        }
        if (!e.empty()) return e;
        if (r.LeaveChunk() != CHUNK_OK) return r.Damage();
    }
    if (res != CHUNK_END) return r.Damage();
    if (!haveNodes) return "no node list";
    if (!haveEnd) return "the file ends early (truncated)";
    std::stable_sort(selected.begin(), selected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SceneNode*> sel;
    for (auto& [order, n] : selected) sel.push_back(n);
    out.scene->SetSelection(sel);
    out.scene->SetSaveRequired(false);
    return "";
}

std::string Decoder::ReadHeader() {
    if (r.EnterChunk() != CHUNK_OK || r.CurrentChunkId() != sf::FILE_HEADER)
        return r.Failed() ? r.Error() : "not a scene file";
    if (r.CurrentChunkLength() != sf::FILE_HEADER_SIZE) return "file header of the wrong size";
    uint8_t h[sf::FILE_HEADER_SIZE];
    if (r.ReadExact(h, sizeof h, "file header") != CHUNK_OK) return r.Damage();
    if (std::memcmp(h, sf::MAGIC, 4) != 0) return "not a scene file";
    uint32_t version = U32(h + 4);
    if (version == 0 || version > sf::FORMAT_VERSION)
        return "scene format version " + std::to_string(version) + " is not supported";
    if (r.LeaveChunk() != CHUNK_OK) return r.Damage();
    return "";
}

std::string Decoder::ReadNodes() {
    if (r.EnterChunk() != CHUNK_OK || r.CurrentChunkId() != sf::NODE_COUNT)
        return r.Failed() ? r.Error() : "node list without its count";
    uint8_t b[4];
    if (r.CurrentChunkLength() != 4 || r.ReadExact(b, 4, "node count") != CHUNK_OK)
        return "node count of the wrong size";
    r.LeaveChunk();
    uint32_t count = U32(b);
    // A false count is refused above the limit at once and otherwise when
    // the nodes read do not match it; room is made only for a few up front.
    if (count > sf::MAX_NODES) return "absurd node count " + std::to_string(count);
    nodes.reserve(std::min<size_t>(count, 1024));
    IOResult res;
    while ((res = r.EnterChunk()) == CHUNK_OK) {
        if (r.CurrentChunkId() == sf::NODE) {
            if (nodes.size() >= count) return "more nodes than the count of " + std::to_string(count);
            if (std::string e = ReadNode(uint32_t(nodes.size() + 1)); !e.empty()) return e;
        }
        if (r.LeaveChunk() != CHUNK_OK) return r.Damage();
    }
    if (res != CHUNK_END) return r.Damage();
    if (nodes.size() != count)
        return "node count " + std::to_string(count) + " but " + std::to_string(nodes.size()) + " nodes";
    return "";
}

std::string Decoder::ReadNode(uint32_t position) {
    std::string where = "node " + std::to_string(position);
    auto* node = new SceneNode;
    // Until it is attached the node is this function's; a failure frees it.
    struct Guard {
        SceneNode* n;
        ~Guard() { delete n; }
    } guard{node};
    bool haveInfo = false;
    uint32_t parent = 0, flags = 0, selOrder = 0;
    bool haveObject = false;
    IOResult res;
    std::vector<uint8_t> buf;
    while ((res = r.EnterChunk()) == CHUNK_OK) {
        uint32_t len = r.CurrentChunkLength();
        switch (r.CurrentChunkId()) {
            case sf::NODE_INFO:
                if (len != sf::NODE_INFO_SIZE || !r.ReadAll(buf, "node information"))
                    return where + ": bad node information";
                parent = U32(buf.data());
                flags = U32(buf.data() + 4);
                selOrder = U32(buf.data() + 8);
                if (parent >= position)
                    return where + ": parent " + std::to_string(parent) + " does not come before it";
                haveInfo = true;
                break;
            case sf::NODE_NAME: {
                std::string name;
                if (std::string e = sf::ReadName(r, name, where, "name", "node name"); !e.empty()) return e;
                node->SetNameQuietly(name);
                break;
            }
            case sf::NODE_TM: {
                if (len != sf::NODE_TM_SIZE || !r.ReadAll(buf, "node transform")) return where + ": bad transform";
                Matrix3 tm;
                for (int row = 0; row < 4; ++row)
                    tm.SetRow(row, Point3(F32(&buf[size_t(row * 12)]), F32(&buf[size_t(row * 12 + 4)]),
                                          F32(&buf[size_t(row * 12 + 8)])));
                node->SetLocalTM(tm);
                break;
            }
            case sf::NODE_APPDATA: {
                if (len < sf::APPDATA_KEY_SIZE || !r.ReadAll(buf, "AppData")) return where + ": bad AppData chunk";
                uint32_t n = len - sf::APPDATA_KEY_SIZE;
                void* block = n ? std::malloc(n) : nullptr;
                if (n && !block) return where + ": out of memory for AppData";
                if (n) std::memcpy(block, buf.data() + sf::APPDATA_KEY_SIZE, n);
                node->AddAppDataChunk(Class_ID(U32(buf.data()), U32(buf.data() + 4)), U32(buf.data() + 8),
                                      U32(buf.data() + 12), n, block);
                break;
            }
            case sf::NODE_MATERIAL: {
                if (len != sf::NODE_MATERIAL_SIZE || !r.ReadAll(buf, "node material"))
                    return where + ": bad material number";
                uint32_t number = U32(buf.data());
                if (number == 0 || number > materials.size())
                    return where + ": material " + std::to_string(number) + " out of range (the file has " +
                           std::to_string(materials.size()) + ")";
                // Not SetMaterial: the node is in no scene yet and nothing is recorded.
                node->MakeRefByID(ALL_TIME, 1, materials[number - 1]);
                break;
            }
            case sf::NODE_OBJECT:
                if (haveObject) return where + ": a second object";
                haveObject = true;
                if (std::string e = ReadObject(node); !e.empty()) return where + " (\"" + node->Name() + "\"): " + e;
                break;
            default:
                break;
        }
        if (r.LeaveChunk() != CHUNK_OK) return r.Damage();
    }
    if (res != CHUNK_END) return r.Damage();
    if (!haveInfo) return where + ": no node information";
    node->SetFrozenQuietly(flags & sf::NODE_FLAG_FROZEN);
    out.scene->Attach(node, parent ? nodes[parent - 1] : nullptr, -1);
    guard.n = nullptr;
    nodes.push_back(node);
    if (selOrder) selected.emplace_back(selOrder, node);
    return "";
}

std::string Decoder::ReadClassHeader(SuperClassCode& sclass, Class_ID& cid) {
    uint8_t b[sf::OBJECT_CLASS_SIZE];
    if (r.EnterChunk() != CHUNK_OK || r.CurrentChunkId() != sf::OBJECT_CLASS)
        return r.Failed() ? r.Error() : "no class identifier";
    if (r.CurrentChunkLength() != sf::OBJECT_CLASS_SIZE || r.ReadExact(b, sizeof b, "class identifier") != CHUNK_OK)
        return "class identifier of the wrong size";
    r.LeaveChunk();
    sclass = U32(b);
    cid = Class_ID(U32(b + 4), U32(b + 8));
    return "";
}

std::string Decoder::ReadOwnData(Animatable* a) {
    if (r.EnterChunk() != CHUNK_OK || r.CurrentChunkId() != sf::OBJECT_DATA)
        return r.Failed() ? r.Error() : "no object data";
    int floor = r.SetFloor();
    IOResult res = a->Load(&r);
    IOResult restored = r.RestoreFloor(floor);
    if (restored != CHUNK_OK) return r.Damage();
    r.LeaveChunk();
    if (res != CHUNK_OK) {
        CStr name;
        a->GetClassName(name);
        return "its " + name.str() + " object failed to load its data";
    }
    return "";
}

std::string Decoder::ReadObject(SceneNode* node) {
    SuperClassCode sclass;
    Class_ID cid;
    if (std::string e = ReadClassHeader(sclass, cid); !e.empty()) return e;
    if (!MakesNodeObjects(sclass)) return "super class " + FormatHex(sclass) + " cannot be a node's object";
    void* made = TheClassRegistry().CreateInstance(sclass, cid, true);
    if (!made)
        return "unknown class " + FormatClassID(cid) + " of super class " + FormatHex(sclass) +
               " (no loaded plug-in has it; " + ThePlugins().FoldersSearched() + ")";
    auto* obj = static_cast<Object*>(made);
    if (obj->SuperClassID() != sclass) {
        obj->DeleteThis();
        return "class " + FormatClassID(cid) + " made an object of another super class";
    }
    node->MakeRefByID(ALL_TIME, 0, obj);
    // From here the node holds the object and frees it with itself.
    return ReadOwnData(obj);
}

std::string Decoder::ReadClassData() {
    IOResult res;
    while ((res = r.EnterChunk()) == CHUNK_OK) {
        if (r.CurrentChunkId() == sf::CLASS_ENTRY) {
            SuperClassCode sclass;
            Class_ID cid;
            if (std::string e = ReadClassHeader(sclass, cid); !e.empty()) return "class data: " + e;
            PluginClass* desc = TheClassRegistry().Find(sclass, cid);
            if (!desc)
                return "class data of unknown class " + FormatClassID(cid) + " of super class " + FormatHex(sclass) +
                       " (no loaded plug-in has it; " + ThePlugins().FoldersSearched() + ")";
            if (r.EnterChunk() != CHUNK_OK || r.CurrentChunkId() != sf::OBJECT_DATA)
                return r.Failed() ? r.Error() : "class data without its data";
            DecodedScene::ClassBlock block{desc, {}};
            if (!r.ReadAll(block.bytes, "class data")) return r.Damage();
            r.LeaveChunk();
            out.classData.push_back(std::move(block));
        }
        if (r.LeaveChunk() != CHUNK_OK) return r.Damage();
    }
    return res == CHUNK_END ? "" : r.Damage();
}

}  // namespace

Status DecodeScene(const uint8_t* data, size_t size, const std::string& name, DecodedScene& out) {
    DecodedScene result;
    Decoder d(data, size, result);
    std::string e = d.Run();
    if (!e.empty()) return Status::FileError(name, e);
    out = std::move(result);
    return Status::Ok();
}

}  // namespace zhost
