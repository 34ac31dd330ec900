// The files the page may choose among: the pictures and scene files in the
// folders the host was started with (the working folder, the start
// script's folder) and their subfolders, a few levels down. The page names
// a file by its index in this listing; the server never takes a path from
// a request.
#pragma once

#include <string>
#include <vector>

namespace zhost {

struct PageFile {
    // As script lines name it: from the first folder (the working folder)
    // for a file inside it, else absolute.
    std::string path;
    // As the page shows it: from the first folder for a file inside it,
    // else the folder's name and the file's path inside it.
    std::string name;
    bool scene = false;
};

// Sorted by folder, then name; hidden files and folders, names a script
// line could not carry (a quote, a backslash, a '$', a control character)
// and folders deeper than the depth are left out, as are more than the
// limit.
std::vector<PageFile> ListPageFiles(const std::vector<std::string>& folders, size_t limit = 500, int depth = 3);

}  // namespace zhost
