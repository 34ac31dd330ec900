// "zhost --serve": the host driven from a web page. The main thread runs
// the host's loop: it takes the page's events from the queue, runs each
// through the input path the script commands use (or, for the page's
// commands, as a script line), lets the layer dispatch, draws what changed
// and publishes it for the server's threads. A modal dialog's loop runs the
// same turn, so the page can answer it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zhost {

struct ServeOptions {
    std::string address = "127.0.0.1";
    int port = 7878;
    // The folders whose pictures and scenes the page may open, and where it
    // saves scenes (the first).
    std::vector<std::string> folders;
};

// Serves until the page asks to quit or the process gets SIGINT or
// SIGTERM; answers the exit status (2 when the server cannot start). The
// page's address, with its token, is printed on out.
int ServePage(const ServeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zhost
