// File search, file status, folders and the current folder, on Windows paths
// (see paths.h).
//
// File search lists "." and "..", then the entries in name order without
// regard to case. Patterns are matched without regard to case: * and ?, with
// "*.*" matching every name and "name.*" also matching "name" itself. A
// pattern without wildcards finds that one entry (and answers its name as
// the file system writes it).
#pragma once

#include "winlayer/win_types.h"

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using WIN32_FIND_DATA = WIN32_FIND_DATAA;
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x00000002;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x00000004;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x00000020;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// INVALID_HANDLE_VALUE when nothing matches (last error ERROR_FILE_NOT_FOUND,
// or ERROR_PATH_NOT_FOUND when the folder does not exist).
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data);
// FALSE with ERROR_NO_MORE_FILES after the last entry.
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE search);
inline HANDLE FindFirstFile(LPCSTR pattern, WIN32_FIND_DATAA* data) { return FindFirstFileA(pattern, data); }
inline BOOL FindNextFile(HANDLE search, WIN32_FIND_DATAA* data) { return FindNextFileA(search, data); }

DWORD GetFileAttributesA(LPCSTR path);
BOOL CreateDirectoryA(LPCSTR path, void* security);
BOOL RemoveDirectoryA(LPCSTR path);
BOOL DeleteFileA(LPCSTR path);  // files only
BOOL MoveFileA(LPCSTR from, LPCSTR to);
// MOVEFILE_REPLACE_EXISTING replaces a file at the destination in one step
// (readers see the old file or the new one, never neither).
inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x00000001;
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
inline BOOL MoveFileEx(LPCSTR from, LPCSTR to, DWORD flags) { return MoveFileExA(from, to, flags); }
// Puts the file replacement in the place of the file replaced, which must
// exist: replaced's links are followed and replacement (in the same folder
// as what replaced names) takes its mode and, where the process may keep
// them, its owner and group, then is flushed and renamed over it in one
// step. No backup is made (backup must be null); flags, exclude and
// reserved are ignored. FALSE with the last error (ERROR_FILE_NOT_FOUND for
// a missing replaced, ERROR_ACCESS_DENIED for a read-only one) leaves
// replaced as it was and replacement where it was.
BOOL ReplaceFileA(LPCSTR replaced, LPCSTR replacement, LPCSTR backup, DWORD flags, void* exclude, void* reserved);
inline BOOL ReplaceFile(LPCSTR replaced, LPCSTR replacement, LPCSTR backup, DWORD flags, void* exclude,
                        void* reserved) {
    return ReplaceFileA(replaced, replacement, backup, flags, exclude, reserved);
}
inline DWORD GetFileAttributes(LPCSTR path) { return GetFileAttributesA(path); }
inline BOOL CreateDirectory(LPCSTR path, void* security) { return CreateDirectoryA(path, security); }
inline BOOL DeleteFile(LPCSTR path) { return DeleteFileA(path); }

// The current folder in its Windows form (paths.h). Answers the length
// without the terminator, or, when the buffer is too small, the size needed
// including the terminator; 0 on failure.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
BOOL SetCurrentDirectoryA(LPCSTR path);
inline DWORD GetCurrentDirectory(DWORD size, LPSTR buffer) { return GetCurrentDirectoryA(size, buffer); }
inline BOOL SetCurrentDirectory(LPCSTR path) { return SetCurrentDirectoryA(path); }

// The C runtime's status query: 0 and the facts, or -1 when nothing exists
// at the path.
struct WinStatInfo {
    bool isDirectory;
    long long size;
    long long modified;  // seconds since 1970
    // Which file it is: equal pairs are the same file, whatever the path
    // (links included).
    unsigned long long device;
    unsigned long long fileIndex;
    long modifiedNanoseconds;  // within the second of modified
};
int WinStat(const char* path, WinStatInfo* info);
