// Where the browser looks for a file's pictures: the "thumb" folder beside
// it and the cache folder. Windows paths in growable strings.
#pragma once

#include <string>

// Path helpers, on Windows paths.
std::string FolderOf(const std::string& path);  // before the last backslash
std::string NameOf(const std::string& path);    // after the last backslash
std::string StemOf(const std::string& name);    // up to the last full stop
// F\thumb\B.bmp of a scene file F\B.ext.
std::string PreparedScenePicture(const std::string& path);
// The first F\thumb\B.* of an image file F\B.ext that a search lists, or "".
std::string FindPreparedImagePicture(const std::string& path);
// The same, telling whether the thumb folder itself is missing.
std::string FindPreparedImagePicture(const std::string& path, bool& noThumbFolder);
// cacheFolder\<hash>.bmp, with one separator.
std::string CacheFilePath(const std::string& cacheFolder, const char* path);
// Makes the folder and any missing folders above it; true when it exists.
bool EnsureFolder(const std::string& folder);
