// The files the page offers: scenes and the pictures of every format the
// codec reads, by the extensions of the one format table, in any case;
// nothing else. The one folder listed is the working folder, so names are
// from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "zhost/serve/page_files.h"

namespace zhost {
namespace {

TEST(PageFiles, ScenesAndPicturesOfEveryFormatTheCodecReadsAreOffered) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("page_files_" + std::to_string(getpid())) / "shown";
    fs::remove_all(dir.parent_path());
    fs::create_directories(dir);
    struct Case {
        const char* name;
        bool offered;
    };
    const Case cases[] = {
        {"a.png", true}, {"b.JPG", true}, {"c.jpeg", true}, {"d.gif", true},  {"e.tif", true},  {"f.tiff", true},
        {"g.bmp", true}, {"h.tga", true}, {"i.vda", true},  {"j.icb", true},  {"k.vst", true},  {"l.rla", true},
        {"m.ras", true}, {"n.ztx", true}, {"o.avi", false}, {"p.yuv", false}, {"q.txt", false}, {"r.png.txt", false},
    };
    for (const Case& c : cases) std::ofstream(dir / c.name) << "x";
    std::vector<std::string> names;
    for (const PageFile& f : ListPageFiles({dir.string()})) names.push_back(f.name);
    for (const Case& c : cases) {
        bool listed = std::find(names.begin(), names.end(), std::string(c.name)) != names.end();
        EXPECT_EQ(c.offered, listed) << c.name;
    }
    fs::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace zhost
