// The drive of the shared-cache run and the check of the cache it leaves.
//
//   shared_cache_tree make <drive folder> <count>
//     <drive>/photos/{a,b,c}/t<nnn>.bmp and .png, written by GraphicsMagick,
//     numbered so that many share a path hash; each image one colour of its
//     own. dropkit.ini names the three folders and the cache C:\shared.
//   shared_cache_tree check <drive folder> <count>
//     Every file of <drive>/shared is a cache file of one image: its name
//     that of the image's path hash, its recorded path, size and time those
//     of the image, its picture (read by GraphicsMagick) the image's colour;
//     every image has exactly one; no scratch file is left.
//
// It reads the cache's files on its own terms, so a fault of the browser's
// reader cannot hide one of its writer.
#include <magick/api.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const FOLDERS[] = {"a", "b", "c"};

struct Colour {
    int r, g, b;
};
// Unique for every image number below 1024.
Colour ColourOf(int n) { return {16 + (n % 16) * 14, 16 + (n / 16 % 16) * 14, 40 + (n / 256) * 50}; }

std::string NameOf(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "t%03d.%s", n / 2, n % 2 ? "png" : "bmp");
    return std::string(FOLDERS[n % 3]) + "/" + name;
}

uint32_t Hash(const std::string& text) {
    uint32_t h = 0;
    for (char c : text)
        h = ((h << 3) | (h >> 29)) + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    return h;
}

uint64_t Number(const std::string& bytes, size_t at, int size) {
    uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

bool Make(const std::string& drive, int count) {
    fs::remove_all(drive);
    for (const char* folder : FOLDERS) fs::create_directories(drive + "/photos/" + folder);
    fs::create_directories(drive + "/zentrax/settings");
    fs::create_directories(drive + "/shared");
    for (int n = 0; n < count; ++n) {
        Colour c = ColourOf(n);
        std::vector<unsigned char> pixels;
        for (int i = 0; i < 40 * 24; ++i)
            pixels.insert(pixels.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                         static_cast<unsigned char>(c.b)});
        ExceptionInfo error;
        GetExceptionInfo(&error);
        Image* image = ConstituteImage(40, 24, "RGB", CharPixel, pixels.data(), &error);
        DestroyExceptionInfo(&error);
        if (!image) return false;
        ImageInfo* info = CloneImageInfo(nullptr);
        std::string path = drive + "/photos/" + NameOf(n);
        std::snprintf(image->filename, sizeof image->filename, "%s", path.c_str());
        std::snprintf(info->filename, sizeof info->filename, "%s", path.c_str());
        bool ok = WriteImage(info, image) != 0;
        DestroyImageInfo(info);
        DestroyImage(image);
        if (!ok) return false;
    }
    std::ofstream(drive + "/zentrax/settings/dropkit.ini")
        << "[UI]\nUse Thumbnails=1\nNEWCACHE=C:\\shared\n[Object Directories]\nCount=3\n"
        << "DIR_0=C:\\photos\\a\nDIR_1=C:\\photos\\b\nDIR_2=C:\\photos\\c\n";
    return true;
}

// The middle pixel of a picture file as GraphicsMagick reads it.
bool MiddleColour(const std::string& file, Colour& out) {
    ImageInfo* info = CloneImageInfo(nullptr);
    std::snprintf(info->filename, sizeof info->filename, "BMP:%s", file.c_str());
    ExceptionInfo error;
    GetExceptionInfo(&error);
    Image* image = ReadImage(info, &error);
    DestroyImageInfo(info);
    bool ok = false;
    if (image && image->columns == 32 && image->rows == 32) {
        const PixelPacket* p = AcquireImagePixels(image, 16, 16, 1, 1, &error);
        if (p) {
            const int most = static_cast<int>(MaxRGB);
            out = {p->red * 255 / most, p->green * 255 / most, p->blue * 255 / most};
            ok = true;
        }
    }
    if (image) DestroyImage(image);
    DestroyExceptionInfo(&error);
    return ok;
}

int Check(const std::string& drive, int count) {
    int faults = 0;
    auto fault = [&faults](const std::string& file, const std::string& what) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), what.c_str());
        ++faults;
    };
    std::map<std::string, int> numberOf;
    for (int n = 0; n < count; ++n) {
        std::string name = NameOf(n);
        std::replace(name.begin(), name.end(), '/', '\\');
        numberOf["C:\\photos\\" + name] = n;
    }
    std::map<std::string, int> cachedTimes;
    const std::regex form("([0-9a-f]{1,8})(-[1-9][0-9]*)?\\.bmp");
    for (const auto& entry : fs::directory_iterator(drive + "/shared")) {
        std::string file = entry.path().string(), name = entry.path().filename().string();
        std::smatch m;
        if (!std::regex_match(name, m, form)) {
            fault(file, "not a cache file's name");
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t bmp = 54 + 32 * 96, footer = 28;
        if (bytes.size() < bmp + footer || bytes.compare(bytes.size() - 4, 4, "DKS2") != 0) {
            fault(file, "no footer");
            continue;
        }
        size_t n = Number(bytes, bytes.size() - 8, 4);
        if (bytes.size() != bmp + n + footer) {
            fault(file, "size " + std::to_string(bytes.size()) + " is not that of a whole file");
            continue;
        }
        std::string path = bytes.substr(bmp, n);
        auto image = numberOf.find(path);
        if (image == numberOf.end()) {
            fault(file, "records an unknown path " + path);
            continue;
        }
        ++cachedTimes[path];
        char hash[16];
        std::snprintf(hash, sizeof hash, "%x", Hash(path));
        if (m[1].str() != hash) fault(file, "named for another hash than " + path);
        struct stat st {};
        std::string linuxPath = drive + "/photos/" + NameOf(image->second);
        if (::stat(linuxPath.c_str(), &st) != 0 || Number(bytes, bmp + n, 8) != uint64_t(st.st_size) ||
            Number(bytes, bmp + n + 8, 8) != uint64_t(st.st_mtim.tv_sec) ||
            Number(bytes, bmp + n + 16, 4) != uint64_t(st.st_mtim.tv_nsec))
            fault(file, "size or time is not that of " + path);
        Colour got{}, want = ColourOf(image->second);
        if (!MiddleColour(file, got))
            fault(file, "GraphicsMagick cannot read the picture");
        else if (std::abs(got.r - want.r) > 3 || std::abs(got.g - want.g) > 3 || std::abs(got.b - want.b) > 3)
            fault(file, "shows another image than " + path);
    }
    for (const auto& [path, n] : numberOf) {
        int times = cachedTimes.count(path) ? cachedTimes[path] : 0;
        if (times != 1) fault(path, "cached " + std::to_string(times) + " times");
        (void)n;
    }
    if (faults) std::fprintf(stderr, "%d faults\n", faults);
    return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "make") != 0 && std::strcmp(argv[1], "check") != 0)) {
        std::fprintf(stderr, "usage: shared_cache_tree make|check <drive folder> <count>\n");
        return 2;
    }
    InitializeMagick(argv[0]);
    int count = std::atoi(argv[3]);
    if (std::strcmp(argv[1], "make") == 0) return Make(argv[2], count) ? 0 : 1;
    return Check(argv[2], count);
}
