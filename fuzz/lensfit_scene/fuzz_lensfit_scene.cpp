// Feeds arbitrary bytes to the scene loader with the lensfit plug-in loaded,
// then opens the "Lensfit" utility on what loaded: CamPoint chunks, the
// utility's header and points chunks and the point tags on nodes all come
// from the input. Any input must end in a scene or an error: no crash, no
// leak, no read outside a chunk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "winlayer/automation.h"
#include "winlayer/win.h"
#include "zhost/core/chunk_reader.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/plugin_loader.h"
#include "zhost/core/scene.h"
#include "zhost/core/scene_file.h"
#include "zhost/ui/host_interface.h"
#include "zhost/ui/utility_panel.h"
#include "zhost/ui/viewport_set.h"

namespace {

bool LoadPluginOnce() {
    static bool loaded = [] {
        const char* dir = std::getenv("ZT_PLUGIN_DIR");
        std::string path = std::string(dir ? dir : ZT_DEFAULT_PLUGIN_DIR) + "/lensfit.dlu";
        // Small viewports keep the redraws that the panel asks for cheap;
        // the window maps still scale the points the same way.
        zhost::ViewportSet& views = zhost::TheHostInterface().Viewports();
        for (int i = 0; i < views.Count(); ++i) views.At(i).SetSize(64, 48);
        return zhost::ThePlugins().LoadLibrary(path).ok();
    }();
    return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!LoadPluginOnce()) std::abort();
    zhost::DecodedScene decoded;
    if (!zhost::DecodeScene(data, size, "input.ztx", decoded).ok()) return 0;
    zhost::ReplaceScene(std::move(decoded.scene));
    zhost::TheClassRegistry().ResetAll(true);
    for (auto& block : decoded.classData) {
        zhost::ChunkReader r(block.bytes.data(), block.bytes.size());
        (void)block.desc->Load(&r);
    }
    // The registry scans the loaded nodes, pairs them with the loaded
    // entries and the panel shows them.
    zhost::UtilityPanel& panel = zhost::TheHostInterface().Utilities();
    if (panel.Open("Lensfit").ok()) {
        PumpUntilIdle();
        panel.Close();
        PumpUntilIdle();
    }
    zhost::ReplaceScene(std::make_unique<zhost::Scene>());
    return 0;
}
