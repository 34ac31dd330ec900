// Initialisation files on disk: reading with defaults and rooms, atomic
// rewriting.
#include "winlayer/ini_file.h"

#include "winlayer/errors.h"
#include "winlayer/ini_document.h"
#include "winlayer/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

using winlayer::IniDocument;

namespace {

std::mutex fileMutex;  // one read-modify-write at a time
std::atomic<unsigned> tempCounter{0};

std::string ResolveIniPath(LPCSTR fileName) {
    std::string name = fileName ? fileName : "";
    if (name.find_first_of("\\/:") == std::string::npos) name = "C:\\Windows\\" + name;
    return ToLinuxPath(name.c_str());
}

bool ReadAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// The file as it stands; a missing or unreadable one reads as empty.
IniDocument ReadDocument(LPCSTR fileName) {
    std::string bytes;
    {
        std::lock_guard lock(fileMutex);
        ReadAll(ResolveIniPath(fileName), bytes);
    }
    return IniDocument::Parse(bytes);
}

bool WriteAtomically(const std::string& path, const std::string& bytes) {
    std::string temp = path + ".zt-tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

DWORD CopyValue(const std::string& value, LPSTR buffer, DWORD size) {
    DWORD n = static_cast<DWORD>(std::min<size_t>(value.size(), size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = 0;
    return n;
}

// A list of names, each ended by 0, the list by another 0.
DWORD CopyNames(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    if (size < 2) {
        if (size == 1) buffer[0] = 0;
        return 0;
    }
    DWORD at = 0;
    for (const std::string& n : names) {
        if (at + n.size() + 1 > size - 1) {
            // Cut: what fits, then the two terminators. The names before
            // may already fill all but the last place.
            DWORD room = at < size - 2 ? size - 2 - at : 0;
            std::memcpy(buffer + at, n.data(), room);
            buffer[size - 2] = 0;
            buffer[size - 1] = 0;
            return size - 2;
        }
        std::memcpy(buffer + at, n.c_str(), n.size() + 1);
        at += static_cast<DWORD>(n.size() + 1);
    }
    buffer[at] = 0;
    return at;
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName) {
    if (!buffer || size == 0) return 0;
    IniDocument doc = ReadDocument(fileName);
    if (!section) return CopyNames(doc.SectionNames(), buffer, size);
    if (!key) return CopyNames(doc.KeyNames(section), buffer, size);
    std::string value;
    if (!doc.Get(section, key, value)) {
        value = defaultValue ? defaultValue : "";
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
        SetLastError(ERROR_FILE_NOT_FOUND);
    }
    return CopyValue(value, buffer, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    char text[64];
    if (!section || !key) return static_cast<UINT>(defaultValue);
    std::string value;
    if (!ReadDocument(fileName).Get(section, key, value)) return static_cast<UINT>(defaultValue);
    std::snprintf(text, sizeof text, "%s", value.c_str());
    return static_cast<UINT>(std::strtol(text, nullptr, 10));
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section || !fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string path = ResolveIniPath(fileName);
    std::lock_guard lock(fileMutex);
    std::string bytes;
    ReadAll(path, bytes);
    IniDocument doc = IniDocument::Parse(bytes);
    if (!key)
        doc.EmptySection(section);
    else if (!value)
        doc.DeleteKey(section, key);
    else
        doc.Set(section, key, value);
    if (!WriteAtomically(path, doc.Serialize())) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}
