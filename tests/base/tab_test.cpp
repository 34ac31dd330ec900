/*
 * Checks the growable array Tab, with int elements, through its edits, copies and bounds checks.
 * Insert answers the position or -1, and Delete answers the count that remains. The fixture swaps
 * in a recording assert handler, so a bad index can be counted instead of ending the process. The
 * death test stays outside the fixture because it needs the default handler.
 */
#include "host/tab.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Contents(const Tab<int>& t) {
    std::vector<int> v;
    for (int i = 0; i < t.Count(); ++i) v.push_back(t[i]);
    return v;
}

// The handler is installed as a plain function and carries no object, so its record is static and
// SetUp has to reset the count.
struct AssertRecorder {
    static inline int calls = 0;
    static inline int line = 0;
    static void Record(int l, const char*) {
        ++calls;
        line = l;
    }
};

class TabTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssertRecorder::calls = 0;
        previous = SetAssertHandler(AssertRecorder::Record);
    }
    // Putting the former handler back keeps the recorder from swallowing assertions in later
    // tests.
    void TearDown() override { SetAssertHandler(previous); }
    AssertHandler previous = nullptr;
};

TEST_F(TabTest, AppendInsertAndDeleteKeepOrder) {
    Tab<int> t;
    int a[] = {1, 2, 3};
    t.Append(3, a);
    int x = 9;
    EXPECT_EQ(t.Insert(1, 1, &x), 1);
    EXPECT_EQ(Contents(t), (std::vector<int>{1, 9, 2, 3}));
    EXPECT_EQ(t.Delete(0, 2), 2);
    EXPECT_EQ(Contents(t), (std::vector<int>{2, 3}));
    EXPECT_EQ(t.Insert(2, 1, &x), 2);  // at the end
    EXPECT_EQ(Contents(t), (std::vector<int>{2, 3, 9}));
}

TEST_F(TabTest, InsertPastTheEndIsRefused) {
    Tab<int> t;
    int x = 1;
    EXPECT_EQ(t.Insert(1, 1, &x), -1);
    EXPECT_EQ(t.Insert(-1, 1, &x), -1);
    EXPECT_EQ(t.Count(), 0);
}

TEST_F(TabTest, DeleteClampsToTheEnd) {
    Tab<int> t;
    int a[] = {1, 2, 3};
    t.Append(3, a);
    // Ten elements are asked for but only two follow index 1, so one remains. The next call starts
    // past the end and removes nothing.
    EXPECT_EQ(t.Delete(1, 10), 1);
    EXPECT_EQ(t.Delete(5, 1), 1);
    EXPECT_EQ(Contents(t), (std::vector<int>{1}));
}

TEST_F(TabTest, GrowsOneAtATimeAndSetCountZeroFills) {
    Tab<int> t;
    for (int i = 0; i < 1000; ++i) t.Append(1, &i);
    ASSERT_EQ(t.Count(), 1000);
    EXPECT_EQ(t[999], 999);
    // Shrinking to 2 and growing to 4 must show zeros in the last two slots, not the 2 and 3 they
    // held before.
    t.SetCount(2);
    t.SetCount(4);
    EXPECT_EQ(Contents(t), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(TabTest, CopyIsIndependent) {
    Tab<int> t;
    int a[] = {4, 5};
    t.Append(2, a);
    Tab<int> u = t;
    u[0] = 7;
    EXPECT_EQ(t[0], 4);
    EXPECT_EQ(Contents(u), (std::vector<int>{7, 5}));
}

TEST_F(TabTest, IndexOutOfRangeReachesTheAssertHandler) {
    Tab<int> t;
    int x = 1;
    t.Append(1, &x);
    EXPECT_NE(t.Addr(0), nullptr);
    EXPECT_EQ(AssertRecorder::calls, 0);
    EXPECT_EQ(t.Addr(1), nullptr);
    EXPECT_EQ(t.Addr(-1), nullptr);
    EXPECT_EQ(AssertRecorder::calls, 2);
    EXPECT_GT(AssertRecorder::line, 0);
}

TEST(AssertDeathTest, DefaultHandlerReportsAndStops) {
    EXPECT_DEATH(assert1(42, "thing.cpp"), "assertion failed: thing.cpp line 42");
}

}  // namespace
