#include "zhost/serve/page_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>

#include "zhost/serve/access_token.h"
#include "zhost/serve/page_html.h"

namespace zhost {

namespace {

constexpr const char* COOKIE_NAME = "zt_token";
constexpr const char* TOKEN_HEADER = "X-Zhost-Token";

// The token's value in a Cookie header, or "".
std::string CookieToken(const std::string& header) {
    std::string key = std::string(COOKIE_NAME) + "=";
    size_t at = 0;
    while (at < header.size()) {
        while (at < header.size() && (header[at] == ' ' || header[at] == ';')) ++at;
        size_t end = header.find(';', at);
        if (end == std::string::npos) end = header.size();
        if (header.compare(at, key.size(), key) == 0) return header.substr(at + key.size(), end - at - key.size());
        at = end;
    }
    return "";
}

void NoStore(httplib::Response& res) { res.set_header("Cache-Control", "no-store"); }

void Refuse(httplib::Response& res) {
    res.status = 403;
    res.set_content("a valid token is required\n", "text/plain");
}

bool Authorised(const httplib::Request& req, const std::string& expected) {
    if (req.has_header(TOKEN_HEADER) && TokensMatch(req.get_header_value(TOKEN_HEADER), expected)) return true;
    if (req.has_header("Cookie") && TokensMatch(CookieToken(req.get_header_value("Cookie")), expected)) return true;
    // The address printed at start: the page itself, token in the query.
    return req.path == "/" && req.has_param("token") && TokensMatch(req.get_param_value("token"), expected);
}

}  // namespace

std::string PageAddress(const std::string& address, int port, const std::string& token) {
    std::string host = address.find(':') != std::string::npos ? "[" + address + "]" : address;
    return "http://" + host + ":" + std::to_string(port) + "/?token=" + token;
}

PageServer::PageServer(PageServerOptions o, PageEventQueue& e, PublishedState& s, std::function<void()> quit)
    : options(std::move(o)), events(e), state(s), quitRequested(std::move(quit)) {}

PageServer::~PageServer() { Stop(); }

void PageServer::Routes() {
    httplib::Server& s = *server;
    // A refused POST still has its body read (within the limit) before the
    // answer: a connection closed on an unread body is reset, and the
    // client would see no answer at all.
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (Authorised(req, options.token) || req.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
        Refuse(res);
        return httplib::Server::HandlerResponse::Handled;
    });
    // So every POST route checks the token, the pre-routing check having
    // let it through.
    auto post = [this, &s](const std::string& pattern, httplib::Server::Handler handle) {
        s.Post(pattern, [this, handle = std::move(handle)](const httplib::Request& req, httplib::Response& res) {
            if (!Authorised(req, options.token)) return Refuse(res);
            handle(req, res);
        });
    };
    s.Get("/", [this](const httplib::Request&, httplib::Response& res) {
        NoStore(res);
        res.set_header("Set-Cookie",
                       std::string(COOKIE_NAME) + "=" + options.token + "; Path=/; HttpOnly; SameSite=Strict");
        res.set_header("Content-Security-Policy",
                       "default-src 'self'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src 'self'");
        res.set_content(PageHtml(), "text/html; charset=utf-8");
    });
    s.Get("/state", [this](const httplib::Request&, httplib::Response& res) {
        NoStore(res);
        res.set_content(state.State(), "application/json");
    });
    s.Get(R"(/part/([a-z0-9]{1,24})\.png)", [this](const httplib::Request& req, httplib::Response& res) {
        PublishedState::Bytes png = state.Picture(req.matches[1]);
        if (!png) {
            res.status = 404;
            res.set_content("no such part\n", "text/plain");
            return;
        }
        NoStore(res);
        res.set_content(*png, "image/png");
    });
    s.Get("/events", [this](const httplib::Request&, httplib::Response& res) {
        NoStore(res);
        auto seen = std::make_shared<unsigned long>(~0ul);
        res.set_chunked_content_provider("text/event-stream", [this, seen](size_t, httplib::DataSink& sink) {
            if (state.Closed()) {
                sink.done();
                return true;
            }
            unsigned long now = state.WaitForChange(*seen, std::chrono::milliseconds(10000));
            if (state.Closed()) {
                sink.done();
                return true;
            }
            std::string message;
            if (now == *seen) {
                message = ": still here\n\n";  // keeps the connection's silence short
            } else {
                *seen = now;
                message = "event: state\ndata: " + state.State() + "\n\n";
            }
            // A closed browser: the write fails and the stream ends.
            return sink.is_writable() && sink.write(message.data(), message.size());
        });
    });
    post("/input", [this](const httplib::Request& req, httplib::Response& res) {
        PageEvent event;
        std::string why;
        if (!ParsePageEvent(req.body, event, why)) {
            res.status = 400;
            res.set_content(why + "\n", "text/plain");
            return;
        }
        if (!events.Push(std::move(event))) {
            res.status = 503;
            res.set_content("the host is busy\n", "text/plain");
            return;
        }
        res.status = 204;
    });
    post("/quit", [this](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        if (quitRequested) quitRequested();
    });
    post(".*", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such request\n", "text/plain");
    });
}

bool PageServer::Start(std::string& why) {
    if (options.token.size() != 32) {
        why = "no access token could be made";
        return false;
    }
    server = std::make_unique<httplib::Server>();
    int threads = options.threads;
    server->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    // The library's default also shares the port (SO_REUSEPORT): a second
    // host on the same port would take half the page's connections. One
    // host a port; a restart may take it again at once.
    server->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server->set_payload_max_length(options.bodyLimit);
    server->set_read_timeout(5, 0);
    server->set_write_timeout(5, 0);
    server->set_keep_alive_timeout(2);
    Routes();
    if (options.port == 0) {
        port = server->bind_to_any_port(options.address);
    } else {
        port = server->bind_to_port(options.address, options.port) ? options.port : -1;
    }
    if (port <= 0) {
        why = "cannot listen on " + options.address + " port " + std::to_string(options.port);
        server.reset();
        return false;
    }
    listener = std::thread([this] { server->listen_after_bind(); });
    // A stop before the loop runs would be lost (the library ignores it)
    // and the listener would wait for a connection for ever.
    for (int i = 0; i < 5000 && !server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void PageServer::Stop() {
    if (!server) return;
    // Open update streams wait on the state: they end first.
    state.Close();
    server->stop();
    if (listener.joinable()) listener.join();
    server.reset();
}

}  // namespace zhost
