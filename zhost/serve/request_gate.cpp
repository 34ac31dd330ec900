/*
 * Decides from a request's facts whether it is let through, and with which status it is refused
 * otherwise. The constructor builds the accepted Host values once, in lower case. Check tests the
 * host first and then the method, because a POST and a GET may bring the token in different
 * places.
 */
#include "zhost/serve/request_gate.h"

#include <arpa/inet.h>

#include "zhost/serve/access_token.h"

namespace zhost {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

bool IsIpLiteral(const std::string& host) {
    unsigned char buffer[16];
    // Brackets mark an IPv6 literal and are cut off before inet_pton reads it: "[::1]" passes,
    // "localhost" does not.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), buffer) == 1;
    return inet_pton(AF_INET, host.c_str(), buffer) == 1;
}

}  // namespace

std::string CookieToken(const std::string& header) {
    std::string key = std::string(TOKEN_COOKIE) + "=";
    size_t at = 0;
    while (at < header.size()) {
        while (at < header.size() && (header[at] == ' ' || header[at] == ';')) ++at;
        size_t end = header.find(';', at);
        if (end == std::string::npos) end = header.size();
        // The key is compared only where a cookie begins. In "a=1; zt_token=abc" the first try at
        // 0 fails, the scan jumps to the semicolon at 3, skips to 5 and returns "abc".
        if (header.compare(at, key.size(), key) == 0) return header.substr(at + key.size(), end - at - key.size());
        at = end;
    }
    return "";
}

RequestGate::RequestGate(const std::string& address, int port, std::string t) : token(std::move(t)) {
    portSuffix = ":" + std::to_string(port);
    // An IPv6 address is bracketed so its colons stay apart from the port's: "::1" and 7878 give
    // "[::1]:7878".
    std::string literal = address.find(':') != std::string::npos ? "[" + address + "]" : address;
    anyAddress = address == "0.0.0.0" || address == "::";
    hosts.push_back(Lower(literal) + portSuffix);
    // The loopback's own name cannot be rebound by another site.
    if (address == "127.0.0.1" || address == "::1" || anyAddress) hosts.push_back("localhost" + portSuffix);
    // A browser leaves out the scheme's own port.
    if (port == 80) {
        // The loop appends to the list it reads, so the count is fixed first; "localhost:80" then
        // also gives "localhost".
        size_t n = hosts.size();
        for (size_t i = 0; i < n; ++i) hosts.push_back(hosts[i].substr(0, hosts[i].size() - portSuffix.size()));
    }
}

bool RequestGate::HostAccepted(const std::string& given) const {
    std::string host = Lower(given);
    for (const std::string& h : hosts)
        if (host == h) return true;
    if (!anyAddress) return false;
    // Something must stand before the port: "[::1]:7878" leaves "[::1]" to test, while ":7878"
    // alone is refused.
    if (host.size() <= portSuffix.size() ||
        host.compare(host.size() - portSuffix.size(), portSuffix.size(), portSuffix) != 0)
        return false;
    return IsIpLiteral(host.substr(0, host.size() - portSuffix.size()));
}

GateAnswer RequestGate::Check(const RequestFacts& r) const {
    if (!HostAccepted(r.host)) return {421, "this server does not answer for that host"};
    bool post = r.method == "POST";
    if (post) {
        // Browsers mark where a request comes from; another origin's request
        // is refused whatever it carries.
        if (!r.fetchSite.empty() && r.fetchSite != "same-origin") return {403, "requests from other sites are refused"};
        // The server's own origin is rebuilt from Host, so an Origin of "null" or one with another
        // scheme is refused.
        if (!r.origin.empty() && Lower(r.origin) != "http://" + Lower(r.host))
            return {403, "requests from other sites are refused"};
        if (TokensMatch(r.tokenHeader, token)) return {};
        return {403, "a valid token is required"};
    }
    if (r.method != "GET" && r.method != "HEAD") return {405, "only GET and POST are answered"};
    if (TokensMatch(r.tokenHeader, token) || TokensMatch(CookieToken(r.cookie), token)) return {};
    // The address printed at start: the page itself, token in the query.
    if (r.path == "/" && TokensMatch(r.queryToken, token)) return {};
    return {403, "a valid token is required"};
}

}  // namespace zhost
