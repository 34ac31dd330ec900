// Requests as the page server reads them off a connection: the bytes go
// down one end of a socket pair whose other end the server serves, and the
// answer is read back until the server closes or falls silent. Whatever
// comes, the server answers in HTTP or closes, and without the token it
// queues no event, quits nothing and hands out no picture, as PNG or as
// frames.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "zhost/serve/page_server.h"

namespace {

const std::string TOKEN = "00112233445566778899aabbccddeeff";
const std::string PNG_SIGNATURE = "\x89PNG";
const std::string PIXELS = "\x12\x34\x56\xff\x78\x9a\xbc\xff";  // the picture's, as the frames carry them

struct Served {
    zhost::PageEventQueue events;
    zhost::PublishedState state;
    int quits = 0;
    zhost::PageServer server;

    Served() : server(Options(), events, state, [this] { ++quits; }) {
        std::signal(SIGPIPE, SIG_IGN);
        zhost::PartPicture picture;
        picture.version = 1;
        picture.width = 2;
        picture.height = 1;
        picture.rgb =
            std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc});
        state.Publish({{"view0", picture}}, {"view0"}, R"({"parts":[]})");
        std::string why;
        if (!server.Start(why)) std::abort();
    }
    static zhost::PageServerOptions Options() {
        zhost::PageServerOptions o;
        o.port = 7878;
        o.token = TOKEN;
        o.listen = false;
        o.bodyLimit = 4096;
        return o;
    }
};

// Writes the request while reading the answer (a large request would fill
// the pair's buffers both ways otherwise); stops at the close or after a
// short silence (an update stream stays open).
std::string Exchange(int s, const std::string& request) {
    std::string answer;
    size_t sent = 0;
    bool writing = true;
    for (int quiet = 0; quiet < 3;) {
        if (writing && sent == request.size()) {
            shutdown(s, SHUT_WR);
            writing = false;
        }
        pollfd p{s, short(POLLIN | (writing ? POLLOUT : 0)), 0};
        if (poll(&p, 1, 20) <= 0) {
            ++quiet;
            continue;
        }
        if (p.revents & POLLOUT) {
            ssize_t n = send(s, request.data() + sent, request.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                sent += size_t(n);
            else
                writing = false;
        }
        if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[8192];
            ssize_t n = recv(s, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0) break;
            answer.append(buffer, size_t(n));
            quiet = 0;
        }
    }
    return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Served* served = new Served;
    std::string request(reinterpret_cast<const char*>(data), size);
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return 0;
    if (!served->server.Serve(pair[0])) {
        close(pair[1]);
        return 0;
    }
    std::string answer = Exchange(pair[1], request);
    close(pair[1]);
    if (!answer.empty() && answer.rfind("HTTP/1.", 0) != 0) std::abort();
    size_t queued = served->events.TakeAll(std::chrono::milliseconds(0)).size();
    if (request.find(TOKEN) == std::string::npos) {
        if (queued || served->quits || answer.find(PNG_SIGNATURE) != std::string::npos ||
            answer.find(PIXELS) != std::string::npos)
            std::abort();
    }
    served->quits = 0;
    return 0;
}
