// C-runtime-style file I/O over stdio.
#include "winlayer/win_file.h"

#include "winlayer/paths.h"
#include "winlayer/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

// Wraps a stdio stream opened on a converted Windows path. WinFileOpen checks the mode, opens a
// descriptor with matching flags and hands it to a stream; the other functions work on that stream
// and answer failure for a null file. The caller owns the result until WinFileClose frees it.
struct WinFile {
    FILE* stream;
};

WinFile* WinFileOpen(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    std::string m;
    // Drops b and t and refuses unknown letters, so "r+b" becomes "r+".
    for (const char* c = mode; *c; ++c) {
        if (std::strchr("rwa+x", *c))
            m += *c;
        else if (*c != 'b' && *c != 't')
            return nullptr;
    }
    if (m.empty() || !std::strchr("rwa", m[0])) return nullptr;
    // Exclusive creation makes sense only with w, the mode that creates a new file.
    if (m.find('x') != std::string::npos && m[0] != 'w') return nullptr;
    std::string p = ToLinuxPath(path);
    if (p.empty()) return nullptr;
    const bool update = m.find('+') != std::string::npos;
    int flags = update ? O_RDWR : m[0] == 'r' ? O_RDONLY : O_WRONLY;
    if (m[0] == 'w') flags |= O_CREAT | O_TRUNC;
    if (m[0] == 'a') flags |= O_CREAT | O_APPEND;
    // O_EXCL fails on any existing name, a link included.
    const bool exclusive = m.find('x') != std::string::npos;
    if (exclusive) flags |= O_EXCL;
    winlayer::RegularFile file = winlayer::OpenRegularFile(p, flags, exclusive ? 0600 : 0666);
    if (!file) {
        // Leaves a reason in errno even when the open reported none.
        errno = file.error ? file.error : EINVAL;
        return nullptr;
    }
    // The x is left out, since the flags have already applied it at the open.
    std::string streamMode = m.substr(0, 1) + (update ? "+" : "");
    FILE* f = ::fdopen(file.fd, streamMode.c_str());
    // Until fdopen succeeds the descriptor is still ours to close; afterwards fclose closes it.
    if (!f) {
        ::close(file.fd);
        return nullptr;
    }
    return new WinFile{f};
}

size_t WinFileRead(void* buffer, size_t size, size_t count, WinFile* file) {
    return file && buffer ? std::fread(buffer, size, count, file->stream) : 0;
}

size_t WinFileWrite(const void* buffer, size_t size, size_t count, WinFile* file) {
    return file && buffer ? std::fwrite(buffer, size, count, file->stream) : 0;
}

int WinFileSeek(WinFile* file, long long offset, int origin) {
    if (!file) return -1;
    int whence = origin == WIN_SEEK_CUR ? SEEK_CUR : origin == WIN_SEEK_END ? SEEK_END : SEEK_SET;
    // Checked after the mapping above, which turns an unknown origin into SEEK_SET.
    if (origin < 0 || origin > 2) return -1;
    return fseeko(file->stream, static_cast<off_t>(offset), whence) == 0 ? 0 : -1;
}

long long WinFileTell(WinFile* file) { return file ? static_cast<long long>(ftello(file->stream)) : -1; }

int WinFileFlush(WinFile* file) { return file && std::fflush(file->stream) == 0 ? 0 : -1; }

int WinFileClose(WinFile* file) {
    if (!file) return -1;
    int r = std::fclose(file->stream);
    // Freed even when fclose fails, as the stream cannot be used again after it.
    delete file;
    return r == 0 ? 0 : -1;
}

int WinFileSetLength(WinFile* file, long long length) {
    // Buffered writes must reach the file before the cut; flushed later, they could lengthen it
    // again.
    if (!file || length < 0 || std::fflush(file->stream) != 0) return -1;
    return ::ftruncate(fileno(file->stream), static_cast<off_t>(length)) == 0 ? 0 : -1;
}
