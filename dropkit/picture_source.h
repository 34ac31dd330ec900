// The bitmap manager's side of the pictures: loading, making and storing
// 32 x 32 thumbnails, and turning a bitmap into a picture of an image list.
//
// Loads are silent (no message for an unreadable file) on the calling
// thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/bitmap.h"
#include "host/zentrax.h"
#include "winlayer/win.h"

// The picture file as a bitmap, or null when it cannot be read.
Bitmap* LoadPictureFile(const std::string& file);
// The same for the file's bytes, already read (file names the picture and
// gives its format).
Bitmap* LoadPictureBytes(const std::string& file, const uint8_t* bytes, size_t size);
// A 32 x 32 true-colour copy of the image file, or null when the file
// cannot be read.
Bitmap* MakeThumbnail(const char* imagePath);
// The bitmap as a 32 x 32 true-colour picture (itself when it is one,
// else resized; the original is deleted either way); null when it cannot be.
Bitmap* PictureSized(Bitmap* bitmap);
// The bitmap as the bytes of a BMP file; empty when it cannot be encoded.
std::vector<uint8_t> ThumbnailFileBytes(Bitmap* bitmap);
void DeletePicture(Bitmap* bitmap);
// Adds the bitmap to the list as a 32 x 32 picture (scaled when it is
// another size): a scene picture with black transparent, an image thumbnail
// opaque. Deletes the bitmap. Answers the index, or -1 when the bitmap
// gives no picture.
int AddPicture(Bitmap* bitmap, int kind, HIMAGELIST list);
