// Windows paths on the Linux file system.
//
//   X:\a\b          -> <folder of drive X>/a/b     (Z: is "/", C: is
//                                                  $HOME/.zentrax/C unless
//                                                  configured)
//   \\server\share\a -> <network folder>/server/share/a
//   \a              -> /a (the root of the current drive, which is Z:)
//   /tmp/a          -> /tmp/a (Linux paths pass unchanged)
//   a\b             -> a/b, relative to the process's current folder
//
// Backslashes become slashes everywhere; the names themselves pass through
// unchanged (no case folding). A drive without a folder maps to a path that
// does not exist, so that every query on it fails. The environment may set
// the folders at start: ZT_DRIVE_C=/some/folder (any letter) and
// ZT_NETWORK_FOLDER=/some/folder.
#pragma once

#include <string>

void SetDriveFolder(char drive, const std::string& folder);  // empty: unmapped
std::string DriveFolder(char drive);
void SetNetworkFolder(const std::string& folder);
std::string NetworkFolder();
// Back to the defaults (and the environment's settings).
void ResetPathMap();

std::string ToLinuxPath(const char* windowsPath);
// The Windows form of a Linux path: under the network folder as \\..., under
// a drive's folder (the longest that matches, Z: last) as X:\...
std::string ToWindowsPath(const std::string& linuxPath);
