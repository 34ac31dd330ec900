// The drive and network-folder map.
#include "winlayer/paths.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

namespace {

// Translates paths both ways between Windows and Linux forms, using one process-wide map of drive
// letters and a network folder. The map is filled from defaults and the environment on first use,
// and the setters change it afterwards. Access goes through Loaded, which locks the mutex into the
// caller's own lock object, so the map stays locked until that caller returns. The mutex is not
// recursive: code holding the lock must use the map directly and not call DriveFolder or
// NetworkFolder.
struct PathMap {
    std::mutex mutex;
    bool loaded = false;
    std::map<char, std::string> drives;
    std::string network;
};

PathMap& TheMap() {
    // Never destroyed, so the map can still be used while static objects are torn down at exit.
    static auto* map = new PathMap;
    return *map;
}

std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

void LoadDefaultsLocked(PathMap& m) {
    m.loaded = true;
    m.drives.clear();
    const char* home = std::getenv("HOME");
    std::string base = std::string(home && *home ? home : "/tmp") + "/.zentrax";
    m.drives['Z'] = "/";
    m.drives['C'] = base + "/C";
    m.network = base + "/network";
    // Runs after the defaults so that the environment wins: ZT_DRIVE_C=/data/ replaces the default
    // folder of C with "/data".
    for (char d = 'A'; d <= 'Z'; ++d) {
        std::string name = std::string("ZT_DRIVE_") + d;
        if (const char* v = std::getenv(name.c_str())) m.drives[d] = WithoutTrailingSlash(v);
    }
    if (const char* v = std::getenv("ZT_NETWORK_FOLDER")) m.network = WithoutTrailingSlash(v);
}

PathMap& Loaded(std::unique_lock<std::mutex>& lock) {
    PathMap& m = TheMap();
    // Locks before loaded is read, so two threads cannot both fill the map for the first time.
    lock = std::unique_lock(m.mutex);
    if (!m.loaded) LoadDefaultsLocked(m);
    return m;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string Slashes(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string Join(const std::string& folder, const std::string& rest) {
    if (rest.empty()) return folder;
    if (folder.empty()) return rest;
    // Keeps one slash at the seam: "/" and "/tmp/a" give "/tmp/a", not "//tmp/a".
    if (folder.back() == '/') return folder + (rest[0] == '/' ? rest.substr(1) : rest);
    return folder + (rest[0] == '/' ? rest : "/" + rest);
}

// Answers the rest of path after prefix when path is prefix or below it.
bool Under(const std::string& path, const std::string& prefix, std::string& rest) {
    if (prefix.empty()) return false;
    // The root already ends in the separator, so the general test below, which expects a slash
    // after the prefix, would not fit it.
    if (prefix == "/") {
        rest = path.substr(1);
        return path[0] == '/';
    }
    if (path.compare(0, prefix.size(), prefix) != 0) return false;
    if (path.size() == prefix.size()) {
        rest.clear();
        return true;
    }
    // The match must end at a whole name: "/data" is not a parent of "/database".
    if (path[prefix.size()] != '/') return false;
    rest = path.substr(prefix.size() + 1);
    return true;
}

std::string Backslashes(std::string s) {
    for (char& c : s)
        if (c == '/') c = '\\';
    return s;
}

}  // namespace

void SetDriveFolder(char drive, const std::string& folder) {
    std::unique_lock<std::mutex> lock;
    PathMap& m = Loaded(lock);
    // Keys are upper case, so 'c' and 'C' are the same drive.
    char d = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
    if (folder.empty())
        m.drives.erase(d);
    else
        m.drives[d] = WithoutTrailingSlash(folder);
}

std::string DriveFolder(char drive) {
    std::unique_lock<std::mutex> lock;
    PathMap& m = Loaded(lock);
    auto it = m.drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(drive))));
    return it == m.drives.end() ? "" : it->second;
}

void SetNetworkFolder(const std::string& folder) {
    std::unique_lock<std::mutex> lock;
    Loaded(lock).network = WithoutTrailingSlash(folder);
}

std::string NetworkFolder() {
    std::unique_lock<std::mutex> lock;
    return Loaded(lock).network;
}

void ResetPathMap() {
    std::unique_lock<std::mutex> lock;
    LoadDefaultsLocked(Loaded(lock));
}

std::string ToLinuxPath(const char* windowsPath) {
    if (!windowsPath || !*windowsPath) return "";
    std::string p = windowsPath;
    if (p.size() >= 2 && IsSeparator(p[0]) && IsSeparator(p[1])) {
        std::string rest = Slashes(p.substr(2));
        // NetworkFolder takes the lock itself, so none is held here.
        return Join(NetworkFolder(), rest);
    }
    if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') {
        std::string folder = DriveFolder(p[0]);
        if (folder.empty()) folder = std::string("/.zentrax-unmapped-drive-") + static_cast<char>(std::toupper(p[0]));
        // With C at "/data", "C:\a\b" gives "/data/a/b", and "C:" alone gives "/data".
        return Join(folder, Slashes(p.substr(2)));
    }
    return Slashes(p);
}

std::string ToWindowsPath(const std::string& linuxPath) {
    std::string path = WithoutTrailingSlash(linuxPath);
    if (path.empty() || path[0] != '/') return Backslashes(path);
    std::unique_lock<std::mutex> lock;
    PathMap& m = Loaded(lock);
    std::string rest;
    // Tested before the drives, since a drive on "/" would match the network folder's paths too.
    if (Under(path, m.network, rest)) return "\\\\" + Backslashes(rest);
    char best = 0;
    size_t bestLength = 0;
    for (auto& [drive, folder] : m.drives) {
        std::string r;
        // The root counts as length 0, so a drive with a deeper folder beats it. With Z at "/" and
        // C at "/data", "/data/a" becomes "C:\a" and "/tmp" becomes "Z:\tmp". On equal lengths the
        // first letter stays.
        size_t length = folder == "/" ? 0 : folder.size();
        if (Under(path, folder, r) && (best == 0 || length > bestLength)) {
            best = drive;
            bestLength = length;
            rest = r;
        }
    }
    if (!best) return Backslashes(path);
    return std::string(1, best) + ":\\" + Backslashes(rest);
}
