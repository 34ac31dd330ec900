// Initialisation files on disk: reading with defaults and rooms, crash-safe
// rewriting.
#include "winlayer/ini_file.h"

#include "winlayer/detail/file_replace_error.h"
#include "winlayer/errors.h"
#include "winlayer/file_replace.h"
#include "winlayer/ini_document.h"
#include "winlayer/paths.h"
#include "winlayer/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

using winlayer::IniDocument;

namespace {

std::mutex fileMutex;  // one read-modify-write at a time

std::string ResolveIniPath(LPCSTR fileName) {
    std::string name = fileName ? fileName : "";
    if (name.find_first_of("\\/:") == std::string::npos) name = "C:\\Windows\\" + name;
    return ToLinuxPath(name.c_str());
}

enum class ReadOutcome { Read, Missing, Failed };

// The whole file. A file that is not there reads as empty; one that is there
// but cannot be read (a folder, a device, no permission, a read error) fails,
// so that a write never replaces what it could not see.
ReadOutcome ReadAll(const std::string& path, std::string& out) {
    out.clear();
    // A pipe planted under the name must not hang the call.
    winlayer::RegularFile file = winlayer::OpenRegularFile(path, O_RDONLY);
    if (!file)
        return file.refusal == winlayer::OpenRefusal::OPEN_FAILED && file.error == ENOENT ? ReadOutcome::Missing
                                                                                          : ReadOutcome::Failed;
    const int fd = file.fd;
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.clear();
            return ReadOutcome::Failed;
        }
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return ReadOutcome::Read;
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

bool HasLineBreak(const char* s) { return s && std::strpbrk(s, "\r\n") != nullptr; }

// Names and values that the file could not give back as written: a line
// break splits the line, "]" ends a section name early, "=" ends a key, and
// a key starting with ";" or "[" reads as a comment or a section.
bool Storable(LPCSTR section, LPCSTR key, LPCSTR value) {
    if (HasLineBreak(section) || std::strchr(section, ']')) return false;
    if (key) {
        if (HasLineBreak(key) || std::strchr(key, '=')) return false;
        const char* first = key + std::strspn(key, " \t");
        if (*first == ';' || *first == '[') return false;
    }
    return !HasLineBreak(value);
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
    if (!Storable(section, key, value)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string path = ResolveIniPath(fileName);
    std::lock_guard lock(fileMutex);
    std::string bytes;
    if (ReadAll(path, bytes) == ReadOutcome::Failed) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    IniDocument doc = IniDocument::Parse(bytes);
    if (!key)
        doc.EmptySection(section);
    else if (!value)
        doc.DeleteKey(section, key);
    else
        doc.Set(section, key, value);
    std::string text = doc.Serialize();
    int error = 0;
    if (!winlayer::ReplaceFileContent(path, text.data(), text.size(), &error).empty()) {
        SetLastError(winlayer::ReplaceErrorCode(error));
        return FALSE;
    }
    return TRUE;
}
