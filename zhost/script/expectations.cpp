// Comparing printed output with expectations.
#include "zhost/script/expectations.h"

#include <pthread.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <vector>

namespace zhost {

namespace {

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool Number(const std::string& w, double& v) {
    char* end = nullptr;
    v = std::strtod(w.c_str(), &end);
    return !w.empty() && end && *end == '\0' && std::isfinite(v);
}

std::string Got(const std::string& expected, const std::string& got) {
    return "expected \"" + Visible(expected) + "\" but got \"" + Visible(got) + "\"";
}

}  // namespace

std::string Visible(const std::string& s) {
    std::string v;
    for (char c : s) v += c == '\n' ? std::string("\\n") : std::string(1, c);
    return v;
}

std::string CompareExact(const std::string& expected, const std::string& got) {
    return got == expected ? "" : Got(expected, got);
}

std::string CompareNear(const std::string& expected, const std::string& got, double tolerance) {
    std::vector<std::string> want = Words(expected), have = Words(got);
    std::ostringstream tol;
    tol << tolerance;
    if (want.size() != have.size())
        return Got(expected, got) + " (" + std::to_string(have.size()) + " words, not " + std::to_string(want.size()) +
               ")";
    for (size_t i = 0; i < want.size(); ++i) {
        double a, b;
        if (Number(want[i], a) && Number(have[i], b)) {
            if (std::fabs(a - b) > tolerance)
                return Got(expected, got) + " (word " + std::to_string(i + 1) + ": " + have[i] + " is more than " +
                       tol.str() + " from " + want[i] + ")";
        } else if (want[i] != have[i]) {
            return Got(expected, got) + " (word " + std::to_string(i + 1) + " differs)";
        }
    }
    return "";
}

// The standard library's matcher recurses once for every character that a
// repetition such as (.|\n)* takes, so a long output can overflow the
// script's stack (a tree of a few thousand characters does under the
// address sanitizer). The match runs on a thread with a stack of its own,
// large enough for any output a command prints.
struct MatchJob {
    const std::regex* re;
    const std::string* text;
    bool matched = false;
};

void* RunMatch(void* arg) {
    auto* job = static_cast<MatchJob*>(arg);
    try {
        job->matched = std::regex_match(*job->text, *job->re);
    } catch (const std::regex_error&) {
        job->matched = false;  // too complex a match is no match
    }
    return nullptr;
}

bool MatchesWhole(const std::string& text, const std::regex& re) {
    constexpr size_t MATCH_STACK_BYTES = size_t(1) << 30;
    MatchJob job{&re, &text};
    pthread_attr_t attr;
    pthread_t thread;
    bool started = pthread_attr_init(&attr) == 0 && pthread_attr_setstacksize(&attr, MATCH_STACK_BYTES) == 0 &&
                   pthread_create(&thread, &attr, RunMatch, &job) == 0;
    pthread_attr_destroy(&attr);
    if (!started) return std::regex_match(text, re);
    pthread_join(thread, nullptr);
    return job.matched;
}

std::string CompareMatch(const std::string& pattern, const std::string& got) {
    std::regex re;
    try {
        re = std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        return "\"" + Visible(pattern) + "\" is not a valid pattern: " + e.what();
    }
    if (MatchesWhole(got, re)) return "";
    return "expected output matching \"" + Visible(pattern) + "\" but got \"" + Visible(got) + "\"";
}

}  // namespace zhost
