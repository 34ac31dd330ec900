// Fuzz target of the browser's settings: any file reads into a sane record
// (entries non-empty and within their room, a cache folder that is the
// default or an existing folder), and a saved record reads back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dropkit/browser_settings.h"
#include "winlayer/win.h"

namespace {

std::string ScratchFile(const char* leaf) {
    return "/tmp/dropkit_settings_fuzz_" + std::to_string(getpid()) + "_" + leaf;
}

const char* DEFAULT_CACHE = "Z:\\nonexistent\\dropkit\\cache";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = ScratchFile("in.ini"), output = ScratchFile("out.ini");
    static const std::string inputPath = ToWindowsPath(input), outputPath = ToWindowsPath(output);
    std::ofstream(input, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);

    BrowserSettings s;
    s.LoadFile(inputPath.c_str(), DEFAULT_CACHE);
    for (int i = 0; i < s.Count(); ++i) {
        size_t n = std::strlen(s.Directory(i));
        if (n == 0 || n > 259) std::abort();
    }
    if (s.useThumbnails < 0 || s.useThumbnails > 1 || s.useHostStylePicker < 0 || s.useHostStylePicker > 1)
        std::abort();
    WinStatInfo status;
    if (std::strcmp(s.cacheFolder, DEFAULT_CACHE) != 0 && (WinStat(s.cacheFolder, &status) != 0 || !status.isDirectory))
        std::abort();

    unlink(output.c_str());
    if (!s.SaveFile(outputPath.c_str())) std::abort();
    BrowserSettings again;
    again.LoadFile(outputPath.c_str(), DEFAULT_CACHE);
    if (again.Count() != s.Count() || again.useThumbnails != s.useThumbnails) std::abort();
    for (int i = 0; i < s.Count(); ++i)
        if (std::strcmp(again.Directory(i), s.Directory(i)) != 0) std::abort();
    return 0;
}
