#include "dropkit/thumbnail_pool.h"

#include <algorithm>
#include <bit>
#include <chrono>

#include "dropkit/picture_source.h"
#include "dropkit/thumbnail_cache.h"

namespace {

// Helpers beyond this gain nothing: the worker's own tree updates bound
// the run.
constexpr int MOST_HELPERS = 16;
// Made pictures that may wait per helper: enough that the others go on
// while one helper is held up by a large picture (a few ahead made them
// wait for it), and 32 x 32 pictures hold little memory.
constexpr size_t AHEAD_PER_HELPER = 32;

}  // namespace

ThumbnailPool::ThumbnailPool(std::vector<std::string> list, int threads, const std::atomic<int>& stopFlag)
    : paths(std::move(list)),
      stop(stopFlag),
      ahead(AHEAD_PER_HELPER * size_t(std::max(threads, 1))),
      made(paths.size(), nullptr),
      ready(paths.size(), 0) {
    for (int i = 0; i < threads && !paths.empty(); ++i) {
        HANDLE helper = CreateThread(nullptr, 0, HelperBody, this, 0, nullptr);
        if (helper) helpers.push_back(helper);
    }
}

ThumbnailPool::~ThumbnailPool() {
    {
        std::lock_guard<std::mutex> hold(lock);
        ending = true;
    }
    roomAhead.notify_all();
    for (HANDLE helper : helpers) {
        WaitForSingleObject(helper, INFINITE);
        CloseHandle(helper);
    }
    for (Bitmap* bitmap : made) DeletePicture(bitmap);
}

DWORD WINAPI ThumbnailPool::HelperBody(LPVOID pool) {
    static_cast<ThumbnailPool*>(pool)->Help();
    return 0;
}

void ThumbnailPool::Help() {
    for (;;) {
        size_t index;
        {
            std::unique_lock<std::mutex> hold(lock);
            ++helpersWaiting;
            roomAhead.wait(hold, [this] { return ending || next >= paths.size() || next < taken + ahead; });
            --helpersWaiting;
            if (ending || next >= paths.size() || stop.load()) return;
            index = next++;
        }
        Bitmap* bitmap = stop.load() ? nullptr : ImagePictureBitmap(paths[index].c_str());
        bool wanted;
        {
            std::lock_guard<std::mutex> hold(lock);
            made[index] = bitmap;
            ready[index] = 1;
            wanted = workerWaits && index == taken;
        }
        if (wanted) pictureMade.notify_one();
    }
}

Bitmap* ThumbnailPool::Take(size_t index) {
    std::unique_lock<std::mutex> hold(lock);
    if (index >= paths.size()) return nullptr;
    // A helper that saw the stop leaves its paths unmade: the wait ends when
    // every helper has ended or the picture is there.
    // The stop flag is set without a notice: look again now and then.
    taken = index;
    workerWaits = true;
    while (!pictureMade.wait_for(hold, std::chrono::milliseconds(20), [&] { return ready[index] || stop.load(); })) {
    }
    workerWaits = false;
    Bitmap* bitmap = made[index];
    made[index] = nullptr;
    taken = index + 1;
    const bool wake = helpersWaiting > 0;
    hold.unlock();
    // One picture taken makes room for one more.
    if (wake) roomAhead.notify_one();
    return bitmap;
}

int ThumbnailHelperCount() {
    DWORD_PTR mine = 0, all = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &mine, &all)) return 0;
    const int processors = std::popcount(mine);
    return processors > 1 ? std::min(processors, MOST_HELPERS) : 0;
}
