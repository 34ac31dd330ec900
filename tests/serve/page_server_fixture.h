// A page server on a free port of the loopback with a known token, for
// tests that talk to it as clients would, and raw-socket helpers for the
// requests no well-behaved client sends.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <string>
#include <thread>

#include "zhost/serve/page_server.h"

namespace zhost {

const std::string TOKEN = "00112233445566778899aabbccddeeff";
const std::string PNG_SIGNATURE = "\x89PNG";

// A 3 x 2 picture of six colours, as the panel.
inline PartPicture PanelPicture(unsigned version = 1) {
    PartPicture p;
    p.version = version;
    p.width = 3;
    p.height = 2;
    p.rgb = std::make_shared<const std::vector<uint8_t>>(
        std::vector<uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90});
    return p;
}

class PageServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server may close on a body it will not read; the client's
        // next write must fail, not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        state.Publish({{"panel", PanelPicture()}}, {"panel"}, R"({"parts":[]})");
        PageServerOptions o;
        o.port = 0;
        o.token = TOKEN;
        o.bodyLimit = 4096;
        server = std::make_unique<PageServer>(o, events, state, [this] { ++quits; });
        std::string why;
        ASSERT_TRUE(server->Start(why)) << why;
    }
    void TearDown() override { server->Stop(); }

    httplib::Client Client() {
        httplib::Client c("127.0.0.1", server->Port());
        c.set_connection_timeout(5);
        c.set_read_timeout(5);
        return c;
    }
    size_t Queued() { return events.TakeAll(std::chrono::milliseconds(0)).size(); }

    PageEventQueue events;
    PublishedState state;
    std::unique_ptr<PageServer> server;
    std::atomic<int> quits{0};
};

// A connected socket to the loopback port, or -1.
inline int ConnectTo(int port) {
    int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

// Raw bytes that are no HTTP request, and connections dropped midway.
inline void SendRaw(int port, const std::string& bytes) {
    int s = ConnectTo(port);
    if (s < 0) return;
    ssize_t sent = send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    (void)sent;
    close(s);
}

}  // namespace zhost
