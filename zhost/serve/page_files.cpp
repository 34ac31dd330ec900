#include "zhost/serve/page_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "winlayer/image_codec.h"

namespace zhost {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
    for (char& c : s) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

// A picture of a format the codec reads, by its extension (with the full
// stop, lower case).
bool IsPicture(const std::string& ext) {
    return ext.size() > 1 && winlayer::FormatFromFileName("file" + ext) != winlayer::ImageFormat::Unknown;
}

bool Speakable(const std::string& path) {
    for (char c : path)
        if (c == '"' || c == '\\' || c == '$' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

std::vector<PageFile> ListPageFiles(const std::vector<std::string>& folders, size_t limit) {
    std::vector<PageFile> files;
    std::vector<std::string> seen;
    for (const std::string& folder : folders) {
        std::error_code ec;
        fs::path dir = fs::weakly_canonical(fs::path(folder), ec);
        if (ec || std::find(seen.begin(), seen.end(), dir.string()) != seen.end()) continue;
        seen.push_back(dir.string());
        std::vector<PageFile> here;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError) || fileError) continue;
            std::string ext = Lower(it->path().extension().string());
            bool scene = ext == ".ztx";
            if (!scene && !IsPicture(ext)) continue;
            std::string path = it->path().string();
            if (!Speakable(path)) continue;
            here.push_back(PageFile{path, dir.filename().string() + "/" + it->path().filename().string(), scene});
        }
        std::sort(here.begin(), here.end(), [](const PageFile& a, const PageFile& b) { return a.name < b.name; });
        for (PageFile& f : here) {
            if (files.size() >= limit) return files;
            files.push_back(std::move(f));
        }
    }
    return files;
}

}  // namespace zhost
