#include "zhost/viewport/bitmap_manager.h"

#include <atomic>

#include "winlayer/image_codec.h"
#include "winlayer/message_box.h"
#include "winlayer/paths.h"
#include "zhost/core/host_service.h"
#include "zhost/viewport/host_bitmap.h"

namespace zhost {

namespace {

thread_local bool silentMode = false;
thread_local std::string lastLoadError;

}  // namespace

HostBitmapManager& TheBitmapManager() {
    // Decoded pictures are large and short-lived; the allocator's own
    // rising threshold keeps their blocks in the heap for the next picture
    // rather than mapping and faulting in fresh pages for every one.
    static auto* manager = new HostBitmapManager;
    return *manager;
}

std::string LastBitmapLoadError() { return lastLoadError; }

Bitmap* HostBitmapManager::Load(BitmapInfo* info) {
    if (!info) return nullptr;
    const std::string name = info->Name();
    std::string message;
    HostBitmap* bitmap = nullptr;
    if (name.empty())
        message = "no file named for the bitmap";
    else
        bitmap = HostBitmap::FromFile(ToLinuxPath(name.c_str()), name, message);
    lastLoadError = message;
    if (!bitmap) {
        if (!silentMode) MessageBoxA(nullptr, message.c_str(), "Image File", MB_OK | MB_ICONERROR);
        return nullptr;
    }
    info->width = bitmap->Width();
    info->height = bitmap->Height();
    info->type = BITMAP_TRUE_COLOUR;
    return bitmap;
}

Bitmap* HostBitmapManager::Create(BitmapInfo* info) {
    if (!info || info->type != BITMAP_TRUE_COLOUR) return nullptr;
    if (info->width <= 0 || info->height <= 0 || info->width > winlayer::IMAGE_MAX_SIDE ||
        info->height > winlayer::IMAGE_MAX_SIDE ||
        uint64_t(info->width) * uint64_t(info->height) > winlayer::IMAGE_MAX_PIXELS)
        return nullptr;
    return new HostBitmap(info->width, info->height);
}

bool HostBitmapManager::SetSilentMode(bool silent) {
    const bool before = silentMode;
    silentMode = silent;
    return before;
}

bool HostBitmapManager::SilentMode() { return silentMode; }

Interface* HostBitmapManager::Host() { return RegisteredHostInterface(); }

}  // namespace zhost

BitmapManager* TheManager = &zhost::TheBitmapManager();
