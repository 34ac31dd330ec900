// The undo system: nesting, order of restore and redo, ownership of records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zhost/core/undo.h"

namespace {

struct Journal {
    std::vector<std::string> events;
};

// Notes every call in the journal, its own destruction included, so tests can see when the undo
// system deletes a record it was given.
class Record : public RestoreObj {
public:
    Record(Journal& j, std::string name) : j(j), name(std::move(name)) {}
    ~Record() override { j.events.push_back("delete " + name); }
    // The flag tells an undo from other restores, and the two are logged under different words.
    void Restore(int isUndo) override { j.events.push_back((isUndo ? "undo " : "restore ") + name); }
    void Redo() override { j.events.push_back("redo " + name); }

private:
    Journal& j;
    std::string name;
};

class UndoTest : public ::testing::Test {
protected:
    Journal j;  // outlives the undo system, whose records write to it
    zhost::UndoSystem undo;
    // Makes one step with a record per name. Put takes over each record, so nothing is deleted
    // here.
    void Step(const char* label, std::vector<std::string> names) {
        undo.Begin();
        for (auto& n : names) undo.Put(new Record(j, n));
        undo.Accept(label);
    }
};

}  // namespace

TEST_F(UndoTest, UndoRestoresInReverseOrderAndRedoRepeatsInOrder) {
    Step("Move", {"a", "b", "c"});
    ASSERT_TRUE(undo.Undo());
    ASSERT_TRUE(undo.Redo());
    // No "delete" appears: the records survive both the undo and the redo.
    EXPECT_EQ(j.events, (std::vector<std::string>{"undo c", "undo b", "undo a", "redo a", "redo b", "redo c"}));
}

TEST_F(UndoTest, LabelsListNewestFirst) {
    Step("One", {"a"});
    Step("Two", {"b"});
    EXPECT_EQ(undo.UndoLabels(), (std::vector<std::string>{"Two", "One"}));
    undo.Undo();
    EXPECT_EQ(undo.UndoLabels(), (std::vector<std::string>{"One"}));
    EXPECT_EQ(undo.RedoLabels(), (std::vector<std::string>{"Two"}));
}

TEST_F(UndoTest, NestedStepJoinsTheOuterOne) {
    undo.Begin();
    undo.Put(new Record(j, "outer"));
    undo.Begin();
    undo.Put(new Record(j, "inner"));
    undo.Accept("Inner");
    // Accepting the inner level leaves the step open; only the outer Accept closes it, and the
    // inner label is lost.
    EXPECT_TRUE(undo.Holding());
    undo.Accept("Outer");
    EXPECT_EQ(undo.UndoLabels(), (std::vector<std::string>{"Outer"}));
}

TEST_F(UndoTest, CancelDropsOnlyTheRecordsOfItsLevel) {
    undo.Begin();
    undo.Put(new Record(j, "kept"));
    undo.Begin();
    undo.Put(new Record(j, "dropped"));
    // Ends the inner level alone and deletes its record without restoring it.
    undo.Cancel();
    undo.Accept("Step");
    EXPECT_EQ(j.events, (std::vector<std::string>{"delete dropped"}));
    undo.Undo();
    EXPECT_EQ(j.events.back(), "undo kept");
}

TEST_F(UndoTest, PutOutsideAStepDeletesTheRecordAtOnce) {
    undo.Put(new Record(j, "stray"));
    EXPECT_EQ(j.events, (std::vector<std::string>{"delete stray"}));
    EXPECT_TRUE(undo.UndoLabels().empty());
}

TEST_F(UndoTest, NewStepDropsTheRedoStackDeletingItsRecords) {
    Step("One", {"a"});
    undo.Undo();
    Step("Two", {"b"});
    // Record a outlives its undo and goes only when step Two is accepted. Record b has no event,
    // as it still waits on the undo stack.
    EXPECT_EQ(j.events, (std::vector<std::string>{"undo a", "delete a"}));
    EXPECT_TRUE(undo.RedoLabels().empty());
}

TEST_F(UndoTest, NothingIsRecordedWhileUndoing) {
    class Recorder : public RestoreObj {
    public:
        explicit Recorder(zhost::UndoSystem& u) : u(u) {}
        void Restore(int) override { held = u.Holding(); }
        void Redo() override {}
        zhost::UndoSystem& u;
        // -1 means Restore was never called, which a plain false could not show.
        int held = -1;
    };
    undo.Begin();
    auto* r = new Recorder(undo);
    undo.Put(r);
    undo.Accept("Step");
    undo.Undo();
    // Reading r is still valid: after the undo its record is kept for redo.
    EXPECT_EQ(r->held, 0);
}

TEST_F(UndoTest, EmptyStepIsNotKept) {
    undo.Begin();
    undo.Accept("Nothing");
    EXPECT_TRUE(undo.UndoLabels().empty());
    // With nothing to undo, the call reports false.
    EXPECT_FALSE(undo.Undo());
}
