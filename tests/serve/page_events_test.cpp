// Reading the page's events and comparing tokens.
#include <gtest/gtest.h>

#include <set>

#include "zhost/serve/access_token.h"
#include "zhost/serve/page_events.h"

namespace zhost {
namespace {

// Checks what stands between the page and the host: the access token, the reading of event bodies
// and the queue that holds events. ParsePageEvent turns one JSON body into a PageEvent, or returns
// false with a reason. PageEventQueue takes events up to a fixed limit and hands them over
// together, in order. The tests use literal bodies and need no server.
TEST(AccessToken, IsThirtyTwoHexDigitsAndNewEachTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string t = MakeAccessToken();
        ASSERT_EQ(t.size(), 32u);
        EXPECT_EQ(t.find_first_not_of("0123456789abcdef"), std::string::npos) << t;
        seen.insert(t);
    }
    // The set drops duplicates, so a size below 20 would mean that two calls gave the same token.
    EXPECT_EQ(seen.size(), 20u);
}

TEST(AccessToken, MatchesOnlyTheSameText) {
    const std::string token = "0123456789abcdef0123456789abcdef";
    // Each wrong token is a near miss: one character short, one too long, a different first or
    // last digit, or capitals. A comparison that accepted a prefix, stopped early or ignored case
    // would fail on one of them.
    struct Case {
        std::string given;
        bool match;
    } cases[] = {
        {token, true},
        {"", false},
        {token.substr(0, 31), false},
        {token + "0", false},
        {"1123456789abcdef0123456789abcdef", false},
        {"0123456789abcdef0123456789abcdee", false},
        {"0123456789ABCDEF0123456789ABCDEF", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TokensMatch(c.given, token), c.match) << c.given;
    // An empty expected token (none could be made) matches nothing.
    EXPECT_FALSE(TokensMatch("", ""));
}

TEST(PageEvents, ReadsEachKind) {
    PageEvent e;
    std::string why;
    // A negative y is accepted, as the -3 shows. A modifier that the body leaves out, here ctrl,
    // reads as false.
    ASSERT_TRUE(ParsePageEvent(R"({"kind":"press","part":"view0","x":12,"y":-3,"shift":true})", e, why)) << why;
    EXPECT_EQ(e.kind, PageEventKind::Press);
    EXPECT_EQ(e.part, "view0");
    EXPECT_EQ(e.x, 12);
    EXPECT_EQ(e.y, -3);
    EXPECT_TRUE(e.shift);
    EXPECT_FALSE(e.ctrl);
    ASSERT_TRUE(ParsePageEvent(R"({"kind":"wheel","part":"panel","x":1,"y":2,"delta":-1})", e, why)) << why;
    EXPECT_EQ(e.delta, -1);
    ASSERT_TRUE(ParsePageEvent(R"({"kind":"key","part":"panel","key":"Enter"})", e, why)) << why;
    EXPECT_EQ(e.key, "Enter");
    // A background event needs no part or position, only a file number.
    ASSERT_TRUE(ParsePageEvent(R"({"kind":"background","file":3})", e, why)) << why;
    EXPECT_EQ(e.file, 3);
    // Letters, digits, underscore and hyphen are accepted in a scene name that ends in .ztx.
    ASSERT_TRUE(ParsePageEvent(R"({"kind":"save-scene","name":"my_scene-2.ztx"})", e, why)) << why;
    EXPECT_EQ(e.name, "my_scene-2.ztx");
}

TEST(PageEvents, RefusesWhatIsMalformed) {
    // Many bodies are an accepted one with a single fault, so a refusal points to one rule: a
    // missing field, a wrong type, a fraction, or a value out of range such as 99999999999, which
    // exceeds a 32-bit int. Scene names may not hold a folder, a leading dot or a space. For
    // -9223372036854775808 the low 32 bits are all zero, so a plain cut to int would turn it into
    // a valid 0; the range must be checked before narrowing.
    const char* bad[] = {
        "",
        "not json",
        "[1,2]",
        R"({"kind":"press"})",
        R"({"kind":"explode","part":"view0","x":1,"y":1})",
        R"({"kind":"press","part":"View0","x":1,"y":1})",
        R"({"kind":"press","part":"../etc","x":1,"y":1})",
        R"({"kind":"press","part":"view0","x":1.5,"y":1})",
        R"({"kind":"press","part":"view0","x":"1","y":1})",
        R"({"kind":"press","part":"view0","x":99999999999,"y":1})",
        R"({"kind":"press","part":"view0","x":1,"y":1,"shift":"yes"})",
        R"({"kind":"wheel","part":"panel","x":1,"y":1})",
        R"({"kind":"wheel","part":"panel","x":1,"y":1,"delta":1000})",
        R"({"kind":"key","part":"panel","key":"F13"})",
        R"({"kind":"key","part":"panel","key":"\u0007"})",
        R"({"kind":"background","file":-1})",
        R"({"kind":"open-scene","file":"/etc/passwd"})",
        R"({"kind":"save-scene","name":"../x.ztx"})",
        R"({"kind":"save-scene","name":"/tmp/x.ztx"})",
        R"({"kind":"save-scene","name":".hidden.ztx"})",
        R"({"kind":"save-scene","name":"x.txt"})",
        R"({"kind":"save-scene","name":"a b.ztx"})",
        // 2^64 - 1 is no -1, however the number is read.
        R"({"kind":"press","part":"view0","x":18446744073709551615,"y":1})",
        R"({"kind":"press","part":"view0","x":1,"y":18446744073709551615})",
        R"({"kind":"wheel","part":"view0","x":1,"y":1,"delta":18446744073709551615})",
        R"({"kind":"move","part":"panel","x":1,"y":1,"views":[[18446744073709551615,0]]})",
        R"({"kind":"background","file":18446744073709551615})",
        R"({"kind":"press","part":"view0","x":-9223372036854775808,"y":1})",
        // Well-formed names of parts that do not exist.
        R"({"kind":"press","part":"view9","x":1,"y":1})",
        R"({"kind":"press","part":"view4","x":1,"y":1})",
        R"({"kind":"press","part":"view","x":1,"y":1})",
        R"({"kind":"press","part":"panel2","x":1,"y":1})",
        R"({"kind":"press","part":"window","x":1,"y":1})",
        R"({"kind":"press","part":"window01","x":1,"y":1})",
        R"({"kind":"press","part":"windowx","x":1,"y":1})",
        R"({"kind":"press","part":"window12345678901","x":1,"y":1})",
        R"({"kind":"press","part":"dialog","x":1,"y":1})",
    };
    for (const char* body : bad) {
        PageEvent e;
        // Fresh for each body, so that a reason left by an earlier one cannot satisfy the check
        // below.
        std::string why;
        EXPECT_FALSE(ParsePageEvent(body, e, why)) << body;
        EXPECT_FALSE(why.empty()) << body;
    }
}

TEST(PageEventQueue, KeepsOrderAndRefusesPastItsLimit) {
    // With a limit of 3, events 0, 1 and 2 go in and the fourth is refused. It must not push out
    // an older one, which the order check after TakeAll confirms.
    PageEventQueue q(3);
    for (int i = 0; i < 3; ++i) {
        PageEvent e;
        e.x = i;
        EXPECT_TRUE(q.Push(e));
    }
    EXPECT_FALSE(q.Push(PageEvent{}));
    std::vector<PageEvent> got = q.TakeAll(std::chrono::milliseconds(0));
    ASSERT_EQ(got.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[size_t(i)].x, i);
    EXPECT_TRUE(q.TakeAll(std::chrono::milliseconds(0)).empty());
    // Taking the events frees their places, so the refusal lasts only while the queue is full.
    EXPECT_TRUE(q.Push(PageEvent{}));
}

}  // namespace
}  // namespace zhost
