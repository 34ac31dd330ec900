// The pieces of the script language that read outside text: the rows of a
// loop (JSON and CSV), ${NAME} in a line, and the comparisons of expect.
#include <gtest/gtest.h>

#include <string>

#include "zhost/script/expectations.h"
#include "zhost/script/script_lexer.h"
#include "zhost/script/script_rows.h"

namespace zhost {
namespace {

// Feeds short literal texts to the row parsers, the line splitter and the output comparisons, and
// checks both results and error messages. A row is a list of name and value pairs, which Field
// searches for the first matching name. Its "<missing>" answer keeps an absent field distinct from
// an empty one. The parsers and the splitter return false and fill a reason on failure, while the
// comparisons return an empty string for a match and a message otherwise.
std::string Field(const ScriptRow& row, const std::string& name) {
    for (const auto& [field, value] : row)
        if (field == name) return value;
    return "<missing>";
}

TEST(ScriptRows, CsvFieldsByTheFirstLinesNames) {
    std::vector<ScriptRow> rows;
    std::string why;
    // Blank lines are skipped, leaving one row. Unquoted fields are trimmed, so " 1 " gives "1"; a
    // doubled quote inside quotes gives one quote; the trailing comma gives an empty c. The empty
    // name holds the raw line, spaces included.
    ASSERT_TRUE(ParseCsvRows("a, b ,c\r\n\n 1 ,\"x, \"\"y\"\"\",\n  \n", "t.csv", rows, why)) << why;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Field(rows[0], "a"), "1");
    EXPECT_EQ(Field(rows[0], "b"), "x, \"y\"");
    EXPECT_EQ(Field(rows[0], "c"), "");
    EXPECT_EQ(Field(rows[0], ""), " 1 ,\"x, \"\"y\"\"\",");
}

TEST(ScriptRows, BadFilesAreRefusedNamingFileAndPlace) {
    // For JSON, member is a dotted path to the array, and an empty one means that the document
    // itself must be the array. CSV messages carry a line number counted from 1, so a fault in the
    // row after the header reads "t:2".
    struct Case {
        const char* text;
        bool json;
        const char* member;
        const char* message;
    } cases[] = {
        {"", false, "", "t: is empty"},
        {"a,b\n1\n", false, "", "t:2: 1 fields, but the first line names 2"},
        {"a\n\"open\n", false, "", "t:2: unterminated quote"},
        {"[1,", true, "", "t: not valid JSON"},
        {"{\"a\": 1}", true, "", "t: the file is not an array"},
        {"{\"a\": {\"b\": 2}}", true, "a.b", "t: \"a.b\" is not an array"},
        {"{\"a\": {}}", true, "a.c", "t: has no member \"a.c\""},
        {"[1]", true, "x", "t: has no member \"x\""},
    };
    for (const Case& c : cases) {
        std::vector<ScriptRow> rows;
        std::string why;
        bool ok = c.json ? ParseJsonRows(c.text, c.member, "t", rows, why) : ParseCsvRows(c.text, "t", rows, why);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_NE(why.find(c.message), std::string::npos) << c.text << " -> " << why;
    }
}

TEST(ScriptRows, JsonNestedTooDeepIsRefusedNotRecursedInto) {
    // One level of recursion per bracket could exhaust the stack here, so the parser has to stop
    // at a depth limit and say so.
    std::string deep(100000, '[');
    std::vector<ScriptRow> rows;
    std::string why;
    EXPECT_FALSE(ParseJsonRows(deep, "", "t", rows, why));
    EXPECT_NE(why.find("nested more than"), std::string::npos) << why;
}

TEST(ScriptRows, JsonElementsFlattenWithDots) {
    std::vector<ScriptRow> rows;
    std::string why;
    // The path "set.rows" leads to two elements. In the first, p is available whole as compact
    // JSON and also by index as p.0 and p.1, where the string loses its quotes. The second is no
    // object, so its value goes under the empty name.
    ASSERT_TRUE(
        ParseJsonRows(R"({"set": {"rows": [{"p": [1.5, "x"], "q": {"r": null}}, true]}})", "set.rows", "t", rows, why))
        << why;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Field(rows[0], "p.0"), "1.5");
    EXPECT_EQ(Field(rows[0], "p.1"), "x");
    EXPECT_EQ(Field(rows[0], "p"), "[1.5,\"x\"]");
    EXPECT_EQ(Field(rows[0], "q.r"), "null");
    EXPECT_EQ(Field(rows[1], ""), "true");
}

TEST(ScriptLexer, NamesExpandInsideAndOutsideQuotes) {
    auto lookup = [](const std::string& name, std::string& value) {
        if (name != "a") return false;
        // The space is deliberate: an expanded value must stay within its word and not be split
        // again.
        value = "one two";
        return true;
    };
    // Both $$ and, within quotes, \$ give a plain dollar sign, so the {a} after it stays as text.
    // A $ without a brace is left alone, and so are the backslashes of a regular expression.
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"echo ${a}", {"echo", "one two"}},
        {"echo \"<${a}>\" x${a}y", {"echo", "<one two>", "xone twoy"}},
        {"echo $$ $${a} \"\\${a}\" $x", {"echo", "$", "${a}", "${a}", "$x"}},
        {"expect-match \"\\(\\.\\)\"", {"expect-match", "\\(\\.\\)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        std::string why;
        ASSERT_TRUE(SplitScriptLine(c.line, words, why, lookup)) << c.line << ": " << why;
        EXPECT_EQ(words, c.words) << c.line;
    }
    std::vector<std::string> words;
    std::string why;
    EXPECT_FALSE(SplitScriptLine("echo ${b}", words, why, lookup));
    EXPECT_NE(why.find("${b} is not set"), std::string::npos) << why;
    EXPECT_FALSE(SplitScriptLine("echo ${a", words, why, lookup));
    EXPECT_NE(why.find("without a closing"), std::string::npos) << why;
}

TEST(Expectations, NearComparesNumbersWithinTheToleranceAndWordsExactly) {
    // Words are compared in pairs. 1.0004 is within 0.001 of 1 but 1.002 is not; a differing word
    // count fails at any tolerance; nan matches only nan, even at 1e9; a line break separates
    // words just as a space does.
    struct Case {
        const char* want;
        const char* got;
        double tolerance;
        bool match;
    } cases[] = {
        {"1 2 3", "1.0004 2 2.9996", 0.001, true},
        {"1 2 3", "1.002 2 3", 0.001, false},
        {"1 2", "1 2 3", 1, false},
        {"cam 1", "cam 1.1", 0.2, true},
        {"cam 1", "box 1", 0.2, false},
        {"nan", "nan", 1, true},
        {"1", "nan", 1e9, false},
        {"1\n2", "1 2", 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareNear(c.want, c.got, c.tolerance).empty(), c.match) << c.want << " vs " << c.got;
}

TEST(Expectations, PatternMustMatchTheWholeOutput) {
    EXPECT_TRUE(CompareMatch("a[0-9]+", "a12").empty());
    EXPECT_FALSE(CompareMatch("a[0-9]+", "a12b").empty());
    // A broken pattern comes back as a message, like a mismatch, so the caller needs no separate
    // error path.
    EXPECT_NE(CompareMatch("(", "x").find("is not a valid pattern"), std::string::npos);
}

}  // namespace
}  // namespace zhost
