// The lines a page session records: each word reads back as it was, and a
// message box's answer takes the place of the click on its own button.
#include <gtest/gtest.h>

#include "zhost/script/script_lexer.h"
#include "zhost/serve/recorded_script.h"

namespace zhost {
namespace {

// Quotes each word, compares the text with the expected spelling, then splits that text again and
// expects the single original word. Plain words stay bare; the empty word, spaces, quotes,
// backslashes, $ and # bring quotes. Inside them a line break is written as \n so that the record
// stays on one line, while a tab or carriage return stays raw.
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
    // Claims to know every variable, so a $ that was left unescaped would come back as "expanded"
    // instead of the original word.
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
            // Between two neighbours the word must still count as exactly one: the empty word may
            // not vanish, and "#1" may not cut off the rest of the line.
            ASSERT_TRUE(SplitScriptLine("click " + QuoteScriptWord(c.word) + " 1", words, why)) << why;
            EXPECT_EQ(words, (std::vector<std::string>{"click", c.word, "1"}));
        }
    }
}

TEST(RecordedScript, ABoxAnswerTakesThePlaceOfTheClickOnItsButton) {
    // With limit 3, adding a, b, c, d and the click leaves c, d and the click; the click goes and
    // the answer lands at the mark, between c and d. With limit 2 the marked place itself has
    // dropped out, so the answer goes to the front and all three lines stay.
    struct Case {
        const char* what;
        size_t limit;
        std::vector<std::string> before, during;
        std::string caption;
        std::vector<std::string> after;
    } cases[] = {
        {"a caption of two words",
         10,
         {"a"},
         {"button-click \"Lensfit Warning\" 6", "click Perspective 1 2"},
         "Lensfit Warning",
         {"a", "msgbox-answer yes", "click Perspective 1 2"}},
        {"a caption of one word",
         10,
         {"a"},
         {"button-click Drag 6", "click Perspective 1 2"},
         "Drag",
         {"a", "msgbox-answer yes", "click Perspective 1 2"}},
        {"another window's button stays",
         10,
         {},
         {"button-click Dragged 6", "button-click \"Drag on\" 6"},
         "Drag",
         {"msgbox-answer yes", "button-click Dragged 6", "button-click \"Drag on\" 6"}},
        {"old lines gone while the box was open",
         3,
         {"a", "b", "c"},
         {"d", "button-click Drag 6"},
         "Drag",
         {"c", "msgbox-answer yes", "d"}},
        {"the place marked gone too", 2, {"a", "b"}, {"c", "d", "e"}, "Drag", {"msgbox-answer yes", "d", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedScript script(c.limit);
        for (const std::string& l : c.before) script.Add(l);
        // The mark has to be taken between the two groups of lines, because the answer belongs
        // where the box opened and not where its button was clicked.
        size_t mark = script.Mark();
        for (const std::string& l : c.during) script.Add(l);
        script.AnswerBox(mark, c.caption, "yes");
        EXPECT_EQ(std::vector<std::string>(script.Lines().begin(), script.Lines().end()), c.after);
    }
}

}  // namespace
}  // namespace zhost
