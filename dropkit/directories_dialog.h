// "Configure...": the modal Directories dialog on a copy of the settings,
// saved and shown in the tree only when the dialog ends with OK.
#pragma once

#include "dropkit/browser_settings.h"
#include "winlayer/win.h"

// Panel command 1262: loads a temporary record, shows the dialog owned by
// the panel page, and rebuilds the tree after OK.
void ConfigureBrowser();

// The dialog on the record: answers 1 after OK (the record saved, the cache
// cleared when asked), 0 after Cancel or closing, -1 when it cannot be
// shown.
INT_PTR ShowDirectoriesDialog(HWND owner, BrowserSettings& record);
