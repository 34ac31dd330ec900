// The files the resource compiler reads: scripts, headers, images and the
// output it may leave unchanged.
#pragma once

#include <string>

namespace zrc {

// The whole file, byte for byte; false when it cannot be opened or read or
// is not a regular file (a folder, a device), with the reason in why.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* why = nullptr);
bool IsRegularFile(const std::string& path);
// The folder part of a path with '/' separators; "." for a bare name.
std::string DirectoryOf(const std::string& path);

}  // namespace zrc
