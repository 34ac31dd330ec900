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

// The cache folder of the current settings without a trailing backslash.
std::string CacheFolderInUse();
