// BrowserSettings::Save: the settings file replaced as a whole.
//
// The file's present text is copied to a scratch file beside it, the
// writes are made there, and the scratch file then replaces the original in
// one rename. A failure at any step removes the scratch file and leaves the
// original as it was, so a save never leaves half of a directory list.
#include <cstdio>
#include <string>
#include <vector>

#include "dropkit/browser_settings.h"
#include "dropkit/settings_format.h"
#include "winlayer/win.h"

namespace sf = settings_format;

namespace {

// Copies from to to; a missing from gives an empty to.
bool CopyOrStartEmpty(const char* from, const char* to) {
    WinFile* in = nullptr;
    if (GetFileAttributesA(from) != INVALID_FILE_ATTRIBUTES) {
        in = WinFileOpen(from, "rb");
        if (!in) return false;
    }
    WinFile* out = WinFileOpen(to, "wb");
    if (!out) {
        if (in) WinFileClose(in);
        return false;
    }
    bool ok = true;
    if (in) {
        std::vector<char> block(1 << 16);
        size_t n;
        while ((n = WinFileRead(block.data(), 1, block.size(), in)) > 0)
            if (WinFileWrite(block.data(), 1, n, out) != n) ok = false;
        WinFileClose(in);
    }
    if (WinFileClose(out) != 0) ok = false;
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
    std::string scratch = std::string(fileName) + ".saving";
    bool ok = CopyOrStartEmpty(fileName, scratch.c_str()) && WriteSettings(*this, scratch.c_str()) &&
              MoveFileExA(scratch.c_str(), fileName, MOVEFILE_REPLACE_EXISTING);
    if (!ok) DeleteFileA(scratch.c_str());
    return ok;
}
