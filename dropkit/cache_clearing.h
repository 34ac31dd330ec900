// Clearing the thumbnail cache for the Directories dialog's "Clear Cache".
#pragma once

#include <string>

// Whether a file name has the form of the cache's own files: a thumbnail
// "<hex>.bmp" or "<hex>-<slot>.bmp", or a thumbnail being written,
// "<hex>.saving<digits>.bmp" or "<hex>.saving<digits>-<digits>.bmp"
// (cache_format.h). A user's own "photo.bmp" does not.
bool IsCacheFileName(const char* name);

// Deletes the cache's own files in the folder (not in folders below it) and
// leaves every other file there. Answers how many were deleted. The caller
// stops the worker first, since it writes into the folder.
int ClearCacheFolder(const std::string& folder);
