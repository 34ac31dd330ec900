// What the browser makes of a file-system entry.
#pragma once

#include "winlayer/win_types.h"

enum FileKind : int {
    FILE_KIND_SCENE = 0,
    FILE_KIND_IMAGE = 1,
    FILE_KIND_FOLDER = 2,
    FILE_KIND_OTHER = 3,
};

// A folder when attributes are given and carry the directory bit; else by
// the text after the first full stop of name, in any letter case.
FileKind ClassifyFile(const char* name, const DWORD* attributes);

// Letter case folded for ASCII letters only, so that the bytes of any
// multibyte character compare as themselves. Answers <0, 0 or >0.
int CompareWithoutCase(const char* a, const char* b);
