// The open-file dialog's lists: the folder list, the drive box and the file
// list, filled from the process's current folder.
#pragma once

#include "winlayer/win_types.h"

#include <string>
#include <vector>

namespace winlayer {

// The levels of a Windows path: "C:\art\photos" gives "C:\", "art",
// "photos"; "\\server\share\x" gives "\\server\share", "x".
std::vector<std::string> PathLevels(const std::string& folder);
// The folder of the first `count` levels.
std::string JoinLevels(const std::vector<std::string>& levels, size_t count);

// Fills the folder list, the drive box, the path field and the file list of
// the dialog from the current folder; the folder list selects the current
// folder's row. Missing controls are skipped.
void FillOpenFileLists(HWND dialog, const char* pattern);
// The folder that the folder list's row stands for, or "" for none.
std::string FolderOfRow(HWND dialog, int row);
// "c:" style names of the mapped drives, A to Z.
std::vector<std::string> MappedDrives();

}  // namespace winlayer
