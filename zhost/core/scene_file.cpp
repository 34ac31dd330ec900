// Reset, save, open and merge of scene files.
#include "zhost/core/scene_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/hold.h"
#include "zhost/core/chunk_reader.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/node_records.h"

namespace zhost {

namespace {

Status ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return Status::FileError(path, std::string("cannot open: ") + std::strerror(errno));
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) return Status::FileError(path, "cannot read");
    return Status::Ok();
}

Status Decode(const std::string& path, DecodedScene& decoded) {
    std::vector<uint8_t> bytes;
    if (Status s = ReadFile(path, bytes); !s.ok()) return s;
    return DecodeScene(bytes.data(), bytes.size(), path, decoded);
}

}  // namespace

void ResetScene() {
    ReplaceScene(std::make_unique<Scene>());
    TheClassRegistry().ResetAll(true);
}

Status SaveScene(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (Status s = EncodeScene(TheScene(), bytes); !s.ok()) return Status::FileError(path, s.message());
    // Written beside the target and renamed, so a failed save keeps the old file.
    std::string temp = path + ".part";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return Status::FileError(path, std::string("cannot create: ") + std::strerror(errno));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return Status::FileError(path, "cannot write");
    }
    TheScene().SetSaveRequired(false);
    return Status::Ok();
}

Status OpenScene(const std::string& path) {
    DecodedScene decoded;
    if (Status s = Decode(path, decoded); !s.ok()) return s;
    ReplaceScene(std::move(decoded.scene));
    TheClassRegistry().ResetAll(true);
    Status result;
    for (auto& block : decoded.classData) {
        ChunkReader r(block.bytes.data(), block.bytes.size());
        if (block.desc->Load(&r) != CHUNK_OK && result.ok()) {
            const char* name = block.desc->ClassName();
            result = Status::FileError(path, std::string("the class data of \"") + (name ? name : "") +
                                                 "\" failed to load; the scene was opened without it");
        }
    }
    TheScene().SetSaveRequired(false);
    return result;
}

Status MergeScene(const std::string& path, bool selectMerged, std::vector<SceneNode*>* added) {
    DecodedScene decoded;
    if (Status s = Decode(path, decoded); !s.ok()) return s;
    Scene& scene = TheScene();
    std::vector<SceneNode*> top(decoded.scene->Root()->Children().begin(), decoded.scene->Root()->Children().end());
    for (SceneNode* n : top) {
        decoded.scene->Detach(n);
        scene.Attach(n, nullptr, -1);
        if (theHold.Holding()) theHold.Put(new CreateNodeRestore(&scene, n));
    }
    if (selectMerged) {
        scene.ClearSelection();
        for (SceneNode* n : top) scene.Select(n, false);
    }
    if (added) *added = top;
    scene.SetSaveRequired(true);
    return Status::Ok();
}

}  // namespace zhost
