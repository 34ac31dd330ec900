// The HTTP side of "zhost --serve": the page, its pictures, its update
// stream and the input it posts. Runs on the HTTP library's threads and
// never touches the host: input goes into the event queue, pictures and
// state come from what the user-interface thread published.
//
//   GET  /?token=<t>      the page (sets the token as an HttpOnly,
//                         SameSite=Strict cookie for the requests after it)
//   GET  /state           the state JSON (parts and versions, files, script)
//   GET  /part/<name>.png a part's picture
//   GET  /events          server-sent events: "state" with the state JSON
//                         each time the host publishes
//   POST /input           one event (page_events.h)
//   POST /quit            ends the session
//
// Every request carries the token (the cookie, an "X-Zhost-Token" header,
// or the query parameter on the page's own address); without it the answer
// is 403 and nothing is done.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "zhost/serve/page_events.h"
#include "zhost/serve/published_state.h"

namespace httplib {
class Server;
}

namespace zhost {

struct PageServerOptions {
    std::string address = "127.0.0.1";
    int port = 7878;  // 0: any free port
    std::string token;
    size_t bodyLimit = 64 * 1024;
    int threads = 32;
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
    // Stops listening, ends the open connections and joins the thread.
    void Stop();

private:
    void Routes();

    PageServerOptions options;
    PageEventQueue& events;
    PublishedState& state;
    std::function<void()> quitRequested;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;
};

// The page's address with its token, for printing.
std::string PageAddress(const std::string& address, int port, const std::string& token);

}  // namespace zhost
