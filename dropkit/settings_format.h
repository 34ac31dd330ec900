// The settings file "dropkit.ini": its name, sections, keys, defaults and the
// room each value is read with. A value longer than its room is cut to it.
#pragma once

namespace settings_format {

inline constexpr const char* FILE_NAME = "dropkit.ini";
// Below the host's plug-in data folder; the default home of the cache.
inline constexpr const char* DEFAULT_CACHE_LEAF = "dropkit\\cache";

inline constexpr const char* UI_SECTION = "UI";
// "1" exactly: the Directories dialog's host-style folder picker. Read only.
inline constexpr const char* HOST_PICKER_KEY = "ZTXDIALOG";
// "1" exactly: the tree shows pictures. Written as "1" or "0".
inline constexpr const char* THUMBNAILS_KEY = "Use Thumbnails";
// A folder for the thumbnail cache. Read only; used when it names a folder.
inline constexpr const char* CACHE_KEY = "NEWCACHE";

inline constexpr const char* DIRECTORIES_SECTION = "Object Directories";
// Decimal count of the DIR_ keys to read.
inline constexpr const char* COUNT_KEY = "Count";
// DIR_0, DIR_1, ...: one folder each, numbered from 0 without leading zeros.
inline constexpr const char* DIRECTORY_KEY_PREFIX = "DIR_";

inline constexpr int FLAG_ROOM = 9;    // ZTXDIALOG, Use Thumbnails, Count
inline constexpr int PATH_ROOM = 259;  // NEWCACHE and each DIR_ key

}  // namespace settings_format
