// What the user-interface thread last drew, for the server's thread to
// hand out: each part's picture (packed RGB, with the rectangles its last
// change touched), and a JSON text that lists the parts with their version
// numbers and tells the rest of the page's state. The UI thread publishes
// under the lock; the server copies out under it, and the update streams
// wait here for the next publication.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "zhost/serve/picture_changes.h"

namespace zhost {

struct PartPicture {
    unsigned version = 0;
    int width = 0, height = 0;
    std::shared_ptr<const std::vector<uint8_t>> rgb;  // width * 3 bytes a row, top down
    // Where this version differs from the one before; empty: everywhere.
    std::vector<PictureRect> changed;
};

class PublishedState {
public:
    using Picture = std::shared_ptr<const PartPicture>;

    // Everything published at one moment: the state text says which
    // versions the pictures are.
    struct Snapshot {
        unsigned long generation = 0;
        std::string state;
        std::map<std::string, Picture> pictures;
    };

    // Replaces the pictures named (others stay) and the state text; parts
    // missing from keep are dropped. Wakes every waiting stream.
    void Publish(const std::map<std::string, PartPicture>& changed, const std::set<std::string>& keep,
                 std::string state);
    // Null for a part that is not shown.
    Picture Find(const std::string& part) const;
    std::string State() const;
    Snapshot Take() const;
    // Counts the publications.
    unsigned long Generation() const;
    // Waits until the generation passes seen, the time is up or the state
    // is closed; answers the generation then.
    unsigned long WaitForChange(unsigned long seen, std::chrono::milliseconds wait) const;
    // Called after each publication, on the publishing thread (the server
    // wakes its streams at once rather than through a thread of its own).
    void SetListener(std::function<void()> listener);
    // Ends every wait for good (the host is shutting down).
    void Close();
    bool Closed() const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable changedSignal;
    std::map<std::string, Picture> pictures;
    std::function<void()> listener;
    std::string state = "{}";
    unsigned long generation = 0;
    bool closed = false;
};

}  // namespace zhost
