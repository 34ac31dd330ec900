// The host's bitmap manager (TheManager). Failed loads outside silent mode
// are shown in a message box captioned "Image File" (the headless layer
// records it) and remembered for scripts; silent mode is per thread.
#pragma once

#include <string>

#include "host/bitmap.h"

namespace zhost {

class HostBitmapManager : public BitmapManager {
public:
    Bitmap* Load(BitmapInfo* info) override;
    Bitmap* LoadFromMemory(BitmapInfo* info, const void* bytes, size_t size) override;
    Bitmap* Create(BitmapInfo* info) override;
    bool SetSilentMode(bool silent) override;
    bool SilentMode() override;
    // The Interface the user interface registered (host_service.h).
    Interface* Host() override;
};

HostBitmapManager& TheBitmapManager();
// The failure of the calling thread's last load ("" after a good one).
std::string LastBitmapLoadError();

}  // namespace zhost
