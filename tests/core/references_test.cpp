// References: dependencies, notifications and deletion from either side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "tests/core/test_objects.h"

TEST(References, MakeRefByIDRecordsTheDependencyThenFillsTheSlot) {
    PlainTarget t;
    LoggingMaker m;
    EXPECT_EQ(m.MakeRefByID(ALL_TIME, 1, &t), REF_DONE);
    EXPECT_EQ(m.refs[1], &t);
    ASSERT_EQ(t.Dependents().size(), 1u);
    EXPECT_EQ(t.Dependents()[0], &m);
    // A null target empties the slot and must drop the dependency with it.
    m.MakeRefByID(ALL_TIME, 1, nullptr);
    EXPECT_EQ(m.refs[1], nullptr);
    EXPECT_TRUE(t.Dependents().empty());
}

TEST(References, DeletedTargetIsAnnouncedThenClearedFromSlots) {
    auto* t = new PlainTarget;
    // Slots 0 and 2 will share one target while slot 1 stays null, so clearing has to look past
    // the first match.
    LoggingMaker m(3);
    m.MakeRefByID(ALL_TIME, 0, t);
    m.MakeRefByID(ALL_TIME, 2, t);
    // Comes before the delete, while the target can still be named in the notice and compared by
    // the maker.
    t->NotifyTargetDeleted();
    ASSERT_EQ(m.heard.size(), 1u);  // once per maker, not per slot
    EXPECT_EQ(m.heard[0].message, NOTICE_TARGET_DELETED);
    EXPECT_EQ(m.heard[0].target, t);
    EXPECT_EQ(m.refs[0], nullptr);
    EXPECT_EQ(m.refs[2], nullptr);
    EXPECT_TRUE(t->Dependents().empty());
    delete t;
}

// The maker's slots shrink from {a, b} to {b} while a's deletion is being announced. Slot 0 held a
// at the start and holds b at the end, so clearing by a remembered index would wipe the reference
// to b.
TEST(References, MakerThatRemovesItsSlotOnDeletionKeepsItsOtherSlots) {
    PlainTarget a, b;
    LoggingMaker m(2);
    m.removeSlotOnDelete = true;
    m.MakeRefByID(ALL_TIME, 0, &a);
    m.MakeRefByID(ALL_TIME, 1, &b);
    a.NotifyTargetDeleted();
    ASSERT_EQ(m.refs.size(), 1u);
    EXPECT_EQ(m.refs[0], &b);
    EXPECT_EQ(b.Dependents().size(), 1u);
    EXPECT_TRUE(a.Dependents().empty());
}

TEST(References, MakerDyingFirstUnhooksFromItsTargets) {
    PlainTarget t;
    {
        LoggingMaker m;
        m.MakeRefByID(ALL_TIME, 0, &t);
        m.MakeRefByID(ALL_TIME, 1, &t);
        // Dependencies are kept for each slot, so one maker with two slots counts twice, although
        // a deletion notice reaches it once.
        EXPECT_EQ(t.Dependents().size(), 2u);
    }
    EXPECT_TRUE(t.Dependents().empty());
    t.NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED);  // must not touch the dead maker
}

// The reverse of the case above: here the target is gone first, and the maker must not reach for
// it afterwards.
TEST(References, TargetDyingFirstLeavesNoDependencyBehind) {
    LoggingMaker m;
    {
        PlainTarget t;
        m.MakeRefByID(ALL_TIME, 0, &t);
        t.NotifyTargetDeleted();
    }
    // t is out of scope by now, so this works only because the notice emptied the slot; a pointer
    // left there would lead to a dead object.
    m.DeleteAllRefsFromMe();
    EXPECT_EQ(m.refs[0], nullptr);
}

TEST(References, NotifyDependentsFiltersBySuperClassAndPropagates) {
    PlainTarget t;
    LoggingMaker middle, top;
    middle.MakeRefByID(ALL_TIME, 0, &t);
    top.MakeRefByID(ALL_TIME, 0, &middle);
    t.NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED);
    ASSERT_EQ(middle.heard.size(), 1u);
    ASSERT_EQ(top.heard.size(), 1u);
    // A notice travels up the chain, and at each step the target is the object directly
    // referenced: top hears of middle, not of t.
    EXPECT_EQ(top.heard[0].target, &middle);  // told by the one it references
    t.NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED, 0x1234);
    // The count stays at 1 because the last argument limits the notice to one super class, and
    // 0x1234 is not the maker's.
    EXPECT_EQ(middle.heard.size(), 1u);
}

TEST(References, CyclesOfReferencesDoNotNotifyForever) {
    LoggingMaker a, b;
    a.MakeRefByID(ALL_TIME, 0, &b);
    b.MakeRefByID(ALL_TIME, 0, &a);
    a.NotifyDependents(ALL_TIME, PART_EVERY, NOTICE_CHANGED);
    // A loose ceiling, not the expected count: the test only asks that the notices going round
    // between a and b come to an end.
    EXPECT_LT(a.heard.size() + b.heard.size(), 200u);
    // The cycle is taken apart by hand, so neither destructor finds a reference to the other still
    // in place.
    a.DeleteAllRefsFromMe();
    b.DeleteAllRefsFromMe();
}

TEST(AppData, ChunksAreKeyedByClassSuperClassAndSubId) {
    PlainTarget t;
    // Blocks come from malloc because the target takes them over and frees them; the address of a
    // local would not do.
    auto block = [](uint32_t v) {
        void* p = std::malloc(4);
        std::memcpy(p, &v, 4);
        return p;
    };
    t.AddAppDataChunk(Class_ID(1, 2), 0x1020, 4, 4, block(11));
    t.AddAppDataChunk(Class_ID(1, 2), 0x1020, 5, 4, block(12));
    t.AddAppDataChunk(Class_ID(1, 3), 0x1020, 4, 4, block(13));
    // The last two rows miss by one part of the key each: the super class, then the first half of
    // the class id. Zero can stand for absent because the stored values are 11 to 13.
    struct Case {
        Class_ID cid;
        SuperClassCode sc;
        DWORD sub;
        int expected;  // 0: absent
    } cases[] = {{Class_ID(1, 2), 0x1020, 4, 11},
                 {Class_ID(1, 2), 0x1020, 5, 12},
                 {Class_ID(1, 3), 0x1020, 4, 13},
                 {Class_ID(1, 2), 0x1021, 4, 0},
                 {Class_ID(2, 2), 0x1020, 4, 0}};
    for (const Case& c : cases) {
        AppDataChunk* chunk = t.GetAppDataChunk(c.cid, c.sc, c.sub);
        if (!c.expected) {
            EXPECT_EQ(chunk, nullptr);
            continue;
        }
        ASSERT_NE(chunk, nullptr);
        EXPECT_EQ(*static_cast<uint32_t*>(chunk->data), uint32_t(c.expected));
    }
    // A second add with the same key replaces (and frees) the first block.
    t.AddAppDataChunk(Class_ID(1, 2), 0x1020, 4, 4, block(21));
    EXPECT_EQ(*static_cast<uint32_t*>(t.GetAppDataChunk(Class_ID(1, 2), 0x1020, 4)->data), 21u);
    EXPECT_TRUE(t.RemoveAppDataChunk(Class_ID(1, 2), 0x1020, 5));
    EXPECT_FALSE(t.RemoveAppDataChunk(Class_ID(1, 2), 0x1020, 5));
    // Three keys were added, the replacement added none and one was removed, which leaves two.
    EXPECT_EQ(t.AppDataChunks().size(), 2u);  // the rest are freed with the object
}
