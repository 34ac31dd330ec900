/*
 * Keeps one process-wide table of plug-in folders and image folders behind a single mutex.
 * Settings from the environment and from text both end in SetHostFolder, which checks the
 * identifier, brings the path into Windows form, creates the directory and only then stores it.
 * Directories are created without the mutex held, so slow disks do not block readers. Readers
 * receive copies, never references into the table.
 */
#include "zhost/core/host_folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "host/interface.h"
#include "winlayer/paths.h"

namespace zhost {

namespace {

struct Folders {
    std::mutex mutex;
    std::string settings = "C:\\zentrax\\settings";
    std::string cache = "C:\\zentrax\\cache";
    std::vector<std::string> imageFolders;
};

Folders& TheFolders() {
    // Never deleted, so code still running while the process exits can go on using it.
    static auto* folders = new Folders;
    return *folders;
}

// The mutex must be held for as long as the returned pointer is used, since it points into the
// table.
std::string* SlotLocked(Folders& f, int id) {
    switch (id) {
        case FOLDER_PLUGIN_SETTINGS:
            return &f.settings;
        case FOLDER_PLUGIN_CACHE:
            return &f.cache;
        default:
            return nullptr;
    }
}

Status MakeFolder(const std::string& windowsPath) {
    std::error_code error;
    const std::string linuxPath = ToLinuxPath(windowsPath.c_str());
    std::filesystem::create_directories(linuxPath, error);
    // Success is judged by the result: a directory must be there afterwards, whether it was just
    // made or already existed.
    if (error || !std::filesystem::is_directory(linuxPath))
        return Status::FileError(
            windowsPath,
            "cannot be made as a folder" + (error ? ": " + error.message() : std::string(": a file is in the way")));
    return Status::Ok();
}

}  // namespace

// Each identifier listed here needs a case in SlotLocked, or StartHostFolders would report it as
// unknown.
std::vector<int> HostFolderIds() { return {FOLDER_PLUGIN_SETTINGS, FOLDER_PLUGIN_CACHE}; }

std::string HostFolder(int id) {
    Folders& f = TheFolders();
    std::lock_guard lock(f.mutex);
    const std::string* slot = SlotLocked(f, id);
    return slot ? *slot : std::string();
}

Status SetHostFolder(int id, const std::string& path) {
    // Empty can stand for unknown because both defaults are set and empty paths are refused below.
    // HostFolder locks the mutex itself, so it must be called before the lock taken further down.
    if (HostFolder(id).empty()) return Status::Error("the host has no folder " + std::to_string(id));
    if (path.empty()) return Status::Error("folder " + std::to_string(id) + " needs a path");
    const std::string windowsPath = path[0] == '/' ? ToWindowsPath(path) : path;
    // Made before anything is stored, so a failure leaves the old folder in force.
    Status made = MakeFolder(windowsPath);
    if (!made.ok()) return made;
    Folders& f = TheFolders();
    std::lock_guard lock(f.mutex);
    *SlotLocked(f, id) = windowsPath;
    return Status::Ok();
}

Status SetHostFolderFromText(const std::string& assignment) {
    // The first '=' splits the text, so the path may contain others: "9=/a=b" gives folder 9 and
    // "/a=b".
    const size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) return Status::Error("\"" + assignment + "\" is not <id>=<path>");
    const std::string idText = assignment.substr(0, eq);
    char* end = nullptr;
    const long id = std::strtol(idText.c_str(), &end, 10);
    // The end check refuses trailing characters such as "9x". The upper bound keeps the conversion
    // to int in range; whether the folder exists is left to SetHostFolder.
    if (*end != 0 || id < 0 || id > 1000) return Status::Error("\"" + idText + "\" is not a folder number");
    return SetHostFolder(int(id), assignment.substr(eq + 1));
}

Status StartHostFolders() {
    Status first;
    for (int id : HostFolderIds()) {
        // An empty variable counts as unset, and the folder already in the table is created
        // instead.
        const char* fromEnvironment = std::getenv(("ZT_FOLDER_" + std::to_string(id)).c_str());
        Status s =
            fromEnvironment && *fromEnvironment ? SetHostFolder(id, fromEnvironment) : MakeFolder(HostFolder(id));
        // A failure does not stop the loop, so the remaining folders are still made.
        if (!s.ok() && first.ok()) first = s;
    }
    return first;
}

void AddImageFolder(const std::string& folder) {
    if (folder.empty()) return;
    Folders& f = TheFolders();
    std::lock_guard lock(f.mutex);
    // Compared as plain text: two spellings of one folder are both kept.
    if (std::find(f.imageFolders.begin(), f.imageFolders.end(), folder) == f.imageFolders.end())
        f.imageFolders.push_back(folder);
}

std::vector<std::string> ImageFolders() {
    Folders& f = TheFolders();
    std::lock_guard lock(f.mutex);
    // The copy is made while the lock is held, so callers can walk it freely as others add
    // folders.
    return f.imageFolders;
}

}  // namespace zhost
