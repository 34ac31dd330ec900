// BrowserSettings: the directory list and reading the settings file.
#include "dropkit/browser_settings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dropkit/settings_format.h"
#include "dropkit/text_copy.h"
#include "winlayer/win.h"

namespace sf = settings_format;

namespace {

bool IsExactlyOne(const char* value) { return std::strcmp(value, "1") == 0; }

// The leading decimal part as the standard conversion reads it, held to the
// int range.
int LeadingInteger(const char* text) {
    long long n = std::strtoll(text, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(n, INT32_MIN, INT32_MAX));
}

// The index of a key named DIR_<n> (any case, n in decimal without leading
// zeros, as the keys are written), or -1.
int DirectoryKeyIndex(const char* key) {
    size_t prefix = std::strlen(sf::DIRECTORY_KEY_PREFIX);
    if (strncasecmp(key, sf::DIRECTORY_KEY_PREFIX, prefix) != 0) return -1;
    const char* digits = key + prefix;
    size_t n = std::strlen(digits);
    if (n == 0 || n > 10 || (digits[0] == '0' && n > 1)) return -1;
    long long value = 0;
    for (size_t i = 0; i < n; ++i) {
        if (digits[i] < '0' || digits[i] > '9') return -1;
        value = value * 10 + (digits[i] - '0');
    }
    return value <= INT32_MAX ? static_cast<int>(value) : -1;
}

// Names of the keys of a section, read into a room that grows until the
// list fits.
std::vector<std::string> SectionKeys(const char* section, const char* fileName) {
    std::vector<char> room(4096);
    for (;;) {
        DWORD n = GetPrivateProfileStringA(section, nullptr, "", room.data(), DWORD(room.size()), fileName);
        if (n != room.size() - 2) break;
        room.resize(room.size() * 2);
    }
    std::vector<std::string> keys;
    for (const char* p = room.data(); *p; p += std::strlen(p) + 1) keys.emplace_back(p);
    return keys;
}

// The DIR_ keys below count that the file holds, in index order. Reading
// them this way gives what reading DIR_0 to DIR_<count-1> one by one would,
// without asking for keys that are not there: a count of two thousand
// million costs no more than the keys present.
std::vector<int> PresentDirectoryIndices(int count, const char* fileName) {
    std::vector<int> indices;
    if (count <= 0) return indices;
    for (const std::string& key : SectionKeys(sf::DIRECTORIES_SECTION, fileName)) {
        int index = DirectoryKeyIndex(key.c_str());
        if (index >= 0 && index < count) indices.push_back(index);
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

}  // namespace

BrowserSettings::~BrowserSettings() { ClearDirectories(); }

int BrowserSettings::Add(const char* path) {
    if (!path || !*path) return -1;
    char* copy = CopyText(path);
    int at = directories.Count();
    directories.Append(1, &copy, 4);
    return at;
}

void BrowserSettings::Remove(int index) {
    char** entry = directories.Addr(index);
    if (!entry) return;
    delete[] * entry;
    directories.Delete(index, 1);
}

void BrowserSettings::ClearDirectories() {
    for (int i = 0; i < directories.Count(); ++i) delete[] directories[i];
    directories.ZeroCount();
}

void BrowserSettings::Load(Interface* ip) {
    hostInterface = ip;
    LoadFile(SettingsFilePath(ip).c_str(), DefaultCacheFolder(ip).c_str());
}

void BrowserSettings::LoadFile(const char* fileName, const char* defaultCache) {
    ClearDirectories();

    char flag[sf::FLAG_ROOM + 1];
    GetPrivateProfileStringA(sf::UI_SECTION, sf::HOST_PICKER_KEY, "1", flag, sizeof flag, fileName);
    useHostStylePicker = IsExactlyOne(flag);
    GetPrivateProfileStringA(sf::UI_SECTION, sf::THUMBNAILS_KEY, "1", flag, sizeof flag, fileName);
    useThumbnails = IsExactlyOne(flag);

    // The cache must be a folder: a file of that name would take every
    // thumbnail's write and never hold one.
    char cache[sf::PATH_ROOM + 1];
    GetPrivateProfileStringA(sf::UI_SECTION, sf::CACHE_KEY, defaultCache, cache, sizeof cache, fileName);
    WinStatInfo status;
    const char* chosen = WinStat(cache, &status) == 0 && status.isDirectory ? cache : defaultCache;
    // A default too long for the field leaves the cache off rather than
    // pointing it at a cut path.
    if (std::strlen(chosen) < sizeof cacheFolder)
        std::strcpy(cacheFolder, chosen);
    else
        cacheFolder[0] = '\0';

    char countText[sf::FLAG_ROOM + 1];
    GetPrivateProfileStringA(sf::DIRECTORIES_SECTION, sf::COUNT_KEY, "0", countText, sizeof countText, fileName);
    int count = LeadingInteger(countText);
    for (int index : PresentDirectoryIndices(count, fileName)) {
        char key[32];
        std::snprintf(key, sizeof key, "%s%d", sf::DIRECTORY_KEY_PREFIX, index);
        char path[sf::PATH_ROOM + 1];
        GetPrivateProfileStringA(sf::DIRECTORIES_SECTION, key, "", path, sizeof path, fileName);
        Add(path);
    }
}

std::string JoinFolder(const std::string& folder, const char* leaf) {
    std::string path = folder;
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path + leaf;
}

std::string SettingsFilePath(Interface* ip) {
    const char* folder = ip ? ip->GetFolder(FOLDER_PLUGIN_SETTINGS) : nullptr;
    return JoinFolder(folder ? folder : "", sf::FILE_NAME);
}

std::string DefaultCacheFolder(Interface* ip) {
    const char* folder = ip ? ip->GetFolder(FOLDER_PLUGIN_CACHE) : nullptr;
    return JoinFolder(folder ? folder : "", sf::DEFAULT_CACHE_LEAF);
}
