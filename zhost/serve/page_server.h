// The HTTP side of "zhost --serve": the page, its pictures, its update
// stream and the input it posts. Runs on a thread of its own and never
// touches the host: input goes into the event queue, pictures and state
// come from what the user-interface thread published.
//
//   GET  /?token=<t>      the page (sets the token as an HttpOnly,
//                         SameSite=Strict cookie for the requests after it)
//   GET  /state           the state JSON (parts and versions, files, script)
//   GET  /part/<name>.png a part's picture
//   GET  /events          server-sent events: "state" with the state JSON
//                         each time the host publishes
//   GET  /frames          the state and the changed pixels of each
//                         publication, on one connection (picture_frames.h)
//   POST /input           one event (page_events.h)
//   POST /quit            ends the session
//
// Who may ask what is request_gate.h's. The server is event-driven (one
// thread waits on every connection): a slow or idle client holds a socket,
// never a thread, and an update stream waits suspended until the next
// publication.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "zhost/serve/page_events.h"
#include "zhost/serve/published_state.h"
#include "zhost/serve/request_gate.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace zhost {

struct PageServerOptions {
    std::string address = "127.0.0.1";
    int port = 7878;  // 0: any free port
    std::string token;
    size_t bodyLimit = 64 * 1024;
    // Open update streams; one more ends the oldest (a page that went away
    // without closing its stream, say).
    size_t streamLimit = 16;
    // A connection that sends nothing for this long is closed.
    unsigned idleSeconds = 10;
    // False: no socket is listened on; connections come through Serve().
    bool listen = true;
};

class PageServer {
public:
    PageServer(PageServerOptions options, PageEventQueue& events, PublishedState& state,
               std::function<void()> quitRequested);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Binds and starts serving on a thread of its own; answers false with
    // why set when the address or port cannot be had.
    bool Start(std::string& why);
    int Port() const { return port; }
    // Serves a connected socket (which the server then owns and closes);
    // false when it cannot be taken.
    bool Serve(int socket);
    // Stops listening, ends the open connections and joins the thread.
    void Stop();

    struct Stream;
    struct Request;
    // For the library's callbacks.
    int Answer(MHD_Connection* connection, const char* url, const char* method, const char* data, size_t* size,
               void** context);
    long ReadStream(Stream& stream, char* buffer, size_t max);
    void EndStream(Stream* stream);

private:
    int Get(MHD_Connection* connection, const std::string& path);
    int Post(MHD_Connection* connection, const std::string& path, const std::string& body);
    int OpenStream(MHD_Connection* connection, bool frames);
    // A part's picture as PNG, made once a version.
    std::shared_ptr<const std::vector<uint8_t>> Png(const std::string& part);
    void WakeStreams();
    void ResumeStreams(bool ping);

    PageServerOptions options;
    PageEventQueue& events;
    PublishedState& state;
    std::function<void()> quitRequested;
    std::unique_ptr<RequestGate> gate;
    MHD_Daemon* daemon = nullptr;
    int port = 0;

    std::mutex streamsMutex;
    std::list<Stream*> streams;  // oldest first
    std::thread streamWaker;

    std::mutex pngMutex;
    std::map<std::string, std::pair<PublishedState::Picture, std::shared_ptr<const std::vector<uint8_t>>>> pngs;
    std::atomic<bool> stopping{false};
};

// The page's address with its token, for printing.
std::string PageAddress(const std::string& address, int port, const std::string& token);

}  // namespace zhost
