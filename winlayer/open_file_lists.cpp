// The open-file dialog's lists (detail/open_file_lists.h).
#include "winlayer/detail/open_file_lists.h"

#include "winlayer/combo_box.h"
#include "winlayer/common_dialogs.h"
#include "winlayer/files.h"
#include "winlayer/message_queue.h"
#include "winlayer/messages.h"
#include "winlayer/paths.h"
#include "winlayer/window.h"

#include <cctype>

namespace winlayer {

namespace {

// Reads the process's current folder, shows it in the dialog's controls, and turns a picked folder
// row back into a path. FillOpenFileLists splits the folder into levels and writes them as
// indented rows, with the subfolders below. FolderOfRow reads that layout back using the row's
// number, its indent and a fresh read of the current folder. The current folder is the shared
// state, so after it changes the lists must be filled again before a row is resolved.
std::string CurrentFolder() {
    char buffer[1024] = "";
    // When the buffer is too small the call answers the size it needs, not 0, so the length must
    // also be checked against the buffer.
    DWORD n = GetCurrentDirectoryA(sizeof buffer, buffer);
    return n > 0 && n < sizeof buffer ? std::string(buffer) : std::string();
}

std::vector<std::string> Entries(const std::string& folder, const char* pattern, bool folders) {
    std::vector<std::string> names;
    std::string search = folder;
    if (!search.empty() && search.back() != '\\') search += '\\';
    // Folders are listed whatever the pattern, so a filter such as *.txt narrows only the files.
    search += folders ? "*" : pattern;
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA(search.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = found.cFileName;
        // In a do-while, continue goes on to the FindNextFileA condition, so a skipped entry still
        // advances the search.
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) continue;
        bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder == folders) names.push_back(name);
    } while (FindNextFileA(h, &found));
    FindClose(h);
    return names;
}

}  // namespace

// "C:\a\b" gives "C:\", "a", "b"; "\\srv\share\x" gives "\\srv\share", "x". A path of neither form
// gives no levels.
std::vector<std::string> PathLevels(const std::string& folder) {
    std::vector<std::string> levels;
    size_t at;
    if (folder.rfind("\\\\", 0) == 0) {
        // \\server\share is one level, as a drive is.
        size_t server = folder.find('\\', 2);
        // Without the npos test, server + 1 would wrap to 0 and the search would start again at
        // the front.
        size_t share = server == std::string::npos ? std::string::npos : folder.find('\\', server + 1);
        levels.push_back(folder.substr(0, share));
        at = share == std::string::npos ? folder.size() : share + 1;
    } else if (folder.size() >= 2 && folder[1] == ':') {
        levels.push_back(folder.substr(0, 2) + "\\");
        at = folder.size() > 2 && folder[2] == '\\' ? 3 : 2;
    } else {
        return levels;
    }
    while (at < folder.size()) {
        size_t end = folder.find('\\', at);
        if (end == std::string::npos) end = folder.size();
        // Doubled or trailing backslashes give empty pieces, which are dropped.
        if (end > at) levels.push_back(folder.substr(at, end - at));
        at = end + 1;
    }
    return levels;
}

// The reverse of PathLevels for the first count levels: "C:\", "a", "b" with count 2 gives "C:\a".
// A count past the end is cut to what there is.
std::string JoinLevels(const std::vector<std::string>& levels, size_t count) {
    std::string path;
    for (size_t i = 0; i < count && i < levels.size(); ++i) {
        // A drive level already ends in a backslash, so none is added after it.
        if (i > 0 && !path.empty() && path.back() != '\\') path += '\\';
        path += levels[i];
    }
    return path;
}

std::vector<std::string> MappedDrives() {
    std::vector<std::string> drives;
    // Names are lower case, as in "c:"; the selection test in FillOpenFileLists compares against
    // that lower-case letter.
    for (char d = 'a'; d <= 'z'; ++d)
        if (!DriveFolder(static_cast<char>(std::toupper(d))).empty()) drives.push_back(std::string(1, d) + ":");
    return drives;
}

void FillOpenFileLists(HWND dialog, const char* pattern) {
    std::string current = CurrentFolder();
    std::vector<std::string> levels = PathLevels(current);
    if (HWND folders = GetDlgItem(dialog, lst2)) {
        SendMessageA(folders, LB_RESETCONTENT, 0, 0);
        // Row data: the level of a path row (from 1), 0 for a subfolder.
        for (size_t i = 0; i < levels.size(); ++i) {
            // Deeper levels are indented, as the path reads down the list.
            std::string text = std::string(i * 2, ' ') + levels[i];
            LRESULT row = SendMessageA(folders, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            SendMessageA(folders, LB_SETITEMDATA, static_cast<WPARAM>(row), static_cast<LPARAM>(i + 1));
        }
        // One step deeper than the last level: two levels give four spaces. FolderOfRow strips the
        // same width, so the two must change together.
        std::string indent(levels.size() * 2, ' ');
        for (const std::string& name : Entries(current, "*", true)) {
            std::string text = indent + name;
            SendMessageA(folders, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        if (!levels.empty()) SendMessageA(folders, LB_SETCURSEL, levels.size() - 1, 0);
    }
    if (HWND drives = GetDlgItem(dialog, cmb2)) {
        SendMessageA(drives, CB_RESETCONTENT, 0, 0);
        // Stays -1, which clears the selection, when the current folder is on no listed drive, as
        // with a network folder.
        int selected = -1;
        for (const std::string& d : MappedDrives()) {
            LRESULT row = SendMessageA(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d.c_str()));
            if (current.size() >= 2 && current[1] == ':' && std::tolower(current[0]) == d[0])
                selected = static_cast<int>(row);
        }
        SendMessageA(drives, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    }
    if (HWND path = GetDlgItem(dialog, stc1)) SetWindowTextA(path, current.c_str());
    if (HWND files = GetDlgItem(dialog, lst1)) {
        SendMessageA(files, LB_RESETCONTENT, 0, 0);
        // A null or empty pattern lists all files that are not hidden.
        for (const std::string& name : Entries(current, pattern && *pattern ? pattern : "*.*", false))
            SendMessageA(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
}

std::string FolderOfRow(HWND dialog, int row) {
    HWND folders = GetDlgItem(dialog, lst2);
    if (!folders) return "";
    LRESULT n = SendMessageA(folders, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    // A row that does not exist answers a negative length.
    if (n < 0) return "";
    // LB_GETTEXT also writes the ending NUL, so it needs one more byte, cut off again below.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(folders, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(n));
    std::vector<std::string> levels = PathLevels(CurrentFolder());
    // Subfolder rows carry the indent of the level below the path's last.
    std::string name = text.size() >= levels.size() * 2 ? text.substr(levels.size() * 2) : text;
    LRESULT level = SendMessageA(folders, LB_GETITEMDATA, static_cast<WPARAM>(row), 0);
    // A path row is rebuilt from its level alone: row data 2 in "C:\a\b" gives "C:\a". The
    // stripped name serves only subfolder rows.
    if (level > 0) return JoinLevels(levels, static_cast<size_t>(level));
    std::string folder = JoinLevels(levels, levels.size());
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder + name;
}

}  // namespace winlayer
