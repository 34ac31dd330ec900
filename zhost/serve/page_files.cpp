/*
 * Builds the listing of pictures and scene files that a request can index into. Each folder is
 * resolved, skipped if already walked, scanned into a list of its own, sorted by shown name and
 * appended, so the caller's folder order decides the order of the blocks. Nothing is cached, so an
 * index keeps its meaning only while the folders' contents and the arguments stay the same.
 */
#include "zhost/serve/page_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zhost {

namespace {

namespace fs = std::filesystem;

// Changes ASCII letters only and ignores the locale, so .JPG matches .jpg under any language
// setting.
std::string Lower(std::string s) {
    for (char& c : s) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

bool IsPicture(const std::string& ext) {
    static const char* const kinds[] = {".jpg", ".jpeg", ".png", ".bmp", ".gif", ".tif", ".tiff", ".tga"};
    for (const char* k : kinds)
        if (ext == k) return true;
    return false;
}

// The cast lets UTF-8 names through: as a signed char, a byte from 0x80 up would count as below
// 0x20.
bool Speakable(const std::string& path) {
    for (char c : path)
        if (c == '"' || c == '\\' || c == '$' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

std::vector<PageFile> ListPageFiles(const std::vector<std::string>& folders, size_t limit, int depth) {
    std::vector<PageFile> files;
    std::vector<std::string> seen;
    for (size_t index = 0; index < folders.size(); ++index) {
        std::error_code ec;
        // Resolved before the comparison, so two spellings of one folder are listed once.
        fs::path dir = fs::weakly_canonical(fs::path(folders[index]), ec);
        if (ec || std::find(seen.begin(), seen.end(), dir.string()) != seen.end()) continue;
        seen.push_back(dir.string());
        // Goes by position, not by the first folder that could be read: if folder 0 fails, the
        // others still get absolute paths.
        bool working = index == 0;
        std::vector<PageFile> here;
        // Links are not followed: a link to a folder above would list it
        // again and again.
        fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec), end;
        // Bounds the work as well as the result: a limit of 500 allows 10000 visited entries per
        // folder, matching or not. An error ends this folder's walk and keeps what was found.
        for (size_t visited = 0; !ec && it != end && visited < 20 * limit; it.increment(ec), ++visited) {
            std::string leaf = it->path().filename().string();
            std::error_code fileError;
            if (!leaf.empty() && leaf[0] == '.') {
                // Skipping the entry alone would still let the walk go into the hidden folder.
                if (it->is_directory(fileError)) it.disable_recursion_pending();
                continue;
            }
            if (it->is_directory(fileError)) {
                // Entries directly in dir have depth 0. With depth 3, folders at 0 and 1 are
                // entered and those at 2 are not.
                if (it.depth() + 1 >= depth) it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file(fileError) || fileError) continue;
            std::string ext = Lower(it->path().extension().string());
            bool scene = ext == ".ztx";
            if (!scene && !IsPicture(ext)) continue;
            std::string inside = it->path().lexically_relative(dir).generic_string();
            std::string path = working ? inside : it->path().string();
            if (!Speakable(path) || !Speakable(inside)) continue;
            here.push_back(PageFile{path, working ? inside : dir.filename().string() + "/" + inside, scene});
        }
        std::sort(here.begin(), here.end(), [](const PageFile& a, const PageFile& b) { return a.name < b.name; });
        for (PageFile& f : here) {
            // The limit counts across folders, so earlier folders win.
            if (files.size() >= limit) return files;
            files.push_back(std::move(f));
        }
    }
    return files;
}

}  // namespace zhost
