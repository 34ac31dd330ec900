// The registry: tagging and sorting by scan, pairing entries with nodes,
// and what a deletion does to the entries and the current point.
#include <gtest/gtest.h>

#include "fake_scene.h"
#include "lensfit/lensfit_utility.h"

namespace {

std::vector<uint32_t> NodeIds(LensfitUtility& u) {
    std::vector<uint32_t> ids;
    for (int i = 0; i < u.pointNodes.Count(); ++i) ids.push_back(LensfitUtility::ReadPointId(u.pointNodes[i]));
    return ids;
}

std::vector<uint32_t> EntryIds(LensfitUtility& u) {
    std::vector<uint32_t> ids;
    for (int i = 0; i < u.points.Count(); ++i) ids.push_back(uint32_t(u.points[i]->pointId));
    return ids;
}

ControlPoint* AddEntry(LensfitUtility& u, uint32_t id, float x, float y, int active) {
    auto* p = new ControlPoint();
    p->pointId = int32_t(id);
    p->screenX = x;
    p->screenY = y;
    p->active = active;
    u.points.Append(1, &p);
    return p;
}

struct RegistryTest : ::testing::Test {
    LensfitUtility u;
    FakeInterface ip;
};

}  // namespace

TEST_F(RegistryTest, ClosedUtilityScansNothing) {
    ip.AddPoint("p", Point3(0, 0, 0));
    EXPECT_EQ(u.ScanScene(), -1);
    EXPECT_EQ(u.pointNodes.Count(), 0);
    EXPECT_EQ(u.nextPointId, 1u);
}

TEST_F(RegistryTest, SceneWithoutPointsEmptiesTheEntries) {
    AddEntry(u, 4, 0.1f, 0.2f, 1);
    ip.AddCamera("cam");
    u.hostInterface = &ip;
    EXPECT_EQ(u.ScanScene(), -1);
    u.AlignPoints();
    EXPECT_EQ(u.pointNodes.Count(), 0);
    EXPECT_EQ(u.points.Count(), 0);
}

TEST_F(RegistryTest, UntaggedPointsAreTaggedInScanOrderAboveEveryTagAndTaggedOnesKeepTheirIds) {
    FakeNode* b = ip.AddPoint("b", Point3(0, 0, 0));
    ip.AddPoint("c", Point3(0, 0, 0), b);  // child of b: visited after b
    FakeNode* a = ip.AddPoint("a", Point3(0, 0, 0));
    LensfitUtility::WritePointId(a, 7);  // met after b and c, still above nextPointId
    u.nextPointId = 3;
    u.hostInterface = &ip;
    u.ScanScene();
    EXPECT_EQ(LensfitUtility::ReadPointId(a), 7u);
    EXPECT_EQ(NodeIds(u), (std::vector<uint32_t>{7, 8, 9}));
    EXPECT_EQ(u.nextPointId, 10u);
    // References follow the sorted slots.
    EXPECT_EQ(u.GetReference(0), a);
    EXPECT_EQ(u.NumRefs(), 3);
}

TEST_F(RegistryTest, NextIdentifierStaysAboveEveryEntryAndTag) {
    struct Case {
        const char* what;
        uint32_t next;
        uint32_t tag;       // of the one tagged node
        uint32_t entryId;   // of a loaded entry without a node, 0 for none
        uint32_t expected;  // the tag an untagged node then receives
    };
    const Case cases[] = {
        {"next already above", 9, 2, 0, 9},
        {"a tag above next", 2, 6, 0, 7},
        {"an entry above next", 2, 1, 12, 13},
        {"the highest tag there is", 5, UINT32_MAX, 0, 5},
    };
    for (const Case& c : cases) {
        LensfitUtility v;
        FakeInterface scene;
        LensfitUtility::WritePointId(scene.AddPoint("tagged", Point3(0, 0, 0)), c.tag);
        FakeNode* fresh = scene.AddPoint("fresh", Point3(0, 0, 0));
        if (c.entryId) AddEntry(v, c.entryId, 0.0f, 0.0f, 0);
        v.nextPointId = c.next;
        v.hostInterface = &scene;
        v.ScanScene();
        EXPECT_EQ(LensfitUtility::ReadPointId(fresh), c.expected) << c.what;
        EXPECT_GT(v.nextPointId, c.expected) << c.what;
        v.hostInterface = nullptr;
    }
}

TEST_F(RegistryTest, ShortTagCountsAsUntaggedAndIsReplaced) {
    FakeNode* a = ip.AddPoint("a", Point3(0, 0, 0));
    void* two = std::malloc(2);
    std::memset(two, 9, 2);
    a->AddAppDataChunk(Class_ID(0x66387046, 0x225851E2), 0x1020, 4, 2, two);
    EXPECT_EQ(LensfitUtility::ReadPointId(a), 0u);
    u.hostInterface = &ip;
    u.ScanScene();
    EXPECT_EQ(LensfitUtility::ReadPointId(a), 1u);
    EXPECT_EQ(a->GetAppDataChunk(Class_ID(0x66387046, 0x225851E2), 0x1020, 4)->length, 4u);
}

// Two merged scenes both number their points from 1.
TEST_F(RegistryTest, DuplicateTagIsReplacedSoEachPointHasItsOwnEntry) {
    FakeNode* a = ip.AddPoint("a", Point3(0, 0, 0));
    FakeNode* b = ip.AddPoint("b", Point3(0, 0, 0));
    FakeNode* c = ip.AddPoint("c", Point3(0, 0, 0));
    LensfitUtility::WritePointId(a, 1);
    LensfitUtility::WritePointId(b, 2);
    LensfitUtility::WritePointId(c, 1);
    AddEntry(u, 1, 0.5f, 0.25f, 1);
    AddEntry(u, 2, -0.5f, 0.0f, 1);
    u.nextPointId = 3;
    OpenUtility open(u, ip);
    // The node met first keeps the tag and the entry; the other is new.
    EXPECT_EQ(LensfitUtility::ReadPointId(a), 1u);
    EXPECT_EQ(LensfitUtility::ReadPointId(c), 3u);
    EXPECT_EQ(EntryIds(u), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(u.points[0]->screenX, 0.5f);
    EXPECT_EQ(u.points[2]->active, 0);
    EXPECT_EQ(u.nextPointId, 4u);
    // Selecting either makes that one current.
    ip.Select({c});
    EXPECT_EQ(u.ScanScene(), 2);
    ip.Select({a});
    EXPECT_EQ(u.ScanScene(), 0);
    // A second scan changes no tag.
    EXPECT_EQ(NodeIds(u), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(RegistryTest, ScanReportsFirstSelectedPointDepthFirst) {
    FakeNode* a = ip.AddPoint("a", Point3(0, 0, 0));
    FakeNode* a1 = ip.AddPoint("a1", Point3(0, 0, 0), a);
    FakeNode* b = ip.AddPoint("b", Point3(0, 0, 0));
    LensfitUtility::WritePointId(a, 9);
    LensfitUtility::WritePointId(a1, 2);
    LensfitUtility::WritePointId(b, 1);
    ip.Select({b, a1});
    u.hostInterface = &ip;
    // a1 is met before b; its slot is 1 in pointId order.
    EXPECT_EQ(u.ScanScene(), 1);
    ip.Select({});
    EXPECT_EQ(u.ScanScene(), -1);
}

TEST_F(RegistryTest, AlignmentDropsEntriesOfVanishedPointsAndKeepsLiveOnes) {
    AddEntry(u, 1, 0.1f, 0.1f, 1);
    AddEntry(u, 2, 0.2f, 0.2f, 0);  // its point was deleted unreferenced
    AddEntry(u, 3, 0.3f, 0.3f, 1);
    AddEntry(u, 9, 0.9f, 0.9f, 1);  // beyond the last node
    FakeNode* n1 = ip.AddPoint("p1", Point3(0, 0, 0));
    FakeNode* n3 = ip.AddPoint("p3", Point3(0, 0, 0));
    FakeNode* n4 = ip.AddPoint("p4", Point3(0, 0, 0));
    LensfitUtility::WritePointId(n1, 1);
    LensfitUtility::WritePointId(n3, 3);
    LensfitUtility::WritePointId(n4, 4);
    OpenUtility open(u, ip);
    EXPECT_EQ(EntryIds(u), (std::vector<uint32_t>{1, 3, 4}));
    EXPECT_FLOAT_EQ(u.points[1]->screenX, 0.3f);
    EXPECT_EQ(u.points[1]->active, 1);
    EXPECT_EQ(u.points[2]->active, 0);  // new entry for node 4
}

TEST_F(RegistryTest, PointDeletedBeforeThePanelOpensLeavesNoEntryWithoutNode) {
    // As after a load: entries 1, 2, 3, nodes tagged alike, no references.
    FakeNode* n[3];
    for (int i = 0; i < 3; ++i) {
        n[i] = ip.AddPoint("p" + std::to_string(i), Point3(float(i), 0, 0));
        LensfitUtility::WritePointId(n[i], uint32_t(i + 1));
        AddEntry(u, uint32_t(i + 1), 0, 0, 1);
    }
    ip.DeleteNode(n[2]);
    OpenUtility open(u, ip);
    EXPECT_EQ(EntryIds(u), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(NodeIds(u), (std::vector<uint32_t>{1, 2}));
}

TEST_F(RegistryTest, FindOrAddPointPlacesNewEntriesInIdOrder) {
    AddEntry(u, 2, 0, 0, 0);
    AddEntry(u, 6, 0, 0, 0);
    EXPECT_EQ(u.FindOrAddPoint(6), 1);
    EXPECT_EQ(u.FindOrAddPoint(4), 1);
    EXPECT_EQ(u.FindOrAddPoint(1), 0);
    EXPECT_EQ(u.FindOrAddPoint(8), 4);
    EXPECT_EQ(EntryIds(u), (std::vector<uint32_t>{1, 2, 4, 6, 8}));
}

TEST_F(RegistryTest, WorldPositionNeedsNodeAndInterface) {
    ip.AddPoint("p", Point3(1, 2, 3));
    OpenUtility open(u, ip);
    EXPECT_EQ(u.PointWorldPosition(0), Point3(1, 2, 3));
    EXPECT_EQ(u.PointWorldPosition(1), Point3(0, 0, 0));
    EXPECT_EQ(u.PointWorldPosition(-1), Point3(0, 0, 0));
    u.hostInterface = nullptr;
    EXPECT_EQ(u.PointWorldPosition(0), Point3(0, 0, 0));
}

// Deleting a point keeps the current point current (its index follows it),
// or leaves none when the current point is the one deleted; the point fields
// are shown again whenever the current point changes.
struct DeletionCase {
    int current;
    int deleted;
    int expected;
    bool pointFieldsStale;
};

class DeletionTest : public ::testing::TestWithParam<DeletionCase> {};

TEST_P(DeletionTest, CurrentPointStaysOrItsNeighbourTakesItsPlace) {
    LensfitUtility u;
    FakeInterface ip;
    FakeNode* n[3];
    for (int i = 0; i < 3; ++i) n[i] = ip.AddPoint("p" + std::to_string(i), Point3(0, 0, 0));
    OpenUtility open(u, ip);
    u.currentIndex = GetParam().current;
    uint32_t ids[3];
    for (int i = 0; i < 3; ++i) ids[i] = u.points[i]->pointId;
    u.panelValid = PANEL_ALL;
    ip.DeleteNode(n[GetParam().deleted]);
    EXPECT_EQ(u.currentIndex, GetParam().expected);
    if (u.currentIndex >= 0) {
        // The point now current, by its row before the deletion.
        const int before = u.currentIndex < GetParam().deleted ? u.currentIndex : u.currentIndex + 1;
        EXPECT_EQ(u.CurrentPoint()->pointId, ids[before]);
    }
    EXPECT_EQ((u.panelValid & PANEL_POINT) == 0, GetParam().pointFieldsStale);
    EXPECT_EQ(u.panelValid & PANEL_LIST, 0u);
    EXPECT_EQ(u.panelValid & PANEL_ERROR, 0u);
    EXPECT_EQ(u.points.Count(), 2);
    EXPECT_EQ(u.pointNodes.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Registry, DeletionTest,
                         ::testing::Values(DeletionCase{2, 2, 1, true},     // last and current: the previous one
                                           DeletionCase{1, 1, -1, true},    // current in the middle: none
                                           DeletionCase{2, 0, 1, false},    // before the last: it follows
                                           DeletionCase{1, 0, 0, false},    // before the current: it follows
                                           DeletionCase{0, 2, 0, false}));  // after the current: unchanged

TEST(RegistryDeletion, DeletingTheOnlyPointLeavesNoCurrentPoint) {
    LensfitUtility u;
    FakeInterface ip;
    FakeNode* n = ip.AddPoint("p", Point3(0, 0, 0));
    OpenUtility open(u, ip);
    ASSERT_EQ(u.currentIndex, 0);
    ip.DeleteNode(n);
    EXPECT_EQ(u.currentIndex, -1);
}

TEST(RegistryDeletion, DeletionWhileClosedIsTrackedThroughTheReferences) {
    LensfitUtility u;
    FakeInterface ip;
    FakeNode* a = ip.AddPoint("a", Point3(0, 0, 0));
    ip.AddPoint("b", Point3(0, 0, 0));
    { OpenUtility open(u, ip); }
    ip.DeleteNode(a);
    EXPECT_EQ(EntryIds(u), (std::vector<uint32_t>{2}));
    EXPECT_EQ(NodeIds(u), (std::vector<uint32_t>{2}));
}

TEST(RegistryDeletion, NotificationForAnUnknownTargetIsIgnored) {
    LensfitUtility u;
    FakeInterface ip;
    FakeNode* other = ip.AddCamera("cam");
    ChangedParts part = PART_EVERY;
    EXPECT_EQ(u.ReferenceChanged(ALL_TIME, other, part, NOTICE_TARGET_DELETED), REF_DONE);
}

// A change of a node shows again the current point's "At:" text, whatever
// part changed, and the error figure, since a moved point measures
// differently; a rename rebuilds the list; other messages and targets change
// nothing. Every notification succeeds.
struct NotifyCase {
    const char* name;
    ReferenceMessage message;
    ChangedParts part;
    int target;  // index of the notified node; the current point is 1
    uint32_t stale;
};

class NotifyTest : public ::testing::TestWithParam<NotifyCase> {};

TEST_P(NotifyTest, MarksOnlyWhatTheMessageTouches) {
    LensfitUtility u;
    FakeInterface ip;
    FakeNode* n[2];
    for (int i = 0; i < 2; ++i) n[i] = ip.AddPoint("p" + std::to_string(i), Point3(0, 0, 0));
    OpenUtility open(u, ip);
    u.currentIndex = 1;
    u.panelValid = PANEL_ALL;
    ChangedParts part = GetParam().part;
    EXPECT_EQ(u.ReferenceChanged(ALL_TIME, n[GetParam().target], part, GetParam().message), REF_DONE);
    EXPECT_EQ(~u.panelValid & PANEL_ALL, GetParam().stale);
    EXPECT_EQ(u.currentIndex, 1);
    EXPECT_EQ(u.points.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Registry, NotifyTest,
    ::testing::Values(NotifyCase{"ChangeOfCurrent", NOTICE_CHANGED, PART_EVERY, 1, PANEL_POSITION | PANEL_ERROR},
                      NotifyCase{"ChangeOfCurrentAnyPart", NOTICE_CHANGED, 0x1, 1, PANEL_POSITION | PANEL_ERROR},
                      NotifyCase{"ChangeOfAnother", NOTICE_CHANGED, PART_EVERY, 0, PANEL_ERROR},
                      NotifyCase{"RenameOfCurrent", NOTICE_NODE_RENAMED, PART_EVERY, 1, PANEL_LIST},
                      NotifyCase{"RenameOfAnother", NOTICE_NODE_RENAMED, PART_EVERY, 0, PANEL_LIST},
                      NotifyCase{"OtherMessage", ReferenceMessage(100), PART_EVERY, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });
