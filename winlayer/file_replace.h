// Crash-safe replacement of a file's whole content: the one way this tree
// writes a file that a user keeps (scenes, settings, pictures, generated
// sources).
//
// The bytes go to a temporary file made exclusively beside the target (never
// through a link planted under its name), are flushed to the disk, and only
// then renamed over the target, so a crash or a failed write leaves the old
// file as it was. Replacing keeps what the user had: a symbolic link stays a
// link and its target is written, and an existing file keeps its mode and,
// where the process may keep them, its owner and group. A read-only file is
// refused. A target that is not a regular file (a device such as /dev/null or
// /dev/full, a pipe) is written in place, since it cannot be renamed over.
//
// Failures answer why in words: "the disk is full", "the file is too large",
// "a folder is in the way", ... A file-size limit ends the process with
// SIGXFSZ unless the program ignores that signal; programs that write files
// ignore it so that the limit is reported like any other failure.
//
// Safe to call from several threads at once for different targets.
#pragma once

#include <cstddef>
#include <string>

namespace winlayer {

// Answers "" when the file now holds exactly the bytes, else the reason
// (without the path, which the caller names in its own message).
// error (when given) receives the errno value of the failure, 0 on success
// (EACCES for a read-only file).
std::string ReplaceFileContent(const std::string& path, const void* data, size_t size, int* error = nullptr);

// The same replacement with bytes already written to a file of their own
// beside the target (in the target's folder, after its links are
// followed): the replacement takes the target's mode and owner as above,
// is flushed to the disk and renamed over the target. A missing target
// (ENOENT) or a read-only one (EACCES) is refused. On failure the target is
// as it was and the replacement stays where it is, for the caller to remove.
std::string ReplaceFileWithFile(const std::string& path, const std::string& replacement, int* error = nullptr);

// The reason for an errno value in the words the messages above use.
std::string DescribeFileError(int error);

}  // namespace winlayer
