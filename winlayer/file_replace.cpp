// Crash-safe replacement of a file's content (see file_replace.h).
#include "winlayer/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace winlayer {

namespace {

constexpr int MAX_LINKS = 40;  // as the kernel's own limit on a path
constexpr int MAX_NAME_TRIES = 100;

std::atomic<unsigned> nameCounter{0};

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links from path to the file they end at, which may not
// exist yet. Answers 0 or an errno value.
int FollowLinks(const std::string& path, std::string& target, struct stat& st, bool& exists) {
    target = path;
    for (int hops = 0;; ++hops) {
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            exists = false;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            return 0;
        }
        if (hops == MAX_LINKS) return ELOOP;
        std::string link(size_t(st.st_size > 0 ? st.st_size : 0) + 256, '\0');
        ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        link.resize(size_t(n));
        target = !link.empty() && link[0] == '/' ? link : FolderOf(target) + "/" + link;
    }
}

// Writes all of the bytes; answers 0 or an errno value.
int WriteAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, p + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += size_t(n);
    }
    return 0;
}

// A device or a pipe cannot be renamed over: its bytes go to it directly.
int WriteInPlace(const std::string& target, const void* data, size_t size) {
    int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return errno;
    int e = WriteAll(fd, data, size);
    if (::close(fd) != 0 && e == 0) e = errno;
    return e;
}

// A new file beside the target, made exclusively: an existing name, a
// planted link included, is never opened, another name is tried.
int CreateTemporary(const std::string& target, mode_t mode, std::string& temp) {
    std::random_device seed;
    // The leaf is shortened so that a target whose name is near the longest
    // a folder allows still gets a temporary name that fits.
    std::string stem =
        FolderOf(target) + "/." + LeafOf(target).substr(0, 64) + ".tmp-" + std::to_string(::getpid()) + "-";
    for (int tries = 0; tries < MAX_NAME_TRIES; ++tries) {
        temp = stem + std::to_string(nameCounter++) + "-" + std::to_string(seed() % 1000000);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // the rename is durable once the folder is; best effort
    ::close(fd);
}

}  // namespace

std::string DescribeFileError(int error) {
    switch (error) {
        case ENOSPC:
            return "the disk is full";
        case EDQUOT:
            return "the disk quota is used up";
        case EFBIG:
            return "the file is too large";
        case EISDIR:
            return "a folder is in the way";
        case ENOTDIR:
            return "a file is in the way of a folder on its path";
        case ENOENT:
            return "the folder does not exist";
        case EACCES:
        case EPERM:
            return "permission denied";
        case EROFS:
            return "the file system is read-only";
        case ELOOP:
            return "too many symbolic links";
        case ENAMETOOLONG:
            return "the name is too long";
        case EIO:
            return "an input/output error";
        default:
            return std::strerror(error);
    }
}

namespace {

// Whether the regular file target (st its status) may be replaced; answers
// 0 or an errno value, with readOnly set when it refused for its mode.
int CheckWritable(const std::string& target, const struct stat& st, bool& readOnly) {
    // Checked on the mode as well, since a process with every privilege
    // passes the access test.
    if ((st.st_mode & 0222) == 0) {
        readOnly = true;
        return EACCES;
    }
    if (::access(target.c_str(), W_OK) != 0) {
        int e = errno;
        readOnly = e == EACCES;
        return e;
    }
    return 0;
}

// Gives the new file fd, owned by uid and gid, the mode of the file it
// replaces (st its status) and, where the process may, its owner and group.
int TakeModeAndOwner(int fd, const struct stat& st, uid_t uid, gid_t gid) {
    if (::fchmod(fd, st.st_mode & 07777) != 0) return errno;
    // The owner can be kept only by a privileged process; the group by one
    // of its members. Neither is worth refusing the save over.
    if ((st.st_uid != uid || st.st_gid != gid) && ::fchown(fd, st.st_uid, st.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), st.st_gid);
    return 0;
}

// Flushes and closes the new file fd, named from, and renames it over
// target, unless e (the failure so far) is set; answers 0 or an errno value.
// fd is closed either way.
int Commit(int fd, int e, const std::string& from, const std::string& target) {
    if (e == 0 && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e == 0 && ::rename(from.c_str(), target.c_str()) != 0) e = errno;
    if (e == 0) SyncFolder(FolderOf(target));
    return e;
}

// The replacement itself; answers 0 or an errno value, with readOnly set
// when the target refused for its mode.
int Replace(const std::string& path, const void* data, size_t size, bool& readOnly) {
    if (path.empty()) return ENOENT;
    if (size && !data) return EINVAL;
    std::string target;
    struct stat st {};
    bool exists = false;
    if (int e = FollowLinks(path, target, st, exists)) return e;
    if (exists) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        if (!S_ISREG(st.st_mode)) return WriteInPlace(target, data, size);
        if (int e = CheckWritable(target, st, readOnly)) return e;
    }

    std::string temp;
    // A new file takes the usual mode less the process's mask; an existing
    // one gets its own mode back below.
    int fd = CreateTemporary(target, exists ? 0600 : 0666, temp);
    if (fd < 0) return errno;
    int e = exists ? TakeModeAndOwner(fd, st, ::geteuid(), ::getegid()) : 0;
    if (e == 0) e = WriteAll(fd, data, size);
    e = Commit(fd, e, temp, target);
    if (e != 0) ::unlink(temp.c_str());
    return e;
}

// Gives the replacement the target's mode and owner, flushes it and renames
// it over the target; answers 0 or an errno value.
int ReplaceWithFile(const std::string& path, const std::string& replacement, bool& readOnly) {
    if (path.empty() || replacement.empty()) return ENOENT;
    std::string target;
    struct stat st {};
    bool exists = false;
    if (int e = FollowLinks(path, target, st, exists)) return e;
    if (!exists) return ENOENT;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    if (int e = CheckWritable(target, st, readOnly)) return e;
    int fd = ::open(replacement.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat rs {};
    int e = ::fstat(fd, &rs) != 0 ? errno : S_ISREG(rs.st_mode) ? 0 : EINVAL;
    if (e == 0) e = TakeModeAndOwner(fd, st, rs.st_uid, rs.st_gid);
    return Commit(fd, e, replacement, target);
}

}  // namespace

std::string ReplaceFileWithFile(const std::string& path, const std::string& replacement, int* error) {
    bool readOnly = false;
    int e = ReplaceWithFile(path, replacement, readOnly);
    if (error) *error = e;
    if (e == 0) return "";
    return readOnly ? "the file is read-only" : DescribeFileError(e);
}

std::string ReplaceFileContent(const std::string& path, const void* data, size_t size, int* error) {
    bool readOnly = false;
    int e = Replace(path, data, size, readOnly);
    if (error) *error = e;
    if (e == 0) return "";
    return readOnly ? "the file is read-only" : DescribeFileError(e);
}

}  // namespace winlayer
