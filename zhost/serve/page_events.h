// What the page sends the host: mouse and key input on one of the pictures
// it shows, and the few commands it offers (a photograph as the active
// view's background, a scene opened or saved). Events are read from the
// request body (JSON) on a server thread and queued for the user-interface
// thread, which alone touches the host and the layer.
//
//   {"part":"view0","kind":"press","x":120,"y":80,"shift":false,"ctrl":false}
//   kinds: press, move, release, dblclick (x, y: pixels of the picture),
//          wheel (delta: notches, up positive), key (key: one character,
//          or Enter, Backspace, Escape, Tab),
//          move and release may add "views": [[x,y], ...], the pointer
//          over each view's picture (for a drag handed to a view),
//          background (file: an index into the file listing), open-scene
//          (file), save-scene (name: a plain file name ending in .ztx)
//          command (command: one of PageCommandNames(); text: its word,
//          a class, utility, node or scene name; file: a listing index;
//          view: 0 to 3; x, y: a drag's pixels for orbit and pan),
//          line (text: a script line for the session)
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace zhost {

enum class PageEventKind {
    Press,
    Move,
    Release,
    DoubleClick,
    Wheel,
    Key,
    Background,
    OpenScene,
    SaveScene,
    Command,
    Line
};

struct PageEvent {
    PageEventKind kind = PageEventKind::Press;
    std::string part;  // "view0".."view3", "panel", "window<n>"
    int x = 0, y = 0;
    int delta = 0;
    bool shift = false, ctrl = false;
    std::string key;
    int file = -1;
    std::string name;
    // A command's word and its text, or a typed line.
    std::string command, text;
    int view = -1;
    // For a move or release: the pointer's position over each view's
    // picture ("views":[[x,y],...], in order), inside it or not; a drag
    // handed from the panel to a view goes on there.
    std::vector<std::pair<int, int>> views;
};

// Reads one event; answers false with why set for anything malformed (not
// JSON, an unknown kind or part, a missing or out-of-range field; a
// number past the signed range is out of range, never wrapped).
bool ParsePageEvent(const std::string& body, PageEvent& event, std::string& why);

// The words of the workspace's commands: its menus and panel tabs.
const std::vector<std::string>& PageCommandNames();

// A part name as the page uses it: lowercase letters and digits, 1 to 24.
bool IsPartName(const std::string& name);
// A scene name the page may save under: letters, digits, '-', '_', '.',
// not starting with '.', ending in ".ztx", at most 64 characters.
bool IsSceneFileName(const std::string& name);

// Events from the server's threads to the user-interface thread, in order.
class PageEventQueue {
public:
    explicit PageEventQueue(size_t limit = 4096) : limit(limit) {}
    // False when the queue is full (the host is behind): the event is
    // dropped and the page told so.
    bool Push(PageEvent event);
    // Takes every queued event, waiting up to the time for the first.
    std::vector<PageEvent> TakeAll(std::chrono::milliseconds wait);
    // Wakes a TakeAll that waits (a stop request, say).
    void Wake();

private:
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<PageEvent> events;
    size_t limit;
    bool woken = false;
};

}  // namespace zhost
