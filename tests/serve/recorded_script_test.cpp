// The lines a page session records: each word reads back as it was.
#include <gtest/gtest.h>

#include "zhost/script/script_lexer.h"

namespace zhost {
namespace {

TEST(RecordedWords, EachWordReadsBackAsItWas) {
    struct Case {
        std::string word, written;
    } cases[] = {
        {"Perspective", "Perspective"},
        {"-12.5", "-12.5"},
        {"a/b.png", "a/b.png"},
        {"", "\"\""},
        {"CamPoint Info", "\"CamPoint Info\""},
        {"tab\there", "\"tab\there\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"\"", "\"\\\"\""},
        {"C:\\dir", "\"C:\\\\dir\""},
        {"\\n", "\"\\\\n\""},
        {"two\nlines", "\"two\\nlines\""},
        {"${HOME}", "\"\\${HOME}\""},
        {"$$", "\"\\$\\$\""},
        {"cost $5", "\"cost \\$5\""},
        {"#1", "\"#1\""},
        {"a\rb", "\"a\rb\""},
    };
    ScriptLookup lookup = [](const std::string&, std::string& value) {
        value = "expanded";
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(QuoteScriptWord(c.word), c.written);
        for (bool expand : {false, true}) {
            std::vector<std::string> words;
            std::string why;
            ASSERT_TRUE(SplitScriptLine(QuoteScriptWord(c.word), words, why, expand ? lookup : nullptr)) << why;
            EXPECT_EQ(words, std::vector<std::string>{c.word});
            ASSERT_TRUE(SplitScriptLine("click " + QuoteScriptWord(c.word) + " 1", words, why)) << why;
            EXPECT_EQ(words, (std::vector<std::string>{"click", c.word, "1"}));
        }
    }
}

}  // namespace
}  // namespace zhost
