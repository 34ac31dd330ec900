// Writing a scene's byte image (layout in scene_format.h).
#include <unordered_map>

#include "zhost/core/chunk_writer.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/material_chunks.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/scene_format.h"
#include "zhost/core/scene_names.h"
#include "zhost/core/version.h"

namespace zhost {

namespace sf = scenefile;

namespace {

std::string NameOf(Animatable* a) {
    CStr s;
    a->GetClassName(s);
    return s.str();
}

void WriteClassHeader(ChunkWriter& w, SuperClassCode sclass, Class_ID cid) {
    w.StartChunk(sf::OBJECT_CLASS);
    w.WriteU32(sclass);
    w.WriteU32(cid.a);
    w.WriteU32(cid.b);
    w.FinishChunk();
}

// Runs a plug-in's Save inside OBJECT_DATA and closes what it left open.
template <class F>
IOResult WriteOwnData(ChunkWriter& w, F save) {
    w.StartChunk(sf::OBJECT_DATA);
    int depth = w.OpenDepth();
    w.StartDepthCount();
    IOResult r = save(&w);
    while (w.OpenDepth() > depth) w.FinishChunk();
    w.FinishChunk();
    return r;
}

// A plug-in's chunks that nest deeper than a reader follows, or outgrow a
// chunk's length, could not be read back. An object's chunks are read where
// they stand in the file; a class's data is read from its own block, so its
// depth counts from there (readerBase: the open chunks the reader does not
// count).
Status CheckChunks(const ChunkWriter& w, const std::string& whose, int readerBase) {
    int depth = w.MaxDepth() - readerBase;
    if (depth > sf::MAX_DEPTH)
        return Status::Error(whose + " nests chunks " + std::to_string(depth) +
                             " deep where a scene file holds at most " + std::to_string(sf::MAX_DEPTH));
    if (w.Oversized()) return Status::Error(whose + " wrote a chunk longer than 4 GiB");
    return Status::Ok();
}

Status WriteNode(ChunkWriter& w, SceneNode* n, uint32_t parentIndex, uint32_t selOrder,
                 const MaterialTable& materials) {
    w.StartChunk(sf::NODE);
    w.StartChunk(sf::NODE_INFO);
    w.WriteU32(parentIndex);
    w.WriteU32(n->IsFrozen() ? sf::NODE_FLAG_FROZEN : 0);
    w.WriteU32(selOrder);
    w.FinishChunk();
    w.WriteChunk(sf::NODE_NAME, n->Name().data(), uint32_t(n->Name().size()));
    w.StartChunk(sf::NODE_TM);
    Matrix3 tm = n->LocalTM();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) w.WriteFloat(tm[r][c]);
    }
    w.FinishChunk();
    for (const AppDataChunk& a : n->AppDataChunks()) {
        w.StartChunk(sf::NODE_APPDATA);
        w.WriteU32(a.classID.a);
        w.WriteU32(a.classID.b);
        w.WriteU32(a.superClassID);
        w.WriteU32(a.subID);
        w.Write(a.data, a.data ? a.length : 0, nullptr);
        w.FinishChunk();
    }
    if (Material* m = n->GetMaterial()) {
        w.StartChunk(sf::NODE_MATERIAL);
        w.WriteU32(materials.materialNumber.at(m));
        w.FinishChunk();
    }
    Status status;
    if (Object* obj = n->GetNodeObject()) {
        w.StartChunk(sf::NODE_OBJECT);
        WriteClassHeader(w, obj->SuperClassID(), obj->ClassID());
        if (WriteOwnData(w, [obj](ISave* s) { return obj->Save(s); }) != CHUNK_OK)
            status = Status::Error("the object of node \"" + n->Name() + "\" (" + NameOf(obj) + ") failed to save");
        w.FinishChunk();
        if (status.ok()) status = CheckChunks(w, "the object of node \"" + n->Name() + "\" (" + NameOf(obj) + ")", 0);
    }
    w.FinishChunk();
    return status;
}

}  // namespace

Status EncodeScene(Scene& scene, std::vector<uint8_t>& out) {
    ChunkWriter w;
    w.StartChunk(sf::FILE_HEADER);
    w.Write(sf::MAGIC, 4, nullptr);
    w.WriteU32(sf::FORMAT_VERSION);
    w.WriteU32(uint32_t(HostVersion()));
    w.FinishChunk();
    w.StartChunk(sf::SCENE_INFO);
    w.WriteU32(uint32_t(scene.Time()));
    w.FinishChunk();

    std::vector<SceneNode*> nodes = scene.AllNodes();
    if (nodes.size() > sf::MAX_NODES)
        return Status::Error("the scene has " + std::to_string(nodes.size()) + " nodes; a scene file holds at most " +
                             std::to_string(sf::MAX_NODES));
    MaterialTable materials;
    if (Status s = CollectMaterials(nodes, materials); !s.ok()) return s;
    WriteMaterials(w, materials);
    std::unordered_map<SceneNode*, uint32_t> index;
    std::unordered_map<SceneNode*, uint32_t> selOrder;
    for (int i = 0; i < scene.SelectionCount(); ++i) selOrder[scene.SelectedNode(i)] = uint32_t(i + 1);
    w.StartChunk(sf::NODES);
    w.StartChunk(sf::NODE_COUNT);
    w.WriteU32(uint32_t(nodes.size()));
    w.FinishChunk();
    uint32_t position = 0;
    for (SceneNode* n : nodes) {
        uint32_t parent = n->Parent() && !n->Parent()->IsRootNode() ? index[n->Parent()] : 0;
        index[n] = ++position;
        if (Status s = sf::CheckName(n->Name(), "the name of node " + std::to_string(position)); !s.ok()) return s;
        Status s = WriteNode(w, n, parent, selOrder.count(n) ? selOrder[n] : 0, materials);
        if (!s.ok()) return s;
    }
    w.FinishChunk();

    w.StartChunk(sf::CLASS_DATA);
    for (const ClassEntry& e : TheClassRegistry().Entries()) {
        if (!e.desc->NeedsToSave()) continue;
        w.StartChunk(sf::CLASS_ENTRY);
        WriteClassHeader(w, e.superClass, e.classID);
        PluginClass* d = e.desc;
        int blockBase = w.OpenDepth() + 1;  // inside its OBJECT_DATA
        if (WriteOwnData(w, [d](ISave* s) { return d->Save(s); }) != CHUNK_OK) {
            const char* name = d->ClassName();
            return Status::Error(std::string("the class data of \"") + (name ? name : "") + "\" failed to save");
        }
        if (Status s = CheckChunks(
                w, std::string("the class data of \"") + (d->ClassName() ? d->ClassName() : "") + "\"", blockBase);
            !s.ok())
            return s;
        w.FinishChunk();
    }
    w.FinishChunk();
    w.WriteChunk(sf::FILE_END, nullptr, 0);
    out = w.Bytes();
    return Status::Ok();
}

}  // namespace zhost
