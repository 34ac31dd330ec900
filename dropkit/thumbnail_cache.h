// The pictures of the tree's files: prepared pictures in "thumb" folders,
// the thumbnail cache and thumbnails made from the images, each ending as a
// 32 x 32 picture in the tree's image list.
//
// Threads: PictureIndex runs on the user-interface thread while the tree is
// built and on the worker for image thumbnails, never on both at once.
#pragma once

#include <string>

#include "host/zentrax.h"
#include "winlayer/win.h"

// The image-list index to show for a file of the given kind: a prepared
// picture, a cached or new thumbnail, or one of the fixed icons. With
// deferImages, image files get the pending icon at once.
int PictureIndex(const char* path, HIMAGELIST list, int kind, int deferImages);

// Deletes the .bmp files of the default cache folder.
void ClearCache(Interface* ip);

// Path helpers, on Windows paths.
std::string FolderOf(const std::string& path);  // before the last backslash
std::string NameOf(const std::string& path);    // after the last backslash
std::string StemOf(const std::string& name);    // up to the last full stop
// F\thumb\B.bmp of a scene file F\B.ext.
std::string PreparedScenePicture(const std::string& path);
// The first F\thumb\B.* of an image file F\B.ext that a search lists, or "".
std::string FindPreparedImagePicture(const std::string& path);
// The cache folder of the current settings without a trailing backslash.
std::string CacheFolderInUse();
// cacheFolder\<hash>.bmp, with one separator.
std::string CacheFilePath(const std::string& cacheFolder, const char* path);
// Makes the folder and any missing folders above it; true when it exists.
bool EnsureFolder(const std::string& folder);
