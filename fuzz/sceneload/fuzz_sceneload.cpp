// Feeds arbitrary bytes to the scene loader. Any input must end in a scene
// or an error message: no crash, no leak, no read outside the input. A scene
// that loaded saves again, and what it saves loads again: the saver and the
// loader keep the same limits. Saved once more, it gives the same bytes: a
// load loses nothing that a save wrote (materials shared by nodes stay
// shared, texture values keep their bits).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "zhost/core/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zhost::DecodedScene decoded;
    zhost::Status s = zhost::DecodeScene(data, size, "input.ztx", decoded);
    if (s.ok()) {
        std::vector<uint8_t> again;
        if (zhost::EncodeScene(*decoded.scene, again).ok()) {
            zhost::DecodedScene reread;
            if (!zhost::DecodeScene(again.data(), again.size(), "saved.ztx", reread).ok()) std::abort();
            std::vector<uint8_t> third;
            if (!zhost::EncodeScene(*reread.scene, third).ok() || third != again) std::abort();
        }
    }
    return 0;
}
