// The EXIF orientation of any bytes: always a value of 1 to 8.
#include <cstddef>
#include <cstdint>

#include "winlayer/jpeg_orientation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int value = winlayer::ReadJpegOrientation(data, size);
    if (value < 1 || value > 8) __builtin_trap();
    return 0;
}
