/*
 * Reads by absolute offset, from memory or an open file, each checked against the source's size
 * before any byte is copied.
 */
#include "dropkit/byte_source.h"

#include <cstring>

#include "winlayer/win_file.h"

namespace {

// Subtracting cannot wrap as offset + count could: with size 10 and offset 8, 2 bytes remain, so a
// count of 3 fails.
bool Inside(uint64_t offset, size_t count, uint64_t size) { return offset <= size && count <= size - offset; }

}  // namespace

bool MemoryBytes::Read(uint64_t offset, void* buffer, size_t count) {
    if (!Inside(offset, count, size)) return false;
    if (count) std::memcpy(buffer, data + offset, count);
    return true;
}

FileBytes::FileBytes(WinFile* file) : file(file) {
    if (!file || WinFileSeek(file, 0, WIN_SEEK_END) != 0) return;
    long long end = WinFileTell(file);
    if (end < 0) return;
    size = uint64_t(end);
    sizeKnown = true;
}

bool FileBytes::Read(uint64_t offset, void* buffer, size_t count) {
    if (!sizeKnown || !Inside(offset, count, size)) return false;
    if (count == 0) return true;
    // Seeks every time, since the constructor leaves the position at the file's end.
    if (WinFileSeek(file, static_cast<long long>(offset), WIN_SEEK_SET) != 0) return false;
    return WinFileRead(buffer, 1, count, file) == count;
}
