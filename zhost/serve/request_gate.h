// Who may ask the page server what: the checks every request passes before
// it is read further, on the facts of its request line and headers alone.
// A request refused here has its body left unread.
//
// - Host must name the address served (a name that merely resolves to this
//   machine is another site's page rebinding its own name).
// - The token: the cookie or the "X-Zhost-Token" header on a GET, the query
//   on the page's own address; a POST carries the header, which another
//   page cannot add without a preflight, and preflights are refused.
// - A POST that a browser marks as coming from another origin
//   (Origin, Sec-Fetch-Site) is refused even with the token.
#pragma once

#include <string>
#include <vector>

namespace zhost {

struct RequestFacts {
    std::string method;
    std::string path;  // without the query
    std::string host;
    std::string origin;     // "" when absent
    std::string fetchSite;  // Sec-Fetch-Site, "" when absent
    std::string tokenHeader;
    std::string cookie;
    std::string queryToken;
};

struct GateAnswer {
    int status = 0;  // 0: let through; else the status to answer with
    std::string why;
};

class RequestGate {
public:
    // address and port as served; token as printed.
    RequestGate(const std::string& address, int port, std::string token);
    GateAnswer Check(const RequestFacts& request) const;
    // The Host values this server answers to.
    const std::vector<std::string>& Hosts() const { return hosts; }

private:
    bool HostAccepted(const std::string& host) const;

    std::vector<std::string> hosts;
    bool anyAddress = false;  // listening on every address: any IP literal with the port
    std::string portSuffix;
    std::string token;
};

// The token's value in a Cookie header, or "".
std::string CookieToken(const std::string& header);

constexpr const char* TOKEN_COOKIE = "zt_token";
constexpr const char* TOKEN_HEADER = "X-Zhost-Token";

}  // namespace zhost
