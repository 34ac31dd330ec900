// OpenRegularFile: a non-blocking open, the type of what was opened, then
// blocking again.
#include "winlayer/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "winlayer/file_replace.h"

namespace winlayer {

namespace {

RegularFile Refused(OpenRefusal refusal, int error = 0) {
    RegularFile r;
    r.refusal = refusal;
    r.error = error;
    return r;
}

// The type of what is at path, for an open that failed because of it (a
// pipe without a reader refuses a non-blocking write open with ENXIO).
OpenRefusal RefusalOfName(const std::string& path, int error) {
    struct stat st {};
    if ((error == ENXIO || error == EISDIR) && ::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return OpenRefusal::FOLDER;
        if (!S_ISREG(st.st_mode)) return OpenRefusal::NOT_REGULAR;
    }
    return OpenRefusal::OPEN_FAILED;
}

}  // namespace

std::string RegularFile::Reason() const {
    switch (refusal) {
        case OpenRefusal::NONE:
            return "";
        case OpenRefusal::FOLDER:
            return "is a folder";
        case OpenRefusal::NOT_REGULAR:
            return "is not a regular file (a pipe, a device or a socket)";
        case OpenRefusal::OPEN_FAILED:
            break;
    }
    return error == ENOENT ? "there is no such file" : DescribeFileError(error);
}

RegularFile OpenRegularFile(const std::string& path, int flags, mode_t mode) {
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = errno;
        return Refused(RefusalOfName(path, error), error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return Refused(OpenRefusal::OPEN_FAILED, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Refused(S_ISDIR(st.st_mode) ? OpenRefusal::FOLDER : OpenRefusal::NOT_REGULAR);
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return Refused(OpenRefusal::OPEN_FAILED, error);
    }
    RegularFile r;
    r.fd = fd;
    return r;
}

}  // namespace winlayer
