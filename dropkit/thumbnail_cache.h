// The pictures of the tree's files: prepared pictures in "thumb" folders,
// the thumbnail cache and thumbnails made from the images, each ending as a
// 32 x 32 picture in the tree's image list.
//
// Threads: PictureIndex runs on the user-interface thread while the tree is
// built and on the worker for image thumbnails, never on both at once; the
// worker's helpers run ImagePictureBitmap for it on other threads.
#pragma once

#include <string>

#include "host/bitmap.h"
#include "host/zentrax.h"
#include "winlayer/win.h"

// The image-list index to show for a file of the given kind: a prepared
// picture, a cached or new thumbnail, or one of the fixed icons. With
// deferImages, image files get the pending icon at once.
int PictureIndex(const char* path, HIMAGELIST list, int kind, int deferImages);

// The picture of an image file as a 32 x 32 bitmap, before it enters an
// image list: its prepared picture, its cache file or a new thumbnail
// (stored in the cache); null when none can be made. Safe on several
// threads at once for different paths.
Bitmap* ImagePictureBitmap(const char* path);
// While one lasts, ImagePictureBitmap remembers what each file's lookup
// learned that the next would ask again: that the cache folder is there
// (until a store fails) and which image folders have no "thumb" folder.
// The thumbnail worker holds one for its walk, so a folder or file that
// appears meanwhile is found at the next opening. One at a time.
class PictureRun {
public:
    PictureRun();
    ~PictureRun();
    PictureRun(const PictureRun&) = delete;
    PictureRun& operator=(const PictureRun&) = delete;
};

// Adds such a bitmap to the list (deleting it): its index, or the question
// icon for null or a picture the list refuses.
int AddImagePicture(Bitmap* bitmap, HIMAGELIST list);

// Deletes the .bmp files of the default cache folder.
void ClearCache(Interface* ip);

// The cache folder of the current settings without a trailing backslash.
std::string CacheFolderInUse();
