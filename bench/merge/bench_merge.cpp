// Merges scene files of many top-level nodes into a scene that already has
// as many, selecting the merged nodes inside an undo step, then undoes and
// redoes it, at several sizes; prints each size's times, the merge's time
// per node relative to the smallest size (about 1 when merging is linear)
// and the peak resident memory.
//
//   bench_merge [smallest [sizes]]   defaults: 65536, 4 sizes doubling
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/hold.h"
#include "zhost/core/host_objects.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/undo.h"

using namespace zhost;

namespace {

long PeakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct Times {
    double merge, undo, redo;
};

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Times MergeSeconds(int count, const std::string& path) {
    ResetScene();
    for (int i = 0; i < count; ++i) TheScene().CreateNode(new HostBox, nullptr, "box");
    if (!SaveScene(path).ok()) std::exit(1);
    Times t{};
    auto start = std::chrono::steady_clock::now();
    theHold.Begin();
    Status s = MergeScene(path, true);
    theHold.Accept("Merge");
    t.merge = Since(start);
    if (!s.ok() || TheScene().NodeCount() != 2 * count) std::exit(1);
    start = std::chrono::steady_clock::now();
    TheUndo().Undo();
    t.undo = Since(start);
    if (TheScene().NodeCount() != count) std::exit(1);
    start = std::chrono::steady_clock::now();
    TheUndo().Redo();
    t.redo = Since(start);
    if (TheScene().NodeCount() != 2 * count) std::exit(1);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    int smallest = argc > 1 ? std::atoi(argv[1]) : 65536;
    int sizes = argc > 2 ? std::atoi(argv[2]) : 4;
    std::string path = "/tmp/bench_merge_" + std::to_string(getpid()) + ".ztx";
    double base = 0;
    std::printf("%10s %10s %14s %10s %10s %10s\n", "nodes", "merge s", "per node x", "undo s", "redo s", "peak MB");
    for (int k = 0, n = smallest; k < sizes; ++k, n *= 2) {
        Times t = MergeSeconds(n, path);
        double perNode = t.merge / n;
        if (k == 0) base = perNode;
        std::printf("%10d %10.3f %14.2f %10.3f %10.3f %10.1f\n", n, t.merge, perNode / base, t.undo, t.redo,
                    double(PeakKilobytes()) / 1024.0);
    }
    std::remove(path.c_str());
    ResetScene();
    return 0;
}
