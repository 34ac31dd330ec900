/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with
 * everything in it when the object goes. Names given to the helpers are joined to that folder; the
 * Windows form of a path comes from ToWindowsPath.
 */
#include "temp_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "winlayer/win.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string.
    std::string pattern = (fs::temp_directory_path() / "dropkit_test_XXXXXX").string();
    linuxPath = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Owner rights come back first, because remove_all cannot empty a folder it may not enter or
    // change. Errors are ignored so that the destructor does not throw.
    fs::permissions(linuxPath, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto& e : fs::recursive_directory_iterator(linuxPath, fs::directory_options::skip_permission_denied, ignored))
        if (e.is_directory(ignored) && !e.is_symlink(ignored))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(linuxPath, ignored);
}

std::string TempFolder::WindowsPath() const { return ToWindowsPath(linuxPath); }

std::string TempFolder::WindowsPath(const std::string& name) const {
    return ToWindowsPath((fs::path(linuxPath) / name).string());
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
    fs::path p = fs::path(linuxPath) / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
    std::ifstream in(fs::path(linuxPath) / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempFolder::Exists(const std::string& name) const { return fs::exists(fs::path(linuxPath) / name); }

void TempFolder::MakeFolder(const std::string& name) const { fs::create_directories(fs::path(linuxPath) / name); }
