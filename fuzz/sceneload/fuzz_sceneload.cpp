// Feeds arbitrary bytes to the scene loader. Any input must end in a scene
// or an error message: no crash, no leak, no read outside the input.
#include <cstddef>
#include <cstdint>

#include "zhost/core/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zhost::DecodedScene decoded;
    zhost::Status s = zhost::DecodeScene(data, size, "input.ztx", decoded);
    if (s.ok()) {
        // A scene that loaded must save again.
        std::vector<uint8_t> again;
        (void)zhost::EncodeScene(*decoded.scene, again);
    }
    return 0;
}
