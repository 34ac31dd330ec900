// File search, file status and folders.
#include "winlayer/files.h"

#include "winlayer/detail/file_replace_error.h"
#include "winlayer/errors.h"
#include "winlayer/file_replace.h"
#include "winlayer/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Carries Windows-style file calls out on Linux: paths go through ToLinuxPath, a POSIX call does
// the work, and a failure becomes a last-error code. A folder search reads and sorts all matching
// names at once into a Search, which the handle table then owns. FindNextFileA walks that list and
// looks up each entry's status only when its turn comes, and FindClose frees it. The table's mutex
// guards the open searches and their positions.
struct Search {
    std::string folder;  // Linux folder of the entries
    std::vector<std::string> names;
    size_t next = 0;
};

// Owns the open searches by handle value. Values rise by 4 and are not handed out again after a
// close, so an old handle does not reach a newer search.
struct Searches {
    std::mutex mutex;
    std::map<uintptr_t, std::unique_ptr<Search>> open;
    uintptr_t nextHandle = 0x40000;
};

// Allocated once and not destroyed, so the table is still usable while other static objects are
// torn down at exit.
Searches& TheSearches() {
    static auto* s = new Searches;
    return *s;
}

// Matches the whole name against * and ?, ignoring case. For "*.txt" and "a.txt" the star first
// tries to cover nothing, fails on "a" against ".", then covers "a" and the rest matches.
bool Matches(const char* p, const char* n) {
    for (;; ++p, ++n) {
        if (*p == '*') {
            while (*p == '*') ++p;
            if (!*p) return true;
            // The empty rest need not be tried: the pattern goes on with a character other than a
            // star, which needs one to match.
            for (; *n; ++n)
                if (Matches(p, n)) return true;
            return false;
        }
        if (!*p) return !*n;
        if (!*n) return false;
        if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*n)))
            return false;
    }
}

// With "*.*" a name such as "Makefile" fails the first test, but the pattern cut to "*" matches
// it.
bool PatternMatches(const std::string& pattern, const std::string& name) {
    if (Matches(pattern.c_str(), name.c_str())) return true;
    // "name.*" also finds "name" without any extension.
    return pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
           Matches(pattern.substr(0, pattern.size() - 2).c_str(), name.c_str());
}

DWORD AttributesOf(const struct stat& st) {
    DWORD a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    // Only the owner's write bit counts, whoever runs the process.
    if (!(st.st_mode & S_IWUSR)) a |= FILE_ATTRIBUTE_READONLY;
    return a;
}

// Time 0, the start of 1970, gives 116444736000000000, split into a low and a high half of 32
// bits.
FILETIME FileTimeOf(time_t t) {
    // 100-nanosecond steps since 1601.
    unsigned long long v = (static_cast<unsigned long long>(t) + 11644473600ull) * 10000000ull;
    return FILETIME{static_cast<DWORD>(v), static_cast<DWORD>(v >> 32)};
}

// The status is that of a link's target, so a link leading nowhere answers false, like an entry
// deleted since the listing; data is then untouched.
bool Fill(const Search& s, const std::string& name, WIN32_FIND_DATAA* data) {
    struct stat st;
    if (::stat((s.folder + "/" + name).c_str(), &st) != 0) return false;
    std::memset(data, 0, sizeof *data);
    data->dwFileAttributes = AttributesOf(st);
    data->ftLastWriteTime = data->ftCreationTime = data->ftLastAccessTime = FileTimeOf(st.st_mtime);
    unsigned long long size = S_ISDIR(st.st_mode) ? 0 : static_cast<unsigned long long>(st.st_size);
    // A file of 5 GiB (5368709120 bytes) gives high 1 and low 1073741824.
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    std::snprintf(data->cFileName, sizeof data->cFileName, "%s", name.c_str());
    return true;
}

// Answers the next entry that still exists.
bool FillNext(Search& s, WIN32_FIND_DATAA* data) {
    // The position moves on before the entry is tried, so one that has vanished is skipped for
    // good.
    while (s.next < s.names.size())
        if (Fill(s, s.names[s.next++], data)) return true;
    return false;
}

// Call it before anything else can change errno. Values without a case of their own read as
// refused access.
void SetErrorFromErrno() {
    switch (errno) {
        case ENOENT:
            SetLastError(ERROR_PATH_NOT_FOUND);
            break;
        case EEXIST:
            SetLastError(ERROR_ALREADY_EXISTS);
            break;
        case ENOTEMPTY:
            SetLastError(ERROR_DIR_NOT_EMPTY);
            break;
        default:
            SetLastError(ERROR_ACCESS_DENIED);
            break;
    }
}

}  // namespace

// Splits the pattern at its last separator; wildcards work only in the part after it. The first
// entry is filled in before a handle exists, so a failed search leaves nothing to close.
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data) {
    if (!pattern || !data) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string text = pattern;
    size_t cut = text.find_last_of("\\/");
    std::string folder, name;
    if (cut == std::string::npos) {
        // A drive without a separator means its root here: "C:*.txt" searches "C:\" for "*.txt".
        bool drive = text.size() >= 2 && text[1] == ':';
        folder = drive ? text.substr(0, 2) + "\\" : ".";
        name = drive ? text.substr(2) : text;
    } else {
        folder = text.substr(0, cut);
        // Keep the separator of a root: "C:\x" searches "C:\", "\x" searches "\".
        if (folder.empty() || (folder.size() == 2 && folder[1] == ':')) folder = text.substr(0, cut + 1);
        name = text.substr(cut + 1);
    }
    if (name.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_unique<Search>();
    search->folder = ToLinuxPath(folder.c_str());
    DIR* dir = ::opendir(search->folder.c_str());
    if (!dir) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::vector<std::string> names;
    while (dirent* e = ::readdir(dir)) {
        std::string n = e->d_name;
        if (PatternMatches(name, n)) names.push_back(n);
    }
    ::closedir(dir);
    // "." and ".." come first, then names without regard to case. The bytewise comparison settles
    // names that differ only in case, such as "A" before "a", so the order does not depend on
    // readdir.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        bool dotsA = a == "." || a == "..", dotsB = b == "." || b == "..";
        if (dotsA != dotsB) return dotsA;
        int c = strcasecmp(a.c_str(), b.c_str());
        return c != 0 ? c < 0 : a < b;
    });
    search->names = std::move(names);
    if (!FillNext(*search, data)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    Searches& s = TheSearches();
    std::lock_guard lock(s.mutex);
    uintptr_t h = s.nextHandle;
    s.nextHandle += 4;
    s.open[h] = std::move(search);
    return reinterpret_cast<HANDLE>(h);
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* data) {
    Searches& s = TheSearches();
    std::lock_guard lock(s.mutex);
    auto it = s.open.find(reinterpret_cast<uintptr_t>(handle));
    if (it == s.open.end() || !data) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // A finished search stays in the table until FindClose, and further calls give the same
    // answer.
    if (!FillNext(*it->second, data)) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    return TRUE;
}

BOOL FindClose(HANDLE handle) {
    Searches& s = TheSearches();
    std::lock_guard lock(s.mutex);
    // Erasing the entry frees its Search; closing the same handle again finds nothing and fails.
    if (!s.open.erase(reinterpret_cast<uintptr_t>(handle))) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

DWORD GetFileAttributesA(LPCSTR path) {
    struct stat st;
    std::string p = ToLinuxPath(path);
    if (p.empty() || ::stat(p.c_str(), &st) != 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(st);
}

BOOL CreateDirectoryA(LPCSTR path, void*) {
    std::string p = ToLinuxPath(path);
    if (p.empty() || ::mkdir(p.c_str(), 0777) != 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR path) {
    std::string p = ToLinuxPath(path);
    if (p.empty() || ::rmdir(p.c_str()) != 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteFileA(LPCSTR path) {
    std::string p = ToLinuxPath(path);
    struct stat st;
    if (p.empty() || ::stat(p.c_str(), &st) != 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    // Folders are refused here and left to RemoveDirectoryA.
    if (S_ISDIR(st.st_mode) || ::unlink(p.c_str()) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFileA(LPCSTR from, LPCSTR to) {
    std::string a = ToLinuxPath(from), b = ToLinuxPath(to);
    // Refusing an existing target must be one step with the move: a check
    // before a rename lets two movers both take the same name.
    int moved = ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_NOREPLACE);
    // Only these two values lead to the fallback. Others, such as EEXIST for a taken name, are
    // final.
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without that rename: a hard link fails the same way.
        struct stat st;
        // Folders cannot be hard-linked, so they keep the failure of the rename.
        if (::lstat(a.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && ::link(a.c_str(), b.c_str()) == 0) {
            ::unlink(a.c_str());
            moved = 0;
        }
    }
    if (moved != 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags) {
    if (!(flags & MOVEFILE_REPLACE_EXISTING)) return MoveFileA(from, to);
    std::string a = ToLinuxPath(from), b = ToLinuxPath(to);
    struct stat st;
    // Checked first because rename would let a folder take the place of an empty one.
    if (::stat(b.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (::rename(a.c_str(), b.c_str()) != 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL ReplaceFileA(LPCSTR replaced, LPCSTR replacement, LPCSTR backup, DWORD flags, void* exclude, void* reserved) {
    (void)flags;
    (void)exclude;
    (void)reserved;
    // No backup copy is made here, so asking for one is refused rather than ignored.
    if (!replaced || !replacement || backup) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int e = 0;
    winlayer::ReplaceFileWithFile(ToLinuxPath(replaced), ToLinuxPath(replacement), &e);
    if (e == 0) return TRUE;
    // Unlike a settings write, a missing target reads as a missing file, and
    // a file in the way of a folder on its path as refused access.
    SetLastError(e == ENOENT    ? ERROR_FILE_NOT_FOUND
                 : e == ENOTDIR ? ERROR_ACCESS_DENIED
                                : winlayer::ReplaceErrorCode(e));
    return FALSE;
}

// The result has two meanings: for "C:\a" it is 4 when the text was copied, but 5, counting the
// closing zero, when the buffer is missing or too small.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return 0;
    std::string w = ToWindowsPath(cwd);
    if (!buffer || size < w.size() + 1) return static_cast<DWORD>(w.size() + 1);
    std::memcpy(buffer, w.c_str(), w.size() + 1);
    return static_cast<DWORD>(w.size());
}

// The folder belongs to the whole process, so this changes relative paths for every thread.
BOOL SetCurrentDirectoryA(LPCSTR path) {
    std::string p = ToLinuxPath(path);
    if (p.empty() || ::chdir(p.c_str()) != 0) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

// Answers 0 or -1 and sets no last-error code itself. With a null info it only tests whether the
// path exists.
int WinStat(const char* path, WinStatInfo* info) {
    struct stat st;
    std::string p = ToLinuxPath(path);
    if (p.empty() || ::stat(p.c_str(), &st) != 0) return -1;
    if (info)
        *info = WinStatInfo{S_ISDIR(st.st_mode),
                            static_cast<long long>(st.st_size),
                            static_cast<long long>(st.st_mtime),
                            static_cast<unsigned long long>(st.st_dev),
                            static_cast<unsigned long long>(st.st_ino),
                            static_cast<long>(st.st_mtim.tv_nsec)};
    return 0;
}
