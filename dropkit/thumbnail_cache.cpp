// PictureIndex, the thumbnail cache's files and ClearCache.
//
// Cache files are found and stored by cache_slots.h: each carries the path
// and stamp of the image it was made from, so a picture of another path or
// of an image since changed is a miss.
#include "dropkit/thumbnail_cache.h"

#include <mutex>
#include <new>
#include <unordered_set>

#include "dropkit/browser_settings.h"
#include "dropkit/cache_paths.h"
#include "dropkit/cache_slots.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/file_kind.h"
#include "dropkit/path_hash.h"
#include "dropkit/picture_source.h"

namespace {

bool Exists(const std::string& path) { return WinStat(path.c_str(), nullptr) == 0; }

// What a PictureRun remembers; the helpers of the worker share it.
struct RunMemory {
    std::mutex lock;
    bool running = false;
    std::string readyCacheFolder;  // ensured, and no store has failed since
    std::unordered_set<std::string> withoutThumbFolder;
};

RunMemory& Memory() {
    static RunMemory memory;
    return memory;
}

// The image's prepared picture, or "".
std::string PreparedPicture(const char* path) {
    RunMemory& m = Memory();
    std::string folder = FolderOf(path);
    {
        std::lock_guard<std::mutex> hold(m.lock);
        if (m.running && m.withoutThumbFolder.count(folder)) return "";
    }
    bool noThumbFolder = false;
    std::string prepared = FindPreparedImagePicture(path, noThumbFolder);
    if (noThumbFolder) {
        std::lock_guard<std::mutex> hold(m.lock);
        if (m.running) m.withoutThumbFolder.insert(std::move(folder));
    }
    return prepared;
}

bool CacheFolderReady(const std::string& folder) {
    RunMemory& m = Memory();
    {
        std::lock_guard<std::mutex> hold(m.lock);
        if (m.running && m.readyCacheFolder == folder) return true;
    }
    if (!EnsureFolder(folder)) return false;
    std::lock_guard<std::mutex> hold(m.lock);
    if (m.running) m.readyCacheFolder = folder;
    return true;
}

// A failed store may be a cache folder removed meanwhile: the next file
// makes sure of it again.
void ForgetCacheFolder() {
    RunMemory& m = Memory();
    std::lock_guard<std::mutex> hold(m.lock);
    m.readyCacheFolder.clear();
}

// The picture of a scene file: its prepared picture, else the scene icon.
int ScenePicture(const char* path, HIMAGELIST list) {
    const DropTool& tool = TheDropTool();
    std::string thumbFolder = FolderOf(path) + "\\thumb";
    if (!Exists(thumbFolder)) return tool.sceneIcon;
    std::string prepared = PreparedScenePicture(path);
    if (!Exists(prepared)) return tool.sceneIcon;
    Bitmap* bitmap = LoadPictureFile(prepared);
    int index = bitmap ? AddPicture(bitmap, FILE_KIND_SCENE, list) : -1;
    return index >= 0 ? index : tool.sceneIcon;
}

}  // namespace

int PictureIndex(const char* path, HIMAGELIST list, int kind, int deferImages) {
    const DropTool& tool = TheDropTool();
    switch (kind) {
        case FILE_KIND_SCENE:
            return ScenePicture(path, list);
        case FILE_KIND_IMAGE:
            if (deferImages) return tool.pendingIcon;
            // Out of memory for one image is a failed thumbnail, not the
            // end of the worker that asked.
            return AddImagePicture(ImagePictureBitmap(path), list);
        default:
            return tool.questionIcon;
    }
}

Bitmap* ImagePictureBitmap(const char* path) {
    // Out of memory for one image is a failed thumbnail, not the end of
    // the thread that asked.
    try {
        std::string prepared = PreparedPicture(path);
        if (!prepared.empty()) {
            Bitmap* bitmap = LoadPictureFile(prepared);
            if (bitmap) bitmap = PictureSized(bitmap);
            if (bitmap) return bitmap;
            // An unreadable prepared picture: the image's own thumbnail instead.
        }
        std::string cacheFolder = CacheFolderInUse();
        // Safe beside other helpers and other hosts without a lock: the
        // probe reads a name that is being taken as free or as taken, never
        // as damaged, and a free name is taken only while it is free.
        CacheLookup look;
        if (!cacheFolder.empty() && CacheFolderReady(cacheFolder)) look = LookUpCache(cacheFolder, path);
        if (look.hit) {
            // Decoded from the bytes the lookup read.
            Bitmap* bitmap = LoadPictureBytes(look.file, look.bytes.data(), look.pictureSize);
            if (bitmap) bitmap = PictureSized(bitmap);
            if (bitmap) return bitmap;
            // Unreadable: made again and replaced below.
            MarkUnreadable(look);
        }
        Bitmap* thumbnail = MakeThumbnail(path);
        if (!thumbnail) return nullptr;
        if (!look.file.empty() && !StoreInCache(look, path, ThumbnailFileBytes(thumbnail))) ForgetCacheFolder();
        return thumbnail;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

PictureRun::PictureRun() {
    RunMemory& m = Memory();
    std::lock_guard<std::mutex> hold(m.lock);
    m.running = true;
}

PictureRun::~PictureRun() {
    RunMemory& m = Memory();
    std::lock_guard<std::mutex> hold(m.lock);
    m.running = false;
    m.readyCacheFolder.clear();
    m.withoutThumbFolder.clear();
}

int AddImagePicture(Bitmap* bitmap, HIMAGELIST list) {
    int index = bitmap ? AddPicture(bitmap, FILE_KIND_IMAGE, list) : -1;
    return index >= 0 ? index : TheDropTool().questionIcon;
}

std::string CacheFolderInUse() {
    std::string folder = CurrentSettings().cacheFolder;
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

void ClearCache(Interface* ip) {
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    std::string folder = DefaultCacheFolder(ip);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.bmp").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((folder + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    SetCursor(previous);
}
