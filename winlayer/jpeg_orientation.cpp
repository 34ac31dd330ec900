/*
 * Hands a JPEG held in memory to libexif and takes the orientation from the first image directory,
 * checking the entry's format and size before reading its number.
 */
#include "winlayer/jpeg_orientation.h"

#include <libexif/exif-data.h>

#include <memory>

namespace winlayer {

int ReadJpegOrientation(const unsigned char* bytes, size_t size) {
    // libexif takes the size as an unsigned int, so a larger one would be cut by the cast below.
    if (!bytes || size < 4 || size > 0xFFFFFFFFu) return 1;
    std::unique_ptr<ExifData, void (*)(ExifData*)> data(exif_data_new(), exif_data_unref);
    if (!data) return 1;
    // Only reading: the library must not rewrite tags it finds unusual.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), bytes, static_cast<unsigned int>(size));
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || !entry->data || entry->size < 2)
        return 1;
    // The number is in the file's own byte order: the bytes 00 06 are 6 in Motorola order but 1536
    // in Intel order.
    int value = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return value >= 1 && value <= 8 ? value : 1;
}

}  // namespace winlayer
