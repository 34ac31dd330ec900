// PictureIndex, the thumbnail cache's files and ClearCache.
//
// Cache files are written under a scratch name and renamed into place, and
// carry the path they were made from (cache_format.h): a file made for
// another path with the same hash is a miss, and that image's thumbnail is
// made each time without replacing the other's.
#include "dropkit/thumbnail_cache.h"

#include "dropkit/browser_settings.h"
#include "dropkit/cache_entry.h"
#include "dropkit/cache_paths.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/file_kind.h"
#include "dropkit/path_hash.h"
#include "dropkit/picture_source.h"

namespace {

bool Exists(const std::string& path) { return WinStat(path.c_str(), nullptr) == 0; }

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

// Stores a new thumbnail as the cache file, whole or not at all.
void StoreInCache(Bitmap* thumbnail, const std::string& cacheFile, const char* path) {
    std::string scratch = CacheScratchName(cacheFile);
    if (StoreThumbnail(thumbnail, scratch) && RecordCacheSource(scratch, path) &&
        MoveFileExA(scratch.c_str(), cacheFile.c_str(), MOVEFILE_REPLACE_EXISTING))
        return;
    DeleteFileA(scratch.c_str());
}

int ImagePicture(const char* path, HIMAGELIST list) {
    const DropTool& tool = TheDropTool();
    std::string prepared = FindPreparedImagePicture(path);
    if (!prepared.empty()) {
        Bitmap* bitmap = LoadPictureFile(prepared);
        int index = bitmap ? AddPicture(bitmap, FILE_KIND_IMAGE, list) : -1;
        if (index >= 0) return index;
        // An unreadable prepared picture: the image's own thumbnail instead.
    }
    std::string cacheFolder = CacheFolderInUse();
    bool cacheUsable = !cacheFolder.empty() && EnsureFolder(cacheFolder);
    std::string cacheFile;
    bool mayStore = cacheUsable;
    if (cacheUsable) {
        cacheFile = CacheFilePath(cacheFolder, path);
        if (Exists(cacheFile)) {
            CacheSource source = CheckCacheSource(cacheFile, path);
            if (source == CacheSource::MATCHES) {
                Bitmap* bitmap = LoadPictureFile(cacheFile);
                int index = bitmap ? AddPicture(bitmap, FILE_KIND_IMAGE, list) : -1;
                if (index >= 0) return index;
                // Unreadable: made again and replaced below.
            } else if (source == CacheSource::OTHER_PATH) {
                mayStore = false;
            }
        }
    }
    Bitmap* thumbnail = MakeThumbnail(path);
    if (!thumbnail) return tool.questionIcon;
    if (mayStore) StoreInCache(thumbnail, cacheFile, path);
    int index = AddPicture(thumbnail, FILE_KIND_IMAGE, list);
    return index >= 0 ? index : tool.questionIcon;
}

}  // namespace

int PictureIndex(const char* path, HIMAGELIST list, int kind, int deferImages) {
    const DropTool& tool = TheDropTool();
    switch (kind) {
        case FILE_KIND_SCENE:
            return ScenePicture(path, list);
        case FILE_KIND_IMAGE:
            return deferImages ? tool.pendingIcon : ImagePicture(path, list);
        default:
            return tool.questionIcon;
    }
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
