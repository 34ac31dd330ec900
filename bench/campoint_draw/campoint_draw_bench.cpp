// One redraw of the active viewport with 1000 control points, the utility
// open and a marker for every tenth point, beside the same redraw with the
// host's own boxes in their place (the peer: 12 lines each) and with the
// CamPoints' tripods hidden. Prints, for each scene, the median and the
// fastest time of one redraw, each also as a ratio to the peer's, and the
// memory the scene took.
//
//   campoint_draw_bench [<points>] [<redraws>] [only <scene number>]
//
// Times are the thread's processor time, so that other work on the machine
// disturbs them less; "only" runs one scene (for a profiler).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "zhost/core/plugin_loader.h"
#include "zhost/script/interpreter.h"
#include "zhost/ui/host_interface.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The scene: count objects of the class on a grid in front of the default
// view, the utility open, every tenth point given an image position.
std::string SceneScript(const std::string& kind, int count) {
    std::ostringstream s;
    s << "reset\nviewport-size active 640 480\n";
    s << "viewport-view active perspective 50 -120 90 50 50 0 60\n";
    bool points = kind != "Box";
    if (kind == "CamPoint without tripod")
        s << "create-pick CamPoint\ncheck-set \"Lensfit Point\" 1046 0\ncreate-leave\n";
    for (int i = 0; i < count; ++i)
        s << "create " << (points ? "CamPoint" : "Box") << " n" << i << " " << (i % 32) * 3 << " " << (i / 32) * 3
          << " 0\n";
    s << "deselect\n";
    if (points) {
        s << "utility-open Lensfit\nbutton-press \"CamPoint Info\" 1018\n";
        for (int i = 0; i < count; i += 10)
            s << "list-select \"CamPoint Info\" 1034 " << i << "\nclick active " << 20 + (i * 7) % 600 << " "
              << 20 + (i * 13) % 440 << "\n";
        s << "button-press \"CamPoint Info\" 1018\n";
    }
    return s.str();
}

int RunText(zhost::ScriptRunner& runner, const std::string& text) {
    std::istringstream script(text);
    return runner.Run(script, "campoint_draw_bench");
}

struct Result {
    std::string kind;
    double seconds;  // the median redraw
    double fastest;  // the least disturbed one
    long kilobytes;
};

Result Measure(zhost::ScriptRunner& runner, const std::string& kind, int count, int redraws) {
    long before = ResidentKilobytes();
    if (RunText(runner, SceneScript(kind, count)) != 0) std::exit(1);
    zhost::Viewport& view = zhost::TheHostInterface().Viewports().Active();
    std::vector<double> times;
    for (int r = 0; r < redraws; ++r) {
        double start = ThreadSeconds();
        view.Redraw();
        times.push_back(ThreadSeconds() - start);
    }
    std::sort(times.begin(), times.end());
    long after = ResidentKilobytes();
    RunText(runner, "utility-close\n");
    return Result{kind, times[times.size() / 2], times.front(), after - before};
}

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    int redraws = argc > 2 ? std::atoi(argv[2]) : 21;
    int only = argc > 4 && std::string(argv[3]) == "only" ? std::atoi(argv[4]) : -1;
    if (count < 1 || redraws < 1 || (argc > 3 && (only < 0 || only > 2))) {
        std::cerr << "usage: campoint_draw_bench [<points>] [<redraws>] [only 0|1|2]\n";
        return 2;
    }
    zhost::Status loaded = zhost::ThePlugins().LoadFolder(ZT_PLUGIN_DIR, nullptr);
    if (!loaded.ok()) {
        std::cerr << loaded.message() << "\n";
        return 1;
    }
    std::ostringstream quiet;
    zhost::ScriptRunner runner(quiet, std::cerr);
    std::vector<Result> results;
    const char* kinds[] = {"Box", "CamPoint", "CamPoint without tripod"};
    for (int k = 0; k < 3; ++k)
        if (only < 0 || only == k) results.push_back(Measure(runner, kinds[k], count, redraws));

    const Result& peer = results[0];
    std::printf("one redraw of %d objects, %d redraws (ratios: the host's boxes = 1.00)\n", count, redraws);
    std::printf("%-26s %10s %8s %10s %8s %14s\n", "scene", "median", "ratio", "fastest", "ratio", "memory (KiB)");
    for (const Result& r : results)
        std::printf("%-26s %8.2fms %8.2f %8.2fms %8.2f %14ld\n", r.kind.c_str(), r.seconds * 1e3,
                    r.seconds / peer.seconds, r.fastest * 1e3, r.fastest / peer.fastest, r.kilobytes);
    RunText(runner, "reset\n");
    zhost::ShutdownUserInterface();
    zhost::ShutdownHost();
    return 0;
}
