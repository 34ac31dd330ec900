// Reset, save, open and merge of scene files.
#include "zhost/core/scene_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/hold.h"
#include "winlayer/file_replace.h"
#include "winlayer/regular_file.h"
#include "zhost/core/chunk_reader.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/node_records.h"
#include "zhost/core/scene_format.h"

namespace zhost {

namespace {

Status ReadFile(const std::string& path, std::vector<uint8_t>& bytes) {
    // A pipe given as the file must not hang the host, nor a device such as
    // /dev/zero answer without end.
    winlayer::RegularFile file = winlayer::OpenRegularFile(path, O_RDONLY);
    switch (file.refusal) {
        case winlayer::OpenRefusal::NONE:
            break;
        case winlayer::OpenRefusal::OPEN_FAILED:
            return Status::FileError(path, "cannot open: " + file.Reason());
        case winlayer::OpenRefusal::FOLDER:
            return Status::FileError(path, "is a folder, not a scene file");
        case winlayer::OpenRefusal::NOT_REGULAR:
            return Status::FileError(path, "is not a regular file, so not a scene file");
    }
    const int fd = file.fd;
    uint8_t buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            return Status::FileError(path, "cannot read: " + winlayer::DescribeFileError(e));
        }
        bytes.insert(bytes.end(), buf, buf + n);
    }
    ::close(fd);
    return Status::Ok();
}

Status Decode(const std::string& path, DecodedScene& decoded) {
    std::vector<uint8_t> bytes;
    if (Status s = ReadFile(path, bytes); !s.ok()) return s;
    // Every scene file starts with its header chunk; anything else (a
    // picture, a text, a truncated download) is named for what it is not.
    if (bytes.size() < 2 || (bytes[0] | bytes[1] << 8) != scenefile::FILE_HEADER)
        return Status::FileError(path, bytes.empty() ? "is empty, not a scene file"
                                                     : "is not a scene file (it does not start with a scene header)");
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
    // Written beside the target and renamed over it, so a failed save keeps
    // the old file.
    if (std::string why = winlayer::ReplaceFileContent(path, bytes.data(), bytes.size()); !why.empty())
        return Status::FileError(path, "cannot save: " + why);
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
    Scene& from = *decoded.scene;
    std::vector<SceneNode*> top(from.Root()->Children().begin(), from.Root()->Children().end());
    // Taken out of the file's scene from the last, with its selection
    // cleared first, so that each node's move costs the same however many
    // there are: a merge is linear in the nodes.
    from.SetSelection({});
    for (auto it = top.rbegin(); it != top.rend(); ++it) from.Detach(*it);
    // The file's materials come along with the nodes that carry them.
    scene.Materials().TakeAll(from.Materials());
    for (SceneNode* n : top) {
        scene.Attach(n, nullptr, -1);
        if (theHold.Holding()) theHold.Put(new CreateNodeRestore(&scene, n));
    }
    if (selectMerged) {
        // One selection change for all of them, as one record.
        if (theHold.Holding()) theHold.Put(new SelectionRestore(&scene, scene.Selection(), top));
        scene.SetSelection(top);
    }
    if (added) *added = top;
    scene.SetSaveRequired(true);
    return Status::Ok();
}

}  // namespace zhost
