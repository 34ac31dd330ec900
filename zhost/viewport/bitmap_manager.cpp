#include "zhost/viewport/bitmap_manager.h"

#include <malloc.h>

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
    static auto* manager = [] {
        // The codec keeps and reuses its own buffers, and decodes only as
        // large as a use needs; what is still large and short-lived is the
        // libraries' whole-picture memory (a progressive JPEG's coefficients,
        // GraphicsMagick's pixels: tens of megabytes). Blocks of 4 MB or more
        // are mapped on their own and go back when freed, so a long
        // thumbnail run does not keep heaps of them for its largest
        // pictures; smaller ones are reused from the heap, which keeps a
        // few megabytes of free room rather than giving it back and
        // faulting it in afresh for the next picture.
        mallopt(M_MMAP_THRESHOLD, 4 << 20);
        mallopt(M_TRIM_THRESHOLD, 4 << 20);
        return new HostBitmapManager;
    }();
    return *manager;
}

std::string LastBitmapLoadError() { return lastLoadError; }

namespace {

// What Load and LoadFromMemory do with their result.
Bitmap* Loaded(BitmapInfo* info, HostBitmap* bitmap, const std::string& message) {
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

// A load of the picture the description names, by the given reader.
template <class Read>
Bitmap* LoadNamed(BitmapInfo* info, Read read) {
    if (!info) return nullptr;
    const std::string name = info->Name();
    std::string message = "no file named for the bitmap";
    HostBitmap* bitmap = name.empty() ? nullptr : read(name, message);
    return Loaded(info, bitmap, message);
}

}  // namespace

Bitmap* HostBitmapManager::Load(BitmapInfo* info) {
    return LoadNamed(info, [](const std::string& name, std::string& message) {
        return HostBitmap::FromFile(ToLinuxPath(name.c_str()), name, message);
    });
}

Bitmap* HostBitmapManager::LoadFromMemory(BitmapInfo* info, const void* bytes, size_t size) {
    return LoadNamed(info, [bytes, size](const std::string& name, std::string& message) {
        return HostBitmap::FromBytes(static_cast<const uint8_t*>(bytes), size, name, message);
    });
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
