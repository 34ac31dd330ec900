/*
 * Keeps the latest pictures and state text behind one mutex, so a reader on another thread copies
 * out a consistent set. Publish swaps in new content and raises the generation; WaitForChange
 * sleeps until that number differs from the one its caller saw, or until Close.
 */
#include "zhost/serve/published_state.h"

namespace zhost {

void PublishedState::Publish(const std::map<std::string, PartPicture>& changed, const std::set<std::string>& keep,
                             std::string text) {
    std::function<void()> tell;
    {
        std::lock_guard lock(mutex);
        for (auto it = pictures.begin(); it != pictures.end();)
            it = keep.count(it->first) ? std::next(it) : pictures.erase(it);
        // Readers hold pictures by shared pointer, so a changed part gets a new object instead of
        // being written in place; one already handed out by Find or Take stays as it was.
        for (const auto& [name, picture] : changed) pictures[name] = std::make_shared<const PartPicture>(picture);
        state = std::move(text);
        ++generation;
        // Copied under the lock but called after its release, so a listener may itself call Find
        // or State without deadlocking on this mutex.
        tell = listener;
    }
    changedSignal.notify_all();
    if (tell) tell();
}

void PublishedState::SetListener(std::function<void()> l) {
    std::lock_guard lock(mutex);
    listener = std::move(l);
}

PublishedState::Picture PublishedState::Find(const std::string& part) const {
    std::lock_guard lock(mutex);
    auto it = pictures.find(part);
    return it == pictures.end() ? nullptr : it->second;
}

std::string PublishedState::State() const {
    std::lock_guard lock(mutex);
    return state;
}

PublishedState::Snapshot PublishedState::Take() const {
    std::lock_guard lock(mutex);
    return {generation, state, pictures};
}

unsigned long PublishedState::Generation() const {
    std::lock_guard lock(mutex);
    return generation;
}

unsigned long PublishedState::WaitForChange(unsigned long seen, std::chrono::milliseconds wait) const {
    std::unique_lock lock(mutex);
    changedSignal.wait_for(lock, wait, [&] { return generation != seen || closed; });
    return generation;
}

void PublishedState::Close() {
    {
        std::lock_guard lock(mutex);
        closed = true;
    }
    changedSignal.notify_all();
}

bool PublishedState::Closed() const {
    std::lock_guard lock(mutex);
    return closed;
}

}  // namespace zhost
