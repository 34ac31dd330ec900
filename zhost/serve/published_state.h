// What the user-interface thread last drew, for the server's threads to
// hand out: each part's PNG bytes, and a JSON text that lists the parts with
// their version numbers and tells the rest of the page's state. The UI
// thread publishes under the lock; servers copy out under it, and the
// update stream waits here for the next publication.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace zhost {

class PublishedState {
public:
    using Bytes = std::shared_ptr<const std::string>;

    // Replaces the pictures named (others stay) and the state text; parts
    // missing from keep are dropped. Wakes every waiting stream.
    void Publish(const std::map<std::string, Bytes>& changed, const std::set<std::string>& keep, std::string state);
    // Null for a part that is not shown.
    Bytes Picture(const std::string& part) const;
    std::string State() const;
    // Counts the publications.
    unsigned long Generation() const;
    // Waits until the generation passes seen, the time is up or the state
    // is closed; answers the generation then.
    unsigned long WaitForChange(unsigned long seen, std::chrono::milliseconds wait) const;
    // Ends every wait for good (the host is shutting down).
    void Close();
    bool Closed() const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable changedSignal;
    std::map<std::string, Bytes> pictures;
    std::string state = "{}";
    unsigned long generation = 0;
    bool closed = false;
};

}  // namespace zhost
