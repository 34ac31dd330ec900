// The EXIF orientation tag of a JPEG: how the stored pixels must be turned
// to show the picture as it was taken (a phone held upright stores its
// picture sideways and says so here). Values as the tag defines them:
//   1 upright            2 mirrored left to right   3 turned half round
//   4 mirrored top to bottom                        5 mirrored about the
//   main diagonal        6 to be turned a quarter clockwise
//   7 mirrored about the other diagonal             8 to be turned a
//   quarter anticlockwise
#pragma once

#include <cstddef>

namespace winlayer {

// The orientation the bytes of a JPEG file carry, read with libexif; 1 when
// there is no EXIF block, no orientation tag or a value outside 1 to 8.
// Safe to call from several threads at once.
int ReadJpegOrientation(const unsigned char* bytes, size_t size);

}  // namespace winlayer
