// Fuzz target of a cache file's recorded source: any file is read without
// reading outside it or allocating more than it holds; a file is taken as
// made from a path and stamp only when it ends in exactly their record; and
// any file with that record appended is.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "dropkit/cache_entry.h"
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
    static const std::string file = [] {
        std::string name = "/tmp/dropkit_cache_entry_fuzz." + std::to_string(getpid()) + ".bmp";
        return name;
    }();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    for (const char* path : PATHS)
        for (const SourceStamp& stamp : STAMPS) {
            CacheSource source = CheckCacheSource(file, path, stamp);
            if ((source == CacheSource::MATCHES) != EndsWith(bytes, Record(path, stamp))) std::abort();
            if (source == CacheSource::ABSENT) std::abort();
        }
    // Appending a record makes the file that path's, whatever came before.
    if (!RecordCacheSource(file, PATHS[1], STAMPS[1]) ||
        CheckCacheSource(file, PATHS[1], STAMPS[1]) != CacheSource::MATCHES ||
        CheckCacheSource(file, PATHS[2], STAMPS[1]) != CacheSource::OTHER_PATH)
        std::abort();
    return 0;
}
