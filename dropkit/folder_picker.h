// PickFolder: the Directories dialog's folder pickers.
//
// Host style: the open-file dialog with the module's picker template and a
// hook that opens a folder on a single click and accepts it on a double
// click or OK; a typed "\\server\share" path is taken when it can be made
// current. System style: the plain open-file dialog, whose picked file's
// folder is taken.
#pragma once

#include "winlayer/win.h"

#include <cstddef>

// Answers 1 with the folder in result (at most resultRoom - 1 characters),
// or 0 when nothing was picked. The host style starts in startFolder and,
// on a pick, copies the folder there too (at most startRoom - 1
// characters); on a cancel it empties it. A folder that cannot be made
// current, or that does not fit the result, gives the "Does not exist."
// warning and the picker again. The picked folder stays the process's
// current folder.
int PickFolder(HWND owner, char* result, size_t resultRoom, char* startFolder, size_t startRoom, const char* title,
               int hostStyle);
