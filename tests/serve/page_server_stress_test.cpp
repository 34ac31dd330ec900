// The page server under bad requests and many connections: nothing is
// served or done without the token, bad paths and bodies are refused, and
// the server still answers after floods, garbage and dropped connections.
// Request loops are bounded and go to the loopback address only.
#include "page_server_fixture.h"
#include "winlayer/image_codec.h"

namespace zhost {
namespace {

const char* const GOOD_EVENT = R"({"kind":"press","part":"view0","x":1,"y":2})";

TEST_F(PageServerTest, RefusesEveryRequestWithoutTheToken) {
    const std::string wrong[] = {"", "00112233445566778899aabbccddeefe", TOKEN.substr(0, 16), TOKEN + "ff",
                                 "00112233445566778899AABBCCDDEEFF"};
    const char* paths[] = {"/", "/state", "/part/panel.png", "/events", "/nothing", "/../etc/passwd"};
    httplib::Client c = Client();
    for (const std::string& t : wrong) {
        httplib::Headers h;
        if (!t.empty()) h = {{"X-Zhost-Token", t}, {"Cookie", "zt_token=" + t}};
        for (const char* p : paths) {
            auto r = c.Get((std::string(p) + "?token=" + t).c_str(), h);
            ASSERT_TRUE(r) << p;
            EXPECT_EQ(r->status, 403) << p << " with " << t;
            EXPECT_EQ(r->body.find(PNG_SIGNATURE), std::string::npos);
        }
        for (const char* p : {"/input", "/quit"}) {
            auto r = c.Post(p, h, GOOD_EVENT, "application/json");
            ASSERT_TRUE(r);
            EXPECT_EQ(r->status, 403) << p;
        }
    }
    // The query carries the token for the page's own address only.
    auto r = c.Get(("/state?token=" + TOKEN).c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 403);
    auto p = c.Post(("/quit?token=" + TOKEN).c_str(), "", "text/plain");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->status, 403);
    // The cookie rides along with another site's request too: a POST must
    // carry the header.
    auto cookieOnly = c.Post("/quit", {{"Cookie", "zt_token=" + TOKEN}}, "", "text/plain");
    ASSERT_TRUE(cookieOnly);
    EXPECT_EQ(cookieOnly->status, 403);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(quits, 0);
}

TEST_F(PageServerTest, ServesWithTheTokenAndRefusesBadPathsAndBodies) {
    httplib::Client c = Client();
    auto page = c.Get(("/?token=" + TOKEN).c_str());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    std::string cookie = page->get_header_value("Set-Cookie");
    EXPECT_NE(cookie.find("zt_token=" + TOKEN), std::string::npos);
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
    EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);

    httplib::Headers h = {{"Cookie", "other=1; zt_token=" + TOKEN}};
    auto png = c.Get("/part/panel.png", h);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->status, 200);
    // Made when asked for, by the codec.
    winlayer::DecodedImage image;
    ASSERT_EQ(winlayer::DecodeImage(reinterpret_cast<const unsigned char*>(png->body.data()), png->body.size(), image),
              "");
    EXPECT_EQ(winlayer::PackRgb(image), *PanelPicture().rgb);
    for (const char* bad : {"/part/nothing.png", "/part/../state", "/part/PANEL.png", "/etc/passwd", "/part/"}) {
        auto r = c.Get(bad, h);
        ASSERT_TRUE(r) << bad;
        EXPECT_EQ(r->status, 404) << bad;
    }
    // POSTs carry the token in the header.
    h = {{"X-Zhost-Token", TOKEN}};
    auto huge = c.Post("/input", h, std::string(1 << 20, '{'), "application/json");
    // Refused (or the connection closed) without reading it all.
    if (huge) {
        EXPECT_EQ(huge->status, 413);
    }
    auto malformed = c.Post("/input", h, "{\"kind\":", "application/json");
    ASSERT_TRUE(malformed);
    EXPECT_EQ(malformed->status, 400);
    EXPECT_EQ(Queued(), 0u);
    auto good = c.Post("/input", h, GOOD_EVENT, "application/json");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->status, 204);
    EXPECT_EQ(Queued(), 1u);
    auto quit = c.Post("/quit", h, "", "text/plain");
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->status, 204);
    EXPECT_EQ(quits, 1);
}

TEST_F(PageServerTest, SurvivesManyConnectionsGarbageAndDroppedStreams) {
    const std::string garbage[] = {
        "\x00\x01\x02\xff\xfe",
        "GET",
        "GET / HTTP/1.1\r\n",
        "POST /input HTTP/1.1\r\nContent-Length: 100000000\r\n\r\n{",
        "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n",
        "GET / HTTP/1.1\r\n" + std::string(20000, 'H') + ": x\r\n\r\n",
        "POST /input HTTP/1.1\r\nTransfer-Encoding: chunked\r\nCookie: zt_token=" + TOKEN + "\r\n\r\nffffffff\r\n",
    };
    for (const std::string& g : garbage) SendRaw(server->Port(), g);

    std::atomic<int> served{0}, refused{0}, failures{0}, tokenAttempts{0};
    std::vector<std::thread> clients;
    for (int t = 0; t < 24; ++t) {
        clients.emplace_back([&, t] {
            httplib::Client c("127.0.0.1", server->Port());
            // Garbage connections hold a server thread until its read
            // time-out: the clients wait that long.
            c.set_connection_timeout(15);
            c.set_read_timeout(15);
            httplib::Headers good = {{"X-Zhost-Token", TOKEN}};
            httplib::Headers bad = {{"X-Zhost-Token", TOKEN.substr(1) + "0"}};
            for (int i = 0; i < 15; ++i) {
                bool withToken = (i + t) % 2 == 0;
                // A connection of a burst may be cut before its answer (the
                // listening queue is short); a client tries again, as a
                // browser does, and every request is answered in the end.
                auto post = [&] {
                    if (withToken) ++tokenAttempts;
                    return c.Post("/input", withToken ? good : bad, GOOD_EVENT, "application/json");
                };
                httplib::Result r = post();
                for (int attempt = 1; attempt < 3 && !r; ++attempt) r = post();
                if (!r)
                    ++failures;
                else if (r->status == 204)
                    ++served;
                else if (r->status == 403)
                    ++refused;
            }
        });
    }
    // An update stream that a client drops at once.
    std::thread stream([&] {
        httplib::Client c("127.0.0.1", server->Port());
        c.set_read_timeout(1);
        int chunks = 0;
        c.Get("/events", {{"X-Zhost-Token", TOKEN}}, [&](const char*, size_t) { return ++chunks < 1; });
    });
    for (auto& c : clients) c.join();
    stream.join();
    EXPECT_EQ(failures, 0);
    // Only requests with the token put events in the queue (a retried one
    // may have been taken before its answer was cut).
    size_t queued = Queued();
    EXPECT_GE(queued, size_t(served));
    EXPECT_LE(queued, size_t(tokenAttempts));
    EXPECT_EQ(served + refused, 24 * 15);

    auto after = Client().Get("/state", {{"X-Zhost-Token", TOKEN}});
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);
    EXPECT_EQ(after->body, R"({"parts":[]})");
}

TEST_F(PageServerTest, ASecondServerCannotShareThePort) {
    PageEventQueue otherEvents;
    PublishedState otherState;
    PageServerOptions o;
    o.port = server->Port();
    o.token = TOKEN;
    PageServer other(o, otherEvents, otherState, nullptr);
    std::string why;
    EXPECT_FALSE(other.Start(why));
    EXPECT_NE(why.find(std::to_string(server->Port())), std::string::npos) << why;
}

TEST_F(PageServerTest, UpdateStreamTellsEachPublication) {
    std::string received;  // the reader's until it is joined
    std::atomic<bool> first{false};
    std::thread reader([&] {
        httplib::Client c("127.0.0.1", server->Port());
        c.set_read_timeout(5);
        c.Get("/events", {{"X-Zhost-Token", TOKEN}}, [&](const char* data, size_t n) {
            received.append(data, n);
            if (received.find("parts") != std::string::npos) first = true;
            return received.find("second") == std::string::npos;
        });
    });
    // The first event is the state as it stands; then each publication.
    for (int i = 0; i < 500 && !first; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state.Publish({}, {"panel"}, R"({"second":1})");
    reader.join();
    EXPECT_NE(received.find("event: state\ndata: {\"parts\":[]}\n\n"), std::string::npos) << received;
    EXPECT_NE(received.find("data: {\"second\":1}"), std::string::npos) << received;
}

}  // namespace
}  // namespace zhost
