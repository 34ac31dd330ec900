// Reads of an initialisation file through the Windows-shaped calls, into
// rooms of every small size: the first input byte picks the room, the rest
// is the file. Each answer must fit its room, so that a read never writes
// past the caller's buffer (the buffer is exactly the room, so the address
// checker sees one byte too many).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "winlayer/ini_file.h"

namespace {

const std::string& FilePath() {
    static const std::string path = "/tmp/iniread_fuzz_" + std::to_string(getpid()) + ".ini";
    return path;
}

// A read answers at most room - 1 characters and never writes past room.
void Read(const char* section, const char* key, DWORD room) {
    std::vector<char> buffer(room);
    DWORD n = GetPrivateProfileStringA(section, key, "default", buffer.data(), room, FilePath().c_str());
    if (room > 0 && n >= room) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    DWORD room = data[0] % 40;
    FILE* f = std::fopen(FilePath().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    Read(nullptr, nullptr, room);               // the section names
    Read("Object Directories", nullptr, room);  // a section's key names
    Read("Object Directories", "Count", room);  // a value
    Read("UI", "Use Thumbnails", room);
    (void)GetPrivateProfileIntA("UI", "Use Thumbnails", 7, FilePath().c_str());
    return 0;
}
