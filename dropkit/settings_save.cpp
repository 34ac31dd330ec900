// BrowserSettings::Save: the settings file replaced as a whole.
//
// The file's present text is copied to a new scratch file beside it, made
// only where the name is free (a link planted there is never written
// through), the writes are made there, and the scratch file then takes the
// original's place in one step: a settings file that is a link stays one
// and its target is written, and the file keeps its mode and owner. A
// failure at any step removes the scratch file and leaves the original as it
// was, so a save never leaves half of a directory list.
#include <cstdio>
#include <string>
#include <vector>

#include "dropkit/browser_settings.h"
#include "dropkit/scratch_file.h"
#include "dropkit/settings_format.h"
#include "winlayer/win.h"

namespace sf = settings_format;

namespace {

// Copies the file from into out.
bool CopyInto(const char* from, WinFile* out) {
    WinFile* in = WinFileOpen(from, "rb");
    if (!in) return false;
    bool ok = true;
    std::vector<char> block(1 << 16);
    size_t n;
    while (ok && (n = WinFileRead(block.data(), 1, block.size(), in)) > 0)
        if (WinFileWrite(block.data(), 1, n, out) != n) ok = false;
    WinFileClose(in);
    return ok;
}

bool WriteSettings(const BrowserSettings& settings, const char* fileName) {
    if (!WritePrivateProfileStringA(sf::UI_SECTION, sf::THUMBNAILS_KEY, settings.useThumbnails ? "1" : "0", fileName))
        return false;
    // Emptying the section drops keys beyond the new count, so the list is
    // numbered from DIR_0 without gaps.
    if (!WritePrivateProfileStringA(sf::DIRECTORIES_SECTION, nullptr, nullptr, fileName)) return false;
    char number[16];
    std::snprintf(number, sizeof number, "%d", settings.Count());
    if (!WritePrivateProfileStringA(sf::DIRECTORIES_SECTION, sf::COUNT_KEY, number, fileName)) return false;
    for (int i = 0; i < settings.Count(); ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "%s%d", sf::DIRECTORY_KEY_PREFIX, i);
        if (!WritePrivateProfileStringA(sf::DIRECTORIES_SECTION, key, settings.Directory(i), fileName)) return false;
    }
    return true;
}

}  // namespace

BOOL BrowserSettings::Save() { return SaveFile(SettingsFilePath(hostInterface).c_str()); }

BOOL BrowserSettings::SaveFile(const char* fileName) const {
    if (!fileName) return FALSE;
    // A missing file is made empty first, with the usual mode, so that the
    // scratch file always has a file to take the place of.
    bool made = false;
    if (GetFileAttributesA(fileName) == INVALID_FILE_ATTRIBUTES) {
        WinFile* empty = WinFileOpen(fileName, "ab");
        if (!empty || WinFileClose(empty) != 0) return FALSE;
        made = true;
    }
    std::string scratch;
    WinFile* out = OpenScratchBeside(fileName, scratch);
    bool ok = out && CopyInto(fileName, out);
    if (out && WinFileClose(out) != 0) ok = false;
    ok = ok && WriteSettings(*this, scratch.c_str()) &&
         ReplaceFileA(fileName, scratch.c_str(), nullptr, 0, nullptr, nullptr);
    if (!ok) {
        if (!scratch.empty()) DeleteFileA(scratch.c_str());
        if (made) DeleteFileA(fileName);
    }
    return ok;
}
