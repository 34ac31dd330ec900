// The scratch file beside a file that is about to be replaced whole (the
// settings, a TGA file): made only where its name is free, so a name that
// is taken (a file, a folder, a planted link) is never written through.
#pragma once

#include <string>

struct WinFile;

// Opens path.saving-0, path.saving-1, ... for writing, the first name that
// is free, and answers it in scratch; null (and scratch empty) when every
// name is taken or a name cannot be made for another reason.
WinFile* OpenScratchBeside(const std::string& path, std::string& scratch);
