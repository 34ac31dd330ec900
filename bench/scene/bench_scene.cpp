// Builds a scene of 10,000 nodes (boxes, some with children and AppData),
// saves it, and opens it again; prints the time of each step and the peak
// resident memory of the process.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zhost/core/host_objects.h"
#include "zhost/core/plugin_loader.h"
#include "zhost/core/scene_file.h"

using namespace zhost;

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

long PeakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    std::string path = argc > 2 ? argv[2] : "/tmp/bench_scene.ztx";

    auto start = std::chrono::steady_clock::now();
    Scene& scene = TheScene();
    SceneNode* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        // Every tenth node starts a group that the next nine join.
        SceneNode* n = scene.CreateNode(new HostBox, i % 10 ? parent : nullptr);
        n->SetNodeTransform(0, TransMatrix(Point3(float(i % 100), float(i / 100), 0.0f)));
        if (i % 10 == 0) parent = n;
        uint32_t id = uint32_t(i);
        void* tag = std::malloc(4);
        std::memcpy(tag, &id, 4);
        n->AddAppDataChunk(Class_ID(1, 2), 0x1020, 4, 4, tag);
    }
    double build = Seconds(start);

    start = std::chrono::steady_clock::now();
    Status saved = SaveScene(path);
    double save = Seconds(start);

    start = std::chrono::steady_clock::now();
    Status opened = OpenScene(path);
    double open = Seconds(start);

    if (!saved.ok() || !opened.ok()) {
        std::fprintf(stderr, "%s\n", (saved.ok() ? opened : saved).message().c_str());
        return 1;
    }
    std::printf("nodes %d\nbuild %.3f s\nsave %.3f s\nopen %.3f s\npeak memory %.1f MB\n", TheScene().NodeCount(),
                build, save, open, double(PeakKilobytes()) / 1024.0);
    std::remove(path.c_str());
    ShutdownHost();
    return 0;
}
