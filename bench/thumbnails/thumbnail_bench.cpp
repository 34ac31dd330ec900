// The browser over an image folder, in one run: the tree built with pending
// icons, the worker making every thumbnail from a cold cache, a rebuild with
// every thumbnail cached, the longest wait of a panel request while the
// worker runs, and the peak memory; then GraphicsMagick making the same
// thumbnails in one process, and the ratios.
//
//   thumbnail_bench [--browser-only] [--keep-cache] [image folder] [scratch folder]
//
// --keep-cache keeps the scratch folder's cache of an earlier run, so both
// openings are warm (for profiling the warm opening alone).
//
// With --browser-only it skips GraphicsMagick and ends with one line for
// scripts: "browser <images> <tree s> <cold worker s> <warm tree s> <warm
// worker s> <peak MB>" (bench/thumbnails/run.sh runs the peers itself).
//
// The image folder defaults to /tmp/thumbset (make it with
// shared/bench/make_thumbset.sh); the scratch folder, which becomes drive
// C: and holds the settings, the cache and GraphicsMagick's output,
// defaults to /tmp/thumbnail_bench.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dropkit/browser_item.h"
#include "dropkit/browser_panel.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/file_kind.h"
#include "dropkit/thumbnail_worker.h"
#include "resources/dropkit_ids.h"
#include "winlayer/automation.h"
#include "winlayer/win.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

long PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

struct Run {
    double tree = 0;         // the panel's page made and its tree built
    double worker = 0;       // from then until the worker ended
    double longestWait = 0;  // the longest panel request while it ran
    int images = 0;
    int pending = 0;  // image items pending when the tree was shown
};

int CountImages(int pendingIcon, int* pending) {
    int images = 0;
    *pending = 0;
    for (BrowserItem* r = TheBrowser().itemChain; r; r = r->next) {
        if (r->kind != FILE_KIND_IMAGE) continue;
        ++images;
        if (r->imageIndex.load() == pendingIcon) ++*pending;
    }
    return images;
}

// What a script command asks of the panel: the tree's size, the root's
// text and picture, the image list's count.
void PanelRequest(HWND tree) {
    char text[260];
    TVITEM item{};
    item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE;
    item.hItem = TreeView_GetRoot(tree);
    item.pszText = text;
    item.cchTextMax = sizeof text;
    TreeView_GetItem(tree, &item);
    TreeView_GetCount(tree);
    ImageList_GetImageCount(TheDropTool().imageList);
}

Run OpenAndWait() {
    Run run;
    Clock::time_point start = Clock::now();
    HWND panel = CreateDialogParam(DropkitInstance(), MAKEINTRESOURCE(IDD_DROPKIT_BROWSER), nullptr, BrowserPanelProc,
                                   reinterpret_cast<LPARAM>(&TheDropTool()));
    run.tree = Since(start);
    run.images = CountImages(TheDropTool().pendingIcon, &run.pending);
    HWND tree = GetDlgItem(panel, IDC_BROWSER_TREE);
    Clock::time_point workStart = Clock::now();
    while (WorkerRunning()) {
        // A request comes in: it waits for whatever the worker has queued.
        Clock::time_point asked = Clock::now();
        PumpUntilIdle();
        PanelRequest(tree);
        run.longestWait = std::max(run.longestWait, Since(asked));
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
    }
    run.worker = Since(workStart);
    StopWorker();
    DestroyWindow(panel);
    BrowserState& b = TheBrowser();
    b.panelWindow = nullptr;
    b.treeControl = nullptr;
    b.currentItem = nullptr;
    FreeBrowserItems(&b.itemChain);
    return run;
}

std::vector<std::string> ImageFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && ClassifyFile(e.path().filename().c_str(), nullptr) == FILE_KIND_IMAGE)
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const bool browserOnly = argc > 1 && std::string(argv[1]) == "--browser-only";
    if (browserOnly) {
        --argc;
        ++argv;
    }
    const bool keepCache = argc > 1 && std::string(argv[1]) == "--keep-cache";
    if (keepCache) {
        --argc;
        ++argv;
    }
    std::string images = argc > 1 ? argv[1] : "/tmp/thumbset";
    std::string scratch = argc > 2 ? argv[2] : "/tmp/thumbnail_bench";
    if (!fs::is_directory(images)) {
        std::fprintf(stderr, "thumbnail_bench: %s is not a folder\n", images.c_str());
        return 2;
    }
    if (!keepCache) fs::remove_all(scratch);
    fs::create_directories(scratch + "/zentrax/settings");
    SetDriveFolder('C', scratch);
    std::ofstream(scratch + "/zentrax/settings/dropkit.ini")
        << "[Object Directories]\nCount=1\nDIR_0=" << ToWindowsPath(fs::absolute(images).string()) << "\n";

    HINSTANCE module = RegisterResourceModule(ZtResourceTable(), "dropkit.dlo");
    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    TheDropTool().hostInterface = GetHostInterface();

    Run cold = OpenAndWait();
    Run warm = OpenAndWait();
    long peak = PeakMegabytes();
    // The browser's own figures first: GraphicsMagick's run can take minutes.
    if (browserOnly) {
        std::printf("browser %d %.4f %.4f %.4f %.4f %ld\n", cold.images, cold.tree, cold.worker, warm.tree, warm.worker,
                    peak);
        return 0;
    }
    std::printf("peak memory:                     %ld MB\n", peak);
    std::fflush(stdout);

    std::vector<std::string> files = ImageFiles(images);
    std::string out = scratch + "/gm";
    fs::create_directories(out);
    // Names relative to the image folder, which mogrify repeats below its
    // output folder.
    std::string command = "cd '" + images + "' && gm mogrify -output-directory '" + out +
                          "' -create-directories -format bmp -size 64x64 -thumbnail '32x32!'";
    for (const std::string& f : files) command += " '" + fs::relative(f, images).string() + "'";
    Clock::time_point gmStart = Clock::now();
    int gmStatus = std::system(command.c_str());
    double gm = Since(gmStart);

    double coldRate = cold.images / cold.worker, gmRate = files.size() / gm;
    std::printf("images in the tree:              %d (%d pending when shown)\n", cold.images, cold.pending);
    std::printf("tree shown, cold cache:          %.3f s\n", cold.tree);
    std::printf("worker, cold cache:              %.3f s  (%.0f files/s)\n", cold.worker, coldRate);
    std::printf("longest panel wait, cold:        %.1f ms\n", cold.longestWait * 1000);
    std::printf("tree shown, warm cache:          %.3f s\n", warm.tree);
    std::printf("worker, warm cache:              %.3f s\n", warm.worker);
    std::printf("longest panel wait, warm:        %.1f ms\n", warm.longestWait * 1000);
    std::printf("GraphicsMagick, %zu files:       %.3f s  (%.0f files/s)%s\n", files.size(), gm, gmRate,
                gmStatus == 0 ? "" : "  [gm failed]");
    std::printf("worker / GraphicsMagick:         %.2f x\n", coldRate / gmRate);
    std::printf("cold / warm (tree + worker):     %.1f x\n", (cold.tree + cold.worker) / (warm.tree + warm.worker));
    return 0;
}
