// The page server against the attackers it meets on one machine: another
// site's page in the same browser, a local user without the token who
// holds connections open or sends an endless body, and a page that opens
// stream after stream.
#include <poll.h>
#include <sys/resource.h>

#include <fstream>

#include "page_server_fixture.h"
#include "zhost/serve/request_gate.h"

namespace zhost {
namespace {

// Each row builds a gate for one bound address and port and gives it one Host value. Method, path
// and token are right in every row, so a refusal can only come from the host. Status 0 means the
// request may pass.
TEST(RequestGate, AnswersForItsOwnHostOnly) {
    struct Case {
        const char* address;
        int port;
        const char* host;
        bool accepted;
    };
    const Case cases[] = {
        {"127.0.0.1", 7878, "127.0.0.1:7878", true},
        {"127.0.0.1", 7878, "localhost:7878", true},
        {"127.0.0.1", 7878, "LOCALHOST:7878", true},
        {"127.0.0.1", 7878, "127.0.0.1:7879", false},
        {"127.0.0.1", 7878, "127.0.0.1", false},
        {"127.0.0.1", 7878, "rebound.example:7878", false},
        {"127.0.0.1", 7878, "127.0.0.2:7878", false},
        {"127.0.0.1", 7878, "", false},
        {"127.0.0.1", 7878, "127.0.0.1:7878.evil", false},
        {"127.0.0.1", 80, "127.0.0.1", true},
        {"127.0.0.1", 80, "localhost", true},
        {"::1", 7878, "[::1]:7878", true},
        {"::1", 7878, "::1:7878", false},
        {"192.168.1.5", 7878, "192.168.1.5:7878", true},
        {"192.168.1.5", 7878, "localhost:7878", false},
        // Every address: any address literal with the port, no names.
        {"0.0.0.0", 7878, "10.0.0.7:7878", true},
        {"0.0.0.0", 7878, "[fe80::1]:7878", true},
        {"0.0.0.0", 7878, "10.0.0.7:7879", false},
        {"0.0.0.0", 7878, "rebound.example:7878", false},
        {"0.0.0.0", 7878, "10.0.0.256:7878", false},
    };
    for (const Case& c : cases) {
        RequestGate gate(c.address, c.port, TOKEN);
        RequestFacts r;
        r.method = "GET";
        r.path = "/state";
        r.host = c.host;
        r.tokenHeader = TOKEN;
        EXPECT_EQ(gate.Check(r).status == 0, c.accepted) << c.address << " " << c.port << " Host: " << c.host;
        if (!c.accepted) {
            // 421 sets a wrong host apart from a missing token or a foreign origin, which the next
            // test expects as 403.
            EXPECT_EQ(gate.Check(r).status, 421);
        }
    }
}

// The host is right in every row; what varies is where the token travels and what the browser says
// of the sender. A POST needs the token in the header, and an origin or fetch site that is sent
// must be the page's own.
TEST(RequestGate, TakesAPostOnlyFromThePageItself) {
    struct Case {
        const char* what;
        const char* method;
        const char* path;
        const char* origin;
        const char* fetchSite;
        // Where the token is put. It is the right token wherever it appears, so a 403 is about its
        // place or the sender, not its value.
        bool header, cookie, query;
        int status;
    };
    // An empty origin or fetch site stands for a header not sent, and a client with neither passes
    // by the token header alone. The fetch site "none" is refused for a POST but passes for a GET
    // of "/", which is how a typed address arrives.
    const Case cases[] = {
        {"the page's own input", "POST", "/input", "http://127.0.0.1:7878", "same-origin", true, true, false, 0},
        {"a client that is no browser", "POST", "/input", "", "", true, false, false, 0},
        {"the cookie alone", "POST", "/input", "http://127.0.0.1:7878", "same-origin", false, true, false, 403},
        {"the query alone", "POST", "/quit", "", "", false, false, true, 403},
        {"another port", "POST", "/quit", "http://127.0.0.1:3000", "same-site", true, true, false, 403},
        {"another port, no fetch site", "POST", "/quit", "http://127.0.0.1:3000", "", true, true, false, 403},
        {"a sandboxed frame", "POST", "/quit", "null", "", true, true, false, 403},
        {"same site", "POST", "/quit", "", "same-site", true, true, false, 403},
        {"cross site", "POST", "/quit", "", "cross-site", true, true, false, 403},
        {"typed into the address bar", "POST", "/quit", "", "none", true, true, false, 403},
        {"another scheme", "POST", "/quit", "https://127.0.0.1:7878", "", true, false, false, 403},
        {"a preflight", "OPTIONS", "/input", "http://127.0.0.1:3000", "cross-site", false, false, false, 405},
        {"a picture by cookie", "GET", "/part/view0.png", "", "same-origin", false, true, false, 0},
        {"the page by its address", "GET", "/", "", "none", false, false, true, 0},
        {"the state by the query", "GET", "/state", "", "", false, false, true, 403},
        {"nothing", "GET", "/state", "", "", false, false, false, 403},
    };
    RequestGate gate("127.0.0.1", 7878, TOKEN);
    for (const Case& c : cases) {
        RequestFacts r;
        r.method = c.method;
        r.path = c.path;
        r.host = "127.0.0.1:7878";
        r.origin = c.origin;
        r.fetchSite = c.fetchSite;
        if (c.header) r.tokenHeader = TOKEN;
        // Another cookie comes first, so the gate has to find its own among several pairs.
        if (c.cookie) r.cookie = "a=b; zt_token=" + TOKEN;
        if (c.query) r.queryToken = TOKEN;
        EXPECT_EQ(gate.Check(r).status, c.status) << c.what;
    }
}

// Sends a whole request on a connection of its own and reads the answer
// until the server closes or five seconds pass.
std::string Exchange(int port, const std::string& request) {
    int s = ConnectTo(port);
    if (s < 0) return "";
    timeval five{5, 0};
    // The limit holds for each recv, so it ends five seconds of silence; an answer that comes in
    // pieces may take longer in all.
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &five, sizeof five);
    ssize_t sent = send(s, request.data(), request.size(), MSG_NOSIGNAL);
    (void)sent;
    // Closes the sending side only: the server sees the end of the request while the answer can
    // still be read.
    shutdown(s, SHUT_WR);
    std::string answer;
    char buffer[4096];
    // Zero is the server's close and a negative value a time-out or an error. Either ends the
    // loop, and what has come so far is returned, perhaps nothing.
    for (ssize_t n; (n = recv(s, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, size_t(n));
    close(s);
    return answer;
}

// Without a line end, find gives npos and the whole answer is returned, so a cut or empty one
// still shows in the failure text.
std::string StatusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

// Runs the gate's rules through a live server. The requests are written by hand so that the Host,
// Origin and Sec-Fetch-Site lines are exactly those of the case, or absent.
TEST_F(PageServerTest, RefusesAnotherSitesRequestsEvenWithTheCookie) {
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server->Port()) + "\r\n";
    const std::string own = "Origin: http://127.0.0.1:" + std::to_string(server->Port()) + "\r\n";
    const std::string body = R"({"kind":"press","part":"view0","x":1,"y":2})";
    // text/plain is a type that a browser sends to another origin without a preflight, so the
    // server has to refuse such a POST itself. "Connection: close" lets Exchange end at the
    // server's close and not at its time-out.
    auto post = [&](const std::string& path, const std::string& headers) {
        return "POST " + path + " HTTP/1.1\r\n" + headers +
               "Content-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    };
    const std::string cookie = "Cookie: zt_token=" + TOKEN + "\r\n", header = "X-Zhost-Token: " + TOKEN + "\r\n";
    struct Case {
        const char* what;
        std::string request;
        const char* status;
    };
    const Case cases[] = {
        // What a no-cors fetch of a page on another port sends.
        {"another port's no-cors POST",
         post("/quit", host + "Origin: http://127.0.0.1:3000\r\nSec-Fetch-Site: same-site\r\n" + cookie),
         "HTTP/1.1 403"},
        {"the header from another origin", post("/quit", host + "Origin: http://127.0.0.1:3000\r\n" + header + cookie),
         "HTTP/1.1 403"},
        {"a rebound name", post("/quit", "Host: rebound.example:" + std::to_string(server->Port()) + "\r\n" + header),
         "HTTP/1.1 421"},
        {"no host", post("/quit", header), "HTTP/1.1 4"},
        {"a preflight",
         "OPTIONS /input HTTP/1.1\r\n" + host +
             "Origin: http://127.0.0.1:3000\r\nAccess-Control-Request-Method: POST\r\n"
             "Access-Control-Request-Headers: x-zhost-token\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 405"},
        {"a state read for a rebound name",
         "GET /state HTTP/1.1\r\nHost: rebound.example:" + std::to_string(server->Port()) + "\r\n" + cookie +
             "Connection: close\r\n\r\n",
         "HTTP/1.1 421"},
    };
    for (const Case& c : cases) {
        std::string answer = Exchange(server->Port(), c.request);
        // rfind from position 0 tests for a prefix, so the row without a host, with "HTTP/1.1 4",
        // takes any 4xx status.
        EXPECT_EQ(answer.rfind(c.status, 0), 0u) << c.what << ": " << StatusLine(answer);
        // Without these headers a browser fails the preflight and keeps the answer from a page of
        // another origin.
        EXPECT_EQ(answer.find("Access-Control-Allow"), std::string::npos) << c.what;
    }
    // A refusal must also have had no effect. Queued empties the queue, so the one event counted
    // at the end is from the page's own request.
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(Queued(), 0u);
    // The page's own request goes through.
    std::string answer =
        Exchange(server->Port(), post("/input", host + own + "Sec-Fetch-Site: same-origin\r\n" + header + cookie));
    EXPECT_EQ(StatusLine(answer), "HTTP/1.1 204 No Content");
    EXPECT_EQ(Queued(), 1u);
}

// The page's address holds the token, so no-referrer keeps it out of the Referer header of
// requests the page makes. The meta tag gives the page the token for its POST header. The
// refusal's body must not reveal it.
TEST_F(PageServerTest, ThePageGetsItsTokenAndTellsNoReferrer) {
    auto page = Client().Get(("/?token=" + TOKEN).c_str());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Referrer-Policy"), "no-referrer");
    EXPECT_NE(page->body.find("<meta name=\"zt-token\" content=\"" + TOKEN + "\">"), std::string::npos);
    auto refused = Client().Get("/");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    EXPECT_EQ(refused->body.find(TOKEN), std::string::npos);
}

// Room for a thousand connections each side of the loopback in this one
// process.
void RaiseDescriptorLimit() {
    rlimit r{};
    getrlimit(RLIMIT_NOFILE, &r);
    // Only the soft limit is raised, which needs no privilege up to the hard one. 500 connections
    // take about 1000 descriptors here, one for each end, close to a common soft limit of 1024.
    if (r.rlim_cur < 4096) {
        r.rlim_cur = std::min<rlim_t>(r.rlim_max, 4096);
        setrlimit(RLIMIT_NOFILE, &r);
    }
}

// Adds a crowd of open client connections to the running server, then checks that the page's
// requests are still answered. A test fills the crowd first, and the sockets stay open until
// TearDown.
class CrowdedServerTest : public PageServerTest {
protected:
    void SetUp() override {
        RaiseDescriptorLimit();
        PageServerTest::SetUp();
    }
    void TearDown() override {
        for (int s : crowd) close(s);
        PageServerTest::TearDown();
    }
    // Opens connections that send the bytes; answers how many were made.
    size_t Crowd(int count, const std::string& bytes) {
        // Stops at the first connection that fails, so callers must compare the result with the
        // count they asked for. The result is the size of the whole crowd, earlier calls included.
        for (int i = 0; i < count; ++i) {
            int s = ConnectTo(server->Port());
            if (s < 0) break;
            ssize_t sent = send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            (void)sent;
            crowd.push_back(s);
        }
        return crowd.size();
    }
    // The page's own requests, each answered in a few seconds at most.
    void ExpectThePageAnswered() {
        httplib::Client c = Client();
        httplib::Headers h = {{"X-Zhost-Token", TOKEN}};
        for (int i = 0; i < 3; ++i) {
            auto got = c.Get("/state", h);
            // A fatal failure returns from this helper only. The calling test goes on and can
            // still stop and join its threads.
            ASSERT_TRUE(got) << "the page's state went unanswered";
            EXPECT_EQ(got->status, 200);
            auto posted = c.Post("/input", h, R"({"kind":"press","part":"view0","x":1,"y":2})", "application/json");
            ASSERT_TRUE(posted) << "the page's input went unanswered";
            EXPECT_EQ(posted->status, 204);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    }
    std::vector<int> crowd;
};

// The heads lack the blank line that ends them, so these requests stay incomplete. A server that
// gave each one a worker would soon have none left for the page.
TEST_F(CrowdedServerTest, HalfOpenConnectionsHoldNoWorker) {
    std::string start = "GET /state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->Port()) + "\r\n";
    ASSERT_EQ(Crowd(500, start), 500u);
    // A header line a second on each, for as long as the page is tried.
    std::atomic<bool> done{false};
    std::thread drip([&] {
        while (!done) {
            // The second is slept in ten slices, so the thread sees done within about 100 ms.
            for (int i = 0; i < 10 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            for (int s : crowd) {
                // 11 is the length of the header line with its line end. MSG_DONTWAIT keeps one
                // full socket from holding up the rest of the crowd.
                ssize_t sent = send(s, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL | MSG_DONTWAIT);
                (void)sent;
            }
        }
    });
    ExpectThePageAnswered();
    done = true;
    drip.join();
}

TEST_F(CrowdedServerTest, ManyStreamsHoldNoWorkerAndTheNewestStay) {
    std::string open = "GET /events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->Port()) +
                       "\r\nX-Zhost-Token: " + TOKEN + "\r\n\r\n";
    ASSERT_EQ(Crowd(500, open), 500u);
    ExpectThePageAnswered();
    // The page's own stream opens and hears the next publication.
    std::string received;
    // Set once the opening state has come. The text itself belongs to the reader until join, so
    // the main thread watches this flag instead.
    std::atomic<bool> first{false};
    std::thread reader([&] {
        httplib::Client c("127.0.0.1", server->Port());
        c.set_read_timeout(5);
        c.Get("/events", {{"X-Zhost-Token", TOKEN}}, [&](const char* data, size_t n) {
            received.append(data, n);
            // "parts" is in the state that SetUp publishes. The whole text is searched, as a word
            // may be split between two pieces.
            if (received.find("parts") != std::string::npos) first = true;
            return received.find("newest") == std::string::npos;
        });
    });
    // Waits at most 500 x 10 ms, five seconds. Publishing sooner could make the new state the
    // stream's first event, which would not show that an open stream hears a publication.
    for (int i = 0; i < 500 && !first; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state.Publish({}, {"panel"}, R"({"newest":1})");
    reader.join();
    EXPECT_NE(received.find("data: {\"newest\":1}"), std::string::npos) << received;
    // The streams past the bound were ended; the server holds no more than
    // that many open.
    size_t ended = 0;
    std::vector<pollfd> waiting;
    for (int s : crowd) waiting.push_back({s, POLLIN, 0});
    // With 500 streams the goal is 484 ended, looked for in up to 50 rounds of at most 100 ms.
    for (int round = 0; round < 50 && ended < crowd.size() - 16; ++round) {
        poll(waiting.data(), waiting.size(), 100);
        for (pollfd& p : waiting) {
            if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            // A stream has events to read before its end shows. Data leaves the socket in the
            // list, and a later round finds the close.
            ssize_t n = recv(p.fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN)) {
                ++ended;
                // poll skips negative descriptors, so no stream is counted twice. Only this list
                // changes; crowd keeps the descriptor for TearDown to close.
                p.fd = -1;
            }
        }
    }
    EXPECT_GE(ended, crowd.size() - 16);
}

// The host's resident memory in bytes.
size_t Resident() {
    // The file counts in pages, total size first and resident second. The server runs in this
    // process, so its buffers are included.
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

// A chunked body declares no total length, so the 4096-byte limit can only be applied while
// reading. The cookie alone doesn't admit a POST, so that row is refused with 403 whatever its
// body.
TEST_F(PageServerTest, AnEndlessChunkedBodyIsRefusedUnread) {
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server->Port()) + "\r\n";
    struct Case {
        const char* what;
        std::string headers;
        const char* status;  // when the answer is read before the close
    };
    const Case cases[] = {
        {"without the token", host + "Cookie: zt_token=" + TOKEN + "\r\n", "HTTP/1.1 403"},
        {"with the token", host + "X-Zhost-Token: " + TOKEN + "\r\n", "HTTP/1.1 413"},
    };
    const size_t CHUNK = 1 << 20, TOTAL = size_t(256) << 20;
    // Chunk sizes are written in hexadecimal: 100000 is 1048576, the same as CHUNK. The text is
    // built before memory is first measured, so it doesn't count as growth.
    std::string chunk = "100000\r\n" + std::string(CHUNK, '{') + "\r\n";
    for (const Case& c : cases) {
        size_t before = Resident();
        int s = ConnectTo(server->Port());
        ASSERT_GE(s, 0);
        timeval two{2, 0};
        // Without a send time-out, a server that stops reading but keeps the connection open would
        // block the loop below for good.
        setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &two, sizeof two);
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &two, sizeof two);
        std::string head = "POST /input HTTP/1.1\r\n" + c.headers + "Transfer-Encoding: chunked\r\n\r\n";
        ASSERT_EQ(send(s, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
        size_t sent = 0;
        while (sent < TOTAL) {
            ssize_t n = send(s, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        char buffer[64] = {};
        ssize_t n = recv(s, buffer, sizeof buffer - 1, 0);
        close(s);
        // sent counts what the kernel took, including bytes still in socket buffers, so the bound
        // is a generous 64 MiB and not the body limit.
        EXPECT_LT(sent, TOTAL / 4) << c.what << ": the server read on";
        EXPECT_LT(Resident(), before + (size_t(32) << 20)) << c.what;
        // Closing a connection with unread data may reset it and lose the answer, so the status is
        // checked only when something was read.
        if (n > 0) {
            EXPECT_EQ(std::string(buffer).rfind(c.status, 0), 0u) << c.what << ": " << buffer;
        }
    }
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(quits, 0);
}

}  // namespace
}  // namespace zhost
