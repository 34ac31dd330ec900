// Fuzz target of a cache file's recorded source: any bytes are checked
// without reading outside them; they are taken as made from a path and
// stamp only when they end in exactly their record, and then the picture is
// what comes before it; the same bytes read from a file give the same
// answer; and any bytes with that record appended are that path's.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dropkit/cache_entry.h"
#include "dropkit/cache_format.h"
#include "winlayer/win.h"

namespace {

const char* const PATHS[] = {"", "C:\\art\\ab.jpg", "C:\\art\\bZ.jpg"};
const SourceStamp STAMPS[] = {{}, {3157, 1767225600, 123456789}};

std::string Record(const char* path, const SourceStamp& s) {
    std::string out = path;
    auto put = [&out](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
    };
    put(static_cast<uint64_t>(s.size), 8);
    put(static_cast<uint64_t>(s.modified), 8);
    put(static_cast<uint64_t>(s.modifiedNanoseconds), 4);
    put(std::strlen(path), 4);
    return out + "DKS2";
}

bool EndsWith(const std::string& bytes, const std::string& tail) {
    return bytes.size() >= tail.size() && bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = "/tmp/dropkit_cache_entry_fuzz." + std::to_string(getpid()) + ".bmp";
    // A copy of exactly the input's length, so a read past it is caught.
    std::vector<uint8_t> exact(data, data + size);
    const std::string bytes(data, data + size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    for (const char* path : PATHS)
        for (const SourceStamp& stamp : STAMPS) {
            size_t pictureSize = size + 1;
            CacheSource source = CheckCacheBytes(exact.data(), exact.size(), path, stamp, &pictureSize);
            const std::string record = Record(path, stamp);
            if ((source == CacheSource::MATCHES) != EndsWith(bytes, record)) std::abort();
            if (source == CacheSource::ABSENT) std::abort();
            if (source == CacheSource::MATCHES && pictureSize != size - record.size()) std::abort();
            // A file too long to be a cache file is not believed at all.
            if (size >= cache_format::MAX_FILE_BYTES) continue;
            std::vector<uint8_t> read;
            size_t readPicture = 0;
            if (ReadCacheFile(file, path, stamp, read, readPicture) != source || read != exact) std::abort();
            if (source == CacheSource::MATCHES && readPicture != pictureSize) std::abort();
        }
    // Appending a record makes the bytes that path's, whatever came before.
    std::vector<uint8_t> recorded = exact;
    if (!AppendCacheRecord(recorded, PATHS[1], STAMPS[1]) ||
        CheckCacheBytes(recorded.data(), recorded.size(), PATHS[1], STAMPS[1]) != CacheSource::MATCHES ||
        CheckCacheBytes(recorded.data(), recorded.size(), PATHS[2], STAMPS[1]) != CacheSource::OTHER_PATH)
        std::abort();
    if (!RecordCacheSource(file, PATHS[1], STAMPS[1]) ||
        CheckCacheSource(file, PATHS[1], STAMPS[1]) != CacheSource::MATCHES)
        std::abort();
    return 0;
}
