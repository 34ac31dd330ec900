// The files the page may choose among: the pictures and scene files
// directly inside the folders the host was started with (the working
// folder, the start script's folder). The page names a file by its index
// in this listing; the server never takes a path from a request.
#pragma once

#include <string>
#include <vector>

namespace zhost {

struct PageFile {
    std::string path;  // absolute
    std::string name;  // as the page shows it: the folder's name and the file's
    bool scene = false;
};

// Sorted by folder, then name; names a script line could not carry (a
// quote, a backslash, a '$', a control character) are left out, as are
// more than the limit.
std::vector<PageFile> ListPageFiles(const std::vector<std::string>& folders, size_t limit = 500);

}  // namespace zhost
