/*
 * Tries numbered names beside a path with an exclusive create, moving on to the next number only
 * while the name that failed turns out to exist.
 */
#include "dropkit/scratch_file.h"

#include "winlayer/win.h"

namespace {

constexpr int MAX_SCRATCH_TRIES = 100;

}  // namespace

WinFile* OpenScratchBeside(const std::string& path, std::string& scratch) {
    for (int i = 0; i < MAX_SCRATCH_TRIES; ++i) {
        scratch = path + ".saving-" + std::to_string(i);
        if (WinFile* f = WinFileOpen(scratch.c_str(), "wxb")) return f;
        if (GetFileAttributesA(scratch.c_str()) == INVALID_FILE_ATTRIBUTES) break;  // not a name clash
    }
    scratch.clear();
    return nullptr;
}
