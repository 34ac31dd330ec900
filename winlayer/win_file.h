// C-runtime-style file I/O on Windows paths (paths.h), named so as not to
// collide with the C library.
//
// Modes as the C runtime takes them: "rb" reads, "r+b" reads and writes
// without truncating, "wb"/"w+b" create or truncate, "ab" appends; "wxb"
// creates a new file only, failing when anything (a link included) already
// has the name, readable and writable by its owner alone (it is a scratch
// file that takes another file's place and mode, see ReplaceFileA); the "b"
// is accepted and changes nothing. Every function takes a null file and
// answers failure for it.
//
// Only regular files open, in every mode: a pipe, a device or a folder at
// the name is refused at once, never waited on (regular_file.h).
#pragma once

#include <cstddef>

struct WinFile;

inline constexpr int WIN_SEEK_SET = 0;
inline constexpr int WIN_SEEK_CUR = 1;
inline constexpr int WIN_SEEK_END = 2;

WinFile* WinFileOpen(const char* path, const char* mode);                    // null on failure
size_t WinFileRead(void* buffer, size_t size, size_t count, WinFile* file);  // whole items read
size_t WinFileWrite(const void* buffer, size_t size, size_t count, WinFile* file);
int WinFileSeek(WinFile* file, long long offset, int origin);  // 0, or -1
long long WinFileTell(WinFile* file);                          // -1 on failure
int WinFileFlush(WinFile* file);
int WinFileClose(WinFile* file);  // 0, or -1 (the file is closed either way)
// Cuts or extends (with zero bytes) the open file to length; 0, or -1.
int WinFileSetLength(WinFile* file, long long length);
