// Initialisation-file access on Windows paths.
//
// A file name without any folder is taken from the Windows folder,
// C:\Windows. Reads of a missing or unreadable file give the defaults. Each
// write reads the file, changes it in memory and replaces it crash-safely
// (file_replace.h), so a crash never leaves a half-written file. The file is
// created by its first write. A write to a file that exists but cannot be
// read is refused, since it would replace content it never saw.
#pragma once

#include "winlayer/win_types.h"

// With section and key: the value, or the default (null: empty; trailing
// blanks removed) when absent. Copies at most size - 1 characters and a
// terminator; answers the count copied. With a null key: the section's key
// names, with a null section: the section names, each ended by a 0 and the
// list by another 0; when they do not fit the answer is size - 2.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName);
// The leading decimal number of the value, or the default when absent.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
// A null value removes the key; a null key removes every line of the section
// and keeps the section's header. FALSE when the file cannot be read or
// written, and (ERROR_INVALID_PARAMETER) for a name or value the file could
// not give back: a line break in any, "]" in a section name, "=" in a key or
// a key starting with ";" or "[".
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

inline DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                                     LPCSTR fileName) {
    return GetPrivateProfileStringA(section, key, defaultValue, buffer, size, fileName);
}
inline BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    return WritePrivateProfileStringA(section, key, value, fileName);
}
