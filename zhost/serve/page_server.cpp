/*
 * Serves the page, its pictures and its update streams through libmicrohttpd and takes the page's
 * input. A request passes the gate once its headers are in, then goes to Get, or to Post after its
 * body is gathered, and Post pushes events to the queue. The library pulls streams through
 * ReadStream, which suspends a stream with nothing to tell; a publication, the waker thread or
 * Stop resumes it. streamsMutex guards the list and the streams' state. Connections can be added
 * through Serve only between Start and Stop.
 */
#include "zhost/serve/page_server.h"

#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "winlayer/image_codec.h"
#include "zhost/serve/page_html.h"
#include "zhost/serve/picture_frames.h"

namespace zhost {

namespace {

// An update stream says it is still there this often: a browser that went
// away is noticed at that write, and the connection is never idle long
// enough to be closed.
constexpr auto STREAM_PING = std::chrono::seconds(4);

struct ResponseHeader {
    const char* name;
    std::string value;
};

// A missing header reads as an empty string, the same as one sent empty.
std::string Header(MHD_Connection* c, const char* name) {
    const char* value = MHD_lookup_connection_value(c, MHD_HEADER_KIND, name);
    return value ? value : "";
}

// Takes over the response: the library keeps its own reference once it is queued, so the one held
// here is dropped whether queuing worked or not. MHD_NO makes the library close the connection.
MHD_Result Queue(MHD_Connection* c, int status, MHD_Response* response, const char* type,
                 std::initializer_list<ResponseHeader> more = {}) {
    if (!response) return MHD_NO;
    if (type) MHD_add_response_header(response, "Content-Type", type);
    MHD_add_response_header(response, "Cache-Control", "no-store");
    // The page's address holds the token until the page takes it away;
    // no request the page makes tells it on.
    MHD_add_response_header(response, "Referrer-Policy", "no-referrer");
    for (const ResponseHeader& h : more) MHD_add_response_header(response, h.name, h.value.c_str());
    MHD_Result queued = MHD_queue_response(c, unsigned(status), response);
    MHD_destroy_response(response);
    return queued;
}

// The bytes are copied because text is often a temporary that is gone before the library sends it.
// An empty text, as in the 204 answers, gets no Content-Type.
MHD_Result Text(MHD_Connection* c, int status, const std::string& text, const char* type = "text/plain") {
    MHD_Response* r =
        MHD_create_response_from_buffer(text.size(), const_cast<char*>(text.data()), MHD_RESPMEM_MUST_COPY);
    return Queue(c, status, r, text.empty() ? nullptr : type);
}

using PngBytes = std::shared_ptr<const std::vector<uint8_t>>;

// A picture handed out without a copy: the response holds its bytes.
void ReleasePng(void* bytes) { delete static_cast<PngBytes*>(bytes); }

// Checks the form only: /part/view0.png gives view0 whether or not such a picture exists. part may
// be written even when the answer is false.
bool IsPicturePath(const std::string& path, std::string& part) {
    const std::string front = "/part/", back = ".png";
    if (path.size() <= front.size() + back.size() || path.compare(0, front.size(), front) != 0 ||
        path.compare(path.size() - back.size(), back.size(), back) != 0)
        return false;
    part = path.substr(front.size(), path.size() - front.size() - back.size());
    return IsPartName(part);
}

// The listening socket, made here so a second host on the same port fails
// (no SO_REUSEPORT) while a restart may take the port again at once.
int Listen(const std::string& address, int port, std::string& why) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // AI_NUMERICHOST rules out name lookups, so this cannot wait on a name server.
    hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        why = "cannot listen on " + address + ": not a numeric address";
        return -1;
    }
    // Closed on exec, so a program started by the host does not inherit the socket and keep the
    // port taken.
    int s = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, 0);
    int yes = 1;
    bool ok = s >= 0 && setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
              bind(s, found->ai_addr, found->ai_addrlen) == 0 && listen(s, SOMAXCONN) == 0;
    freeaddrinfo(found);
    if (!ok) {
        why = "cannot listen on " + address + " port " + std::to_string(port) + ": " + std::strerror(errno);
        if (s >= 0) close(s);
        return -1;
    }
    return s;
}

// Asks the socket itself, because with a configured port of 0 the system picks one.
int BoundPort(int s) {
    sockaddr_storage a{};
    socklen_t n = sizeof a;
    if (getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) != 0) return -1;
    if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&a)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port);
}

// Connections take a descriptor each; the rest of the host keeps some.
unsigned ConnectionLimit() {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0 || r.rlim_cur == RLIM_INFINITY) return 1000;
    // A limit of 1024 descriptors gives 960 connections and leaves 64 for the rest. At 128 or
    // below the answer is 64.
    return r.rlim_cur > 128 ? unsigned(r.rlim_cur - 64) : 64;
}

MHD_Result OnRequest(void* self, MHD_Connection* c, const char* url, const char* method, const char*, const char* data,
                     size_t* size, void** context) {
    return static_cast<PageServer*>(self)->Answer(c, url, method, data, size, context) ? MHD_YES : MHD_NO;
}

void OnRequestEnded(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode);

ssize_t OnStreamRead(void* stream, uint64_t, char* buffer, size_t max);
void OnStreamEnded(void* stream);

}  // namespace

// Made by the first Answer call of a POST and deleted by OnRequestEnded. Its presence in the
// context marks the headers as already checked.
struct PageServer::Request {
    std::string body;
};

// One open /events or /frames answer. Its response owns it: when the library frees that,
// OnStreamEnded leads to EndStream, which deletes it. pending is the message being sent, and sent
// is how much of it is out.
struct PageServer::Stream {
    PageServer* server = nullptr;
    MHD_Connection* connection = nullptr;
    // Starts at the largest value so that the first read differs from the current generation and
    // sends the state at once.
    unsigned long seen = ~0ul;
    std::string pending;
    size_t sent = 0;
    bool suspended = false;
    bool ended = false;
    bool pingDue = false;
    bool frames = false;                       // pictures and state (picture_frames.h), else events
    std::map<std::string, unsigned> versions;  // frames: the pictures the page has
};

namespace {

// Also runs for refused and GET requests, whose context is still null; deleting null does nothing.
void OnRequestEnded(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    delete static_cast<PageServer::Request*>(*context);
    *context = nullptr;
}

ssize_t OnStreamRead(void* stream, uint64_t, char* buffer, size_t max) {
    auto* s = static_cast<PageServer::Stream*>(stream);
    return s->server->ReadStream(*s, buffer, max);
}

void OnStreamEnded(void* stream) {
    auto* s = static_cast<PageServer::Stream*>(stream);
    s->server->EndStream(s);
}

}  // namespace

// A colon marks an IPv6 address, which a URL holds in brackets to keep its colons apart from the
// one before the port.
std::string PageAddress(const std::string& address, int port, const std::string& token) {
    std::string host = address.find(':') != std::string::npos ? "[" + address + "]" : address;
    return "http://" + host + ":" + std::to_string(port) + "/?token=" + token;
}

PageServer::PageServer(PageServerOptions o, PageEventQueue& e, PublishedState& s, std::function<void()> quit)
    : options(std::move(o)), events(e), state(s), quitRequested(std::move(quit)) {}

PageServer::~PageServer() { Stop(); }

// The library calls this several times for a POST: once with the headers, once for each piece of
// the body, and a last time with a size of zero.
int PageServer::Answer(MHD_Connection* c, const char* url, const char* method, const char* data, size_t* size,
                       void** context) {
    auto* request = static_cast<Request*>(*context);
    if (!request) {
        // The headers are in, nothing of a body is read yet: refusals go out
        // now and the body is never taken.
        RequestFacts facts;
        facts.method = method;
        facts.path = url;
        facts.host = Header(c, "Host");
        facts.origin = Header(c, "Origin");
        facts.fetchSite = Header(c, "Sec-Fetch-Site");
        facts.tokenHeader = Header(c, TOKEN_HEADER);
        facts.cookie = Header(c, "Cookie");
        const char* query = MHD_lookup_connection_value(c, MHD_GET_ARGUMENT_KIND, "token");
        facts.queryToken = query ? query : "";
        // Comes before any path is looked at, so an unknown path is refused in the same way as a
        // known one. A status of zero lets the request through.
        GateAnswer gateAnswer = gate->Check(facts);
        if (gateAnswer.status) return Text(c, gateAnswer.status, gateAnswer.why + "\n");
        if (facts.method != "POST") return Get(c, facts.path);
        std::string length = Header(c, "Content-Length");
        // At most 18 digits fit 64 bits, so stoull cannot overflow. The zero in front gives it a
        // digit to read: a malformed length counts as 0 instead of throwing, and the body is still
        // counted as it comes.
        if (!length.empty() && (length.size() > 18 || std::stoull("0" + length) > options.bodyLimit))
            return Text(c, 413, "the body is too large\n");
        *context = new Request;
        return MHD_YES;
    }
    if (*size) {
        // A chunked body has no length up front: it is bounded as it comes,
        // and the connection closed once past the limit.
        if (request->body.size() + *size > options.bodyLimit) return MHD_NO;
        // Copied because data is valid only during this call. Setting the size to zero tells the
        // library the piece was used up.
        request->body.append(data, *size);
        *size = 0;
        return MHD_YES;
    }
    // No more data on a later call means the body is complete.
    return Post(c, url, request->body);
}

int PageServer::Get(MHD_Connection* c, const std::string& path) {
    if (path == "/") {
        // The page finds the token here for its own requests' header; no
        // other site can read this answer.
        std::string page = PageHtml();
        // The element goes right behind the tag, whose length is the 6 below. Without the tag the
        // page goes out unchanged.
        size_t head = page.find("<head>");
        if (head != std::string::npos)
            page.insert(head + 6, "\n<meta name=\"zt-token\" content=\"" + options.token + "\">");
        MHD_Response* r = MHD_create_response_from_buffer(page.size(), page.data(), MHD_RESPMEM_MUST_COPY);
        // The cookie carries the token on requests that cannot set a header, such as a browser's
        // fetch for an image element. Inline script and style have to be allowed because the page
        // is a single document.
        return Queue(
            c, 200, r, "text/html; charset=utf-8",
            {{"Set-Cookie", std::string(TOKEN_COOKIE) + "=" + options.token + "; Path=/; HttpOnly; SameSite=Strict"},
             {"Content-Security-Policy",
              "default-src 'self'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src 'self'"}});
    }
    if (path == "/state") return Text(c, 200, state.State(), "application/json");
    if (path == "/events") return OpenStream(c, false);
    if (path == "/frames") return OpenStream(c, true);
    std::string part;
    if (IsPicturePath(path, part)) {
        PngBytes png = Png(part);
        if (png) {
            // This extra shared pointer keeps the bytes alive until the library has sent them,
            // even if Png replaces its cached entry meanwhile. ReleasePng deletes it, but only if
            // a response was made.
            auto* held = new PngBytes(png);
            MHD_Response* r = MHD_create_response_from_buffer_with_free_callback_cls(
                png->size(), const_cast<uint8_t*>(png->data()), ReleasePng, held);
            if (!r) delete held;
            return Queue(c, 200, r, "image/png");
        }
        return Text(c, 404, "no such part\n");
    }
    return Text(c, 404, "no such request\n");
}

// A 204 to /input says the event is queued, not that the host has acted on it. A body that does
// not parse gets 400, a full queue 503.
int PageServer::Post(MHD_Connection* c, const std::string& path, const std::string& body) {
    if (path == "/input") {
        PageEvent event;
        std::string why;
        if (!ParsePageEvent(body, event, why)) return Text(c, 400, why + "\n");
        if (!events.Push(std::move(event))) return Text(c, 503, "the host is busy\n");
        return Text(c, 204, "");
    }
    if (path == "/quit") {
        // Queued before the callback runs, so the reply is in place before the shutdown is asked
        // for.
        MHD_Result queued = Text(c, 204, "");
        if (quitRequested) quitRequested();
        return queued;
    }
    return Text(c, 404, "no such request\n");
}

std::shared_ptr<const std::vector<uint8_t>> PageServer::Png(const std::string& part) {
    PublishedState::Picture picture = state.Find(part);
    if (!picture || !picture->rgb) return nullptr;
    // Held while encoding, so two requests for one new picture encode it once; requests for other
    // parts wait as well.
    std::lock_guard lock(pngMutex);
    auto& [encoded, png] = pngs[part];
    // One PNG is kept per part and reused until another picture is published under that name.
    if (encoded != picture) {
        // Made when asked for: the page itself draws from the frames.
        auto bytes = std::make_shared<std::vector<uint8_t>>();
        // An empty result means success. On failure the entry is left as it was, so the next
        // request tries again.
        if (!winlayer::EncodePng(picture->rgb->data(), picture->width, picture->height, *bytes,
                                 winlayer::PngPacking::Fast)
                 .empty())
            return nullptr;
        encoded = picture;
        png = std::move(bytes);
    }
    return png;
}

// Until the response exists the stream belongs to this method, which deletes it on failure;
// afterwards the response owns it.
int PageServer::OpenStream(MHD_Connection* c, bool frames) {
    auto* stream = new Stream;
    stream->server = this;
    stream->connection = c;
    stream->frames = frames;
    MHD_Response* r =
        MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 64 * 1024, OnStreamRead, stream, OnStreamEnded);
    if (!r) {
        delete stream;
        return MHD_NO;
    }
    {
        std::lock_guard lock(streamsMutex);
        // A new stream is not refused: the oldest gives way. That one is only marked and woken
        // here; its next read ends it, and EndStream deletes it later.
        while (streams.size() >= options.streamLimit && !streams.empty()) {
            Stream* oldest = streams.front();
            streams.pop_front();
            oldest->ended = true;
            if (oldest->suspended) {
                oldest->suspended = false;
                MHD_resume_connection(oldest->connection);
            }
        }
        streams.push_back(stream);
    }
    return Queue(c, 200, r, frames ? "application/octet-stream" : "text/event-stream");
}

// Makes a new message only when the last has gone out in full, so a long one spans several calls:
// 150000 bytes at 65536 a call take three.
long PageServer::ReadStream(Stream& s, char* buffer, size_t max) {
    // Held from reading the generation to suspending. A publication in between makes ResumeStreams
    // wait for the lock, and it then finds the stream suspended and wakes it.
    std::lock_guard lock(streamsMutex);
    if (s.sent == s.pending.size()) {
        s.pending.clear();
        s.sent = 0;
        if (s.ended || stopping || state.Closed()) return MHD_CONTENT_READER_END_OF_STREAM;
        unsigned long now = state.Generation();
        if (s.frames && now != s.seen) {
            PublishedState::Snapshot snapshot = state.Take();
            // Taken from the snapshot, which may be newer than now; keeping now would send the
            // same state twice.
            s.seen = snapshot.generation;
            s.pending = PictureFrame(snapshot, s.versions);
        } else if (s.frames && s.pingDue) {
            s.pending = PictureFramePing();
        } else if (now != s.seen) {
            // now was read before the state text, so a publication between the two is sent again
            // rather than missed.
            s.seen = now;
            s.pending = "event: state\ndata: " + state.State() + "\n\n";
        } else if (s.pingDue) {
            // A line starting with a colon is a comment in the event stream format, which the
            // browser ignores.
            s.pending = ": still here\n\n";
        } else {
            // Nothing to tell: the connection waits outside the loop until
            // the next publication wakes it.
            s.suspended = true;
            MHD_suspend_connection(s.connection);
            return 0;
        }
        // Any message shows that the stream is alive, so a ping that fell due together with a
        // change is dropped.
        s.pingDue = false;
    }
    size_t n = std::min(max, s.pending.size() - s.sent);
    std::memcpy(buffer, s.pending.data() + s.sent, n);
    s.sent += n;
    return long(n);
}

void PageServer::EndStream(Stream* s) {
    {
        std::lock_guard lock(streamsMutex);
        // Finds nothing if OpenStream already took the stream off the list.
        streams.remove(s);
    }
    delete s;
}

void PageServer::ResumeStreams(bool ping) {
    std::lock_guard lock(streamsMutex);
    for (Stream* s : streams) {
        // A due ping stays due until something is sent; a plain wake does not clear it.
        s->pingDue = s->pingDue || ping;
        if (s->suspended) {
            // Cleared along with the resume, so one suspension is resumed once.
            s->suspended = false;
            MHD_resume_connection(s->connection);
        }
    }
}

// Runs on its own thread. The wait is bounded to 500 ms so that pings, a close and the stop flag
// are looked at even when nothing is published; a ping can thus go out about half a second late.
void PageServer::WakeStreams() {
    unsigned long seen = state.Generation();
    auto lastPing = std::chrono::steady_clock::now();
    while (!stopping) {
        unsigned long now = state.WaitForChange(seen, std::chrono::milliseconds(500));
        bool ping = std::chrono::steady_clock::now() - lastPing >= STREAM_PING;
        bool closed = state.Closed();
        seen = now;
        // Publications wake the streams themselves (the listener).
        if (!ping && !closed) continue;
        if (ping) lastPing = std::chrono::steady_clock::now();
        ResumeStreams(ping);
        // A closed state answers at once: wait for the stop instead.
        if (closed)
            while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool PageServer::Start(std::string& why) {
    if (options.token.size() != 32) {
        why = "no access token could be made";
        return false;
    }
    int listening = -1;
    if (options.listen) {
        listening = Listen(options.address, options.port, why);
        if (listening < 0) return false;
        port = BoundPort(listening);
    } else {
        port = options.port;
    }
    // Needs the real port, so it comes after the socket is bound, and it must exist before the
    // daemon starts, whose thread may call Answer at once.
    gate = std::make_unique<RequestGate>(options.address, port, options.token);
    // A single library thread runs the request and stream callbacks, so a slow answer holds up the
    // other connections. Suspending has to be enabled here for ReadStream to use it.
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    // Without a listening socket, connections arrive only through Serve.
    if (!options.listen) flags |= MHD_USE_NO_LISTEN_SOCKET;
    // With no socket, MHD_OPTION_END takes the place of the listen option and ends the list there;
    // the arguments after it are not read.
    daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, OnRequest, this, MHD_OPTION_NOTIFY_COMPLETED, OnRequestEnded,
                              nullptr, MHD_OPTION_CONNECTION_TIMEOUT, options.idleSeconds, MHD_OPTION_CONNECTION_LIMIT,
                              ConnectionLimit(),
                              // The request line and headers fit here or the request is refused.
                              MHD_OPTION_CONNECTION_MEMORY_LIMIT, size_t(32 * 1024),
                              options.listen ? MHD_OPTION_LISTEN_SOCKET : MHD_OPTION_END, listening, MHD_OPTION_END);
    if (!daemon) {
        why = "cannot serve on " + options.address + " port " + std::to_string(port);
        if (listening >= 0) close(listening);
        return false;
    }
    stopping = false;
    // A publication wakes the streams at once; the waker thread keeps them
    // alive and ends them at the close.
    state.SetListener([this] { ResumeStreams(false); });
    streamWaker = std::thread([this] { WakeStreams(); });
    return true;
}

// Owns the socket from the call on: it is closed here if no daemon runs, and otherwise the library
// manages and closes it. The library wants a peer address, so loopback is given whatever the
// socket's real peer is.
bool PageServer::Serve(int socket) {
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!daemon) {
        close(socket);
        return false;
    }
    return MHD_add_connection(daemon, socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == MHD_YES;
}

// May be called again, as the destructor does: without a daemon it returns at once.
void PageServer::Stop() {
    if (!daemon) return;
    // Waiting streams end first: the waker resumes them and they find the
    // state closed.
    state.SetListener({});
    state.Close();
    stopping = true;
    // Joined before the streams are ended below, so the waker no longer touches them.
    if (streamWaker.joinable()) streamWaker.join();
    {
        // None may stay suspended: the library will not stop with one.
        std::lock_guard lock(streamsMutex);
        for (Stream* s : streams) {
            // Makes the next read end the stream instead of suspending it again. A stream opened
            // after this loop ends too, as ReadStream tests stopping.
            s->ended = true;
            if (s->suspended) {
                s->suspended = false;
                MHD_resume_connection(s->connection);
            }
        }
    }
    // Stops taking connections and hands the listening socket back, so closing it falls to this
    // method. Without one the result is -1.
    int listening = int(MHD_quiesce_daemon(daemon));
    // streamsMutex must be free by now: stopping the library frees the remaining responses, and
    // EndStream takes the lock for each stream.
    MHD_stop_daemon(daemon);
    if (listening >= 0) close(listening);
    daemon = nullptr;
}

}  // namespace zhost
