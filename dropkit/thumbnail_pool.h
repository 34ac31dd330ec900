// Helper threads that make image pictures ahead of the thumbnail worker.
//
// The worker stays the one thread that changes the tree and the image list,
// in the walk's order; the helpers only run ImagePictureBitmap (reading the
// image, the cache, storing a new thumbnail) for the paths the worker will
// come to, at most a few ahead of it, and hand the bitmaps back in order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "host/bitmap.h"
#include "winlayer/win.h"

class ThumbnailPool {
public:
    // Starts threads helpers over the paths (none for an empty list). The
    // helpers end early once stop is set.
    ThumbnailPool(std::vector<std::string> paths, int threads, const std::atomic<int>& stop);
    // Waits for the helpers to finish the picture each is making and frees
    // every picture not taken.
    ~ThumbnailPool();
    ThumbnailPool(const ThumbnailPool&) = delete;
    ThumbnailPool& operator=(const ThumbnailPool&) = delete;

    // The picture of paths[index] (null when none could be made), waiting
    // for it; taken in order, each once. Null at once after a stop.
    Bitmap* Take(size_t index);

private:
    static DWORD WINAPI HelperBody(LPVOID pool);
    void Help();

    std::vector<std::string> paths;
    const std::atomic<int>& stop;
    size_t ahead;  // pictures made but not yet taken, at most
    std::mutex lock;
    // Each side is woken only when it can go on: the worker when the
    // picture it waits for is there, a helper when there is room ahead.
    std::condition_variable pictureMade;
    std::condition_variable roomAhead;
    size_t next = 0;           // the next path a helper takes up
    size_t taken = 0;          // the pictures the worker has taken
    bool workerWaits = false;  // for paths[taken]
    int helpersWaiting = 0;
    bool ending = false;
    std::vector<Bitmap*> made;
    std::vector<char> ready;
    std::vector<HANDLE> helpers;
};

// How many helpers suit this machine: the processors the process may run
// on, none when that is one.
int ThumbnailHelperCount();
