/*
 * Checks that CStr turns a null text into a readable empty one, replaces its text when formatting,
 * and compares by content.
 */
#include "host/strclass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CStr, NullTextIsEmptyButNeverNullPointer) {
    CStr s(static_cast<const char*>(nullptr));
    EXPECT_TRUE(s.IsEmpty());
    ASSERT_NE(s.data(), nullptr);
    EXPECT_STREQ(s.data(), "");
}

TEST(CStr, PrintfReplacesTheText) {
    CStr s("old");
    s.Format("%4.2f px, %s", 1.234, "ok");
    EXPECT_STREQ(s, "1.23 px, ok");
    // The result is 1000 letters and the exclamation mark, so formatting must cope with long
    // output.
    std::string longText(1000, 'x');
    s.Format("%s!", longText.c_str());
    EXPECT_EQ(s.Length(), 1001);
}

TEST(CStr, AppendsAndCompares) {
    CStr s("Create");
    s += CStr(" Camera");
    EXPECT_TRUE(s == "Create Camera");
    EXPECT_FALSE(s == CStr("Modify Camera"));
}

}  // namespace
