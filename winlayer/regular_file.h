// Opening a file that is named from outside (a picture, a cache file, a
// scene, settings, a script) without ever waiting on it.
//
// A pipe with no writer, or a device, opened the ordinary way can block for
// ever (and a device can answer without end), so the open itself does not
// block, the open file's type is checked, and anything but a regular file is
// refused; only then does the descriptor block as usual. The path is a Linux
// path; links are followed. Safe to call from any thread.
#pragma once

#include <sys/types.h>

#include <string>

namespace winlayer {

enum class OpenRefusal {
    NONE,         // the file is open
    OPEN_FAILED,  // the open itself failed: error holds why
    FOLDER,       // the name is a folder
    NOT_REGULAR,  // a pipe, a device or a socket
};

struct RegularFile {
    int fd = -1;  // close-on-exec, blocking; the caller closes it
    OpenRefusal refusal = OpenRefusal::NONE;
    int error = 0;  // errno of a failed open
    explicit operator bool() const { return fd >= 0; }
    // Why it was refused, without the path: "there is no such file", "is a
    // folder", "is not a regular file (a pipe, a device or a socket)", or
    // the failure in the words of DescribeFileError.
    std::string Reason() const;
};

// flags as open(2) takes them (O_RDONLY, O_RDWR, O_WRONLY | O_APPEND,
// O_CREAT, O_TRUNC, ...); mode for a file O_CREAT makes.
RegularFile OpenRegularFile(const std::string& path, int flags, mode_t mode = 0666);

}  // namespace winlayer
