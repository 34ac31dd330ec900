// CamPoint as a scene object: its chunks, cloning, the class-wide defaults
// and their reset, evaluation, conversion and the IParamArray face.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

#include "lensfit/campoint.h"
#include "lensfit/campoint_format.h"
#include "lensfit/lensfit.h"
#include "lensfit_module.h"
#include "memory_chunks.h"

namespace {

// The defaults are static members of CamPoint, so one test's change would reach the next.
// Resetting on both sides makes a test start from tripod 1 and length 20 and leaves the same for
// other suites in the program.
class CamPointTest : public testing::Test {
protected:
    void SetUp() override { CamPoint::ResetClassDefaults(); }
    void TearDown() override { CamPoint::ResetClassDefaults(); }
};

// Copies the bits, since a byte buffer need not be aligned for a float. The chunk must hold at
// least four bytes, so the caller asserts the size first.
float FloatOf(const MemoryChunk& c) {
    float f;
    std::memcpy(&f, c.bytes.data(), 4);
    return f;
}

TEST_F(CamPointTest, SaveWritesTheTripodChunkThenTheLengthChunkOfFourBytesEach) {
    CamPoint p;
    p.showAxisTripod = 0;
    p.axisLength = 55.5f;
    MemorySave save;
    EXPECT_EQ(p.Save(&save), CHUNK_OK);
    ASSERT_EQ(save.chunks.size(), 2u);
    EXPECT_EQ(save.depth, 0);
    EXPECT_EQ(save.chunks[0].id, 0x0100);
    EXPECT_EQ(save.chunks[0].bytes, (std::vector<unsigned char>{0, 0, 0, 0}));
    EXPECT_EQ(save.chunks[1].id, 0x0110);
    ASSERT_EQ(save.chunks[1].bytes.size(), 4u);
    EXPECT_EQ(FloatOf(save.chunks[1]), 55.5f);
}

TEST_F(CamPointTest, SavedPointLoadsBackEqual) {
    CamPoint p;
    p.showAxisTripod = 0;
    p.axisLength = 123.25f;
    MemorySave save;
    p.Save(&save);
    MemoryLoad load(save.chunks);
    CamPoint q;
    EXPECT_EQ(q.Load(&load), CHUNK_OK);
    EXPECT_EQ(q.showAxisTripod, 0);
    EXPECT_EQ(q.axisLength, 123.25f);
}

TEST_F(CamPointTest, FileWithOnlyTheLengthChunkKeepsTheTripodDefaultAtLoadTime) {
    // Set before the object is built: Load replaces only fields whose chunk is present, so the
    // tripod value left after loading is the one the constructor copied.
    CamPoint::defaultShowAxisTripod = 0;
    CamPoint loaded;  // the host constructs, then loads
    MemoryLoad load({FloatChunk(0x0110, 5.0f)});
    EXPECT_EQ(loaded.Load(&load), CHUNK_OK);
    EXPECT_EQ(loaded.showAxisTripod, 0);
    EXPECT_EQ(loaded.axisLength, 5.0f);  // outside the rollup's range, unchanged

    CamPoint::ResetClassDefaults();
    CamPoint fresh;
    MemoryLoad again({FloatChunk(0x0110, 5.0f)});
    fresh.Load(&again);
    EXPECT_EQ(fresh.showAxisTripod, 1);
}

// Damaged and unusual chunk lists: what each field ends as, and that no
// chunk is ever asked for more than its four bytes (or anything at all when
// it is unknown).
struct LoadCase {
    const char* name;
    std::vector<MemoryChunk> chunks;
    // Expected results. 1 and 20 are the reset defaults, so a case that expects them says that no
    // chunk changed the field.
    int32_t tripod;
    float length;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class CamPointLoadCases : public CamPointTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(CamPointLoadCases, LoadsWithoutReadingPastAChunk) {
    const LoadCase& c = GetParam();
    CamPoint p;
    MemoryLoad load(c.chunks);
    EXPECT_EQ(p.Load(&load), CHUNK_OK);
    EXPECT_EQ(p.showAxisTripod, c.tripod);
    EXPECT_EQ(p.axisLength, c.length);
    EXPECT_EQ(load.closes, int(c.chunks.size()));
    for (size_t i = 0; i < c.chunks.size(); ++i) {
        uint16_t id = c.chunks[i].id;
        // asked adds up all Read requests for one chunk, so even two four-byte reads of the same
        // chunk would break the limit; an unknown chunk must be left without a Read.
        uint32_t limit = (id == 0x0100 || id == 0x0110) ? 4u : 0u;
        EXPECT_LE(load.asked[i], limit) << "chunk " << i;
    }
}

MemoryChunk Bytes(uint16_t id, std::vector<unsigned char> b) { return MemoryChunk{id, std::move(b)}; }

MemoryChunk LongFloat(uint16_t id, float v) {
    MemoryChunk c = FloatChunk(id, v);
    c.bytes.insert(c.bytes.end(), {9, 9, 9, 9});
    return c;
}

// The short cases check that a partial read does not reach the field. MemoryLoad copies what it
// has before it answers CHUNK_ERROR: on a little-endian machine 20.0f is 00 00 A0 41, and
// ShortLength's three bytes written over it would make 00 00 80 41, which is 16.0f, while
// ShortTripod's two zeros would turn 1 into 0. Repeated shows that the last chunk of an id wins,
// and Unknown puts a tripod chunk between two foreign ones.
INSTANTIATE_TEST_SUITE_P(
    Chunks, CamPointLoadCases,
    testing::Values(
        LoadCase{"Empty", {}, 1, 20.0f}, LoadCase{"ShortTripod", {Bytes(0x0100, {0, 0})}, 1, 20.0f},
        LoadCase{"ShortLength", {Bytes(0x0110, {0, 0, 0x80})}, 1, 20.0f},
        LoadCase{"EmptyLength", {Bytes(0x0110, {})}, 1, 20.0f},
        LoadCase{"LongLength", {LongFloat(0x0110, 42.0f)}, 1, 42.0f},
        LoadCase{"Repeated", {FloatChunk(0x0110, 30.0f), FloatChunk(0x0110, 40.0f)}, 1, 40.0f},
        LoadCase{"Unknown", {IntChunk(0x0200, 0), IntChunk(0x0100, 0), Bytes(0x0101, {1, 2, 3, 4, 5, 6})}, 0, 20.0f},
        LoadCase{"Reordered", {FloatChunk(0x0110, 75.0f), IntChunk(0x0100, 0)}, 0, 75.0f}),
    [](const testing::TestParamInfo<LoadCase>& i) { return std::string(i.param.name); });

TEST_F(CamPointTest, ErrorClosingAChunkEndsLoadingWithThatCodeKeepingWhatWasRead) {
    // CHUNK_END also marks the normal end of the list, where Load answers CHUNK_OK; from a failed
    // close it has to come back as it is.
    for (IOResult code : {CHUNK_ERROR, CHUNK_END}) {
        CamPoint p;
        MemoryLoad load({IntChunk(0x0100, 0), FloatChunk(0x0110, 99.0f)});
        // Fails the first close, after the tripod value was read: that 0 stays, the length chunk
        // is never entered and 20 remains.
        load.failCloseAt = 0;
        load.closeError = code;
        EXPECT_EQ(p.Load(&load), code);
        EXPECT_EQ(load.closes, 1);
        EXPECT_EQ(p.showAxisTripod, 0);
        EXPECT_EQ(p.axisLength, 20.0f);
    }
}

TEST_F(CamPointTest, CloneCopiesBothParametersWhateverTheDefaults) {
    CamPoint p;
    p.showAxisTripod = 0;
    p.axisLength = 55.5f;
    p.snapSuspended = 1;
    p.extendedDisplayFlags = 0x20;
    // Both defaults now differ from p, so a clone that only ran the constructor would show 1 and
    // 77.
    CamPoint::defaultShowAxisTripod = 1;
    CamPoint::defaultAxisLength = 77.0f;
    ReferenceRemap remap;
    auto* copy = dynamic_cast<CamPoint*>(p.Clone(remap));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &p);
    EXPECT_EQ(copy->showAxisTripod, 0);
    EXPECT_EQ(copy->axisLength, 55.5f);
    EXPECT_EQ(copy->snapSuspended, 0);
    EXPECT_EQ(copy->extendedDisplayFlags, 0u);
    copy->DeleteThis();
}

TEST_F(CamPointTest, NewPointsTakeTheDefaultsCurrentAtConstruction) {
    CamPoint::defaultShowAxisTripod = 0;
    CamPoint::defaultAxisLength = 50.0f;
    CamPoint p;
    EXPECT_EQ(p.showAxisTripod, 0);
    EXPECT_EQ(p.axisLength, 50.0f);
    EXPECT_EQ(p.snapSuspended, 0);
    EXPECT_EQ(p.extendedDisplayFlags, 0u);
}

TEST_F(CamPointTest, OnlyAFileResetOfTheDescriptorRestoresTheDefaults) {
    PluginClass* desc = GetCamPointDesc();
    // Each value differs from its reset value, so the FALSE call and the TRUE call leave visibly
    // different results.
    CamPoint::defaultShowAxisTripod = 0;
    CamPoint::defaultAxisLength = 50.0f;
    CamPoint::keyboardEntryPoint = Point3(1, 2, 3);
    desc->ResetClassSettings(FALSE);
    EXPECT_EQ(CamPoint::defaultShowAxisTripod, 0);
    EXPECT_EQ(CamPoint::defaultAxisLength, 50.0f);
    EXPECT_EQ(CamPoint::keyboardEntryPoint, Point3(1, 2, 3));
    desc->ResetClassSettings(TRUE);
    CamPoint p;
    EXPECT_EQ(p.showAxisTripod, 1);
    EXPECT_EQ(p.axisLength, 20.0f);
    EXPECT_EQ(CamPoint::keyboardEntryPoint, Point3(0, 0, 0));
}

TEST_F(CamPointTest, IdentityAndFixedAnswers) {
    CamPoint p;
    CStr s;
    p.GetClassName(s);
    EXPECT_STREQ(s, "Lensfit Point");
    p.MakeUniqueNodeName(s);
    EXPECT_STREQ(s, "CamPoint");
    EXPECT_EQ(p.ClassID(), Class_ID(0x50BF00B8, 0x111F34A4));
    EXPECT_EQ(p.SuperClassID(), 0x50u);
    EXPECT_EQ(p.IsRenderable(), 0);
    EXPECT_EQ(p.UsesWireColour(), FALSE);
    EXPECT_EQ(p.DrawsOwnSelection(), 1);
    ChangedParts part = PART_EVERY;
    EXPECT_EQ(p.ReferenceChanged(ALL_TIME, nullptr, part, NOTICE_CHANGED), REF_DONE);
    EXPECT_EQ(p.NumRefs(), 0);
}

TEST_F(CamPointTest, EvaluatesToItselfValidForeverAtAnyTime) {
    CamPoint p;
    // Zero, an ordinary time, a negative one and the largest signed 32-bit value: none of them
    // narrows the interval or changes the object returned.
    for (SceneTime t : {SceneTime(0), SceneTime(4800), SceneTime(-160), SceneTime(0x7FFFFFFF)}) {
        EXPECT_EQ(p.Eval(t).obj, &p);
        EXPECT_EQ(p.GetValidity(t), ALL_TIME);
    }
}

// Written by the assert handler, a lambda that captures nothing and so needs variables outside the
// test body.
int assertLine = 0;
std::string assertFile;

TEST_F(CamPointTest, RefusesConversionAndReportsAnAttemptAsAProgrammingError) {
    CamPoint p;
    EXPECT_EQ(p.CanConvertToType(Class_ID(0x10, 0)), 0);
    EXPECT_EQ(p.CanConvertToType(CAMPOINT_CLASS_ID), 0);
    AssertHandler old = SetAssertHandler([](int line, const char* file) {
        assertLine = line;
        assertFile = file;
    });
    EXPECT_EQ(p.ConvertToType(0, Class_ID(0x10, 0)), nullptr);
    SetAssertHandler(old);
    EXPECT_EQ(assertLine, 253);
    EXPECT_EQ(assertFile, "lensfit.h");
}

TEST_F(CamPointTest, ParamArrayIndexZeroIsTheSharedKeyboardPointAndEveryOtherIndexIsRefused) {
    // Writing through a and reading through b shows that the value belongs to the class, not to
    // the object.
    CamPoint a, b;
    Point3 in(1.5f, -2.0f, 3.25f);
    EXPECT_TRUE(a.SetValue(0, 0, in));
    Point3 out;
    // Time 999 lies outside this interval, and the interval comes back unchanged: the value does
    // not depend on time.
    Interval valid(10, 20);
    EXPECT_TRUE(b.GetValue(0, 999, out, valid));
    EXPECT_EQ(out, in);
    EXPECT_EQ(valid, Interval(10, 20));
    EXPECT_EQ(CamPoint::keyboardEntryPoint, in);

    Point3 other(9, 9, 9);
    EXPECT_FALSE(a.SetValue(1, 0, other));
    EXPECT_EQ(CamPoint::keyboardEntryPoint, in);
    Point3 untouched(7, 7, 7);
    EXPECT_FALSE(a.GetValue(1, 0, untouched, valid));
    EXPECT_EQ(untouched, Point3(7, 7, 7));
    int i = 0;
    float f = 0;
    // Index 0 is valid only for the Point3 overloads; the int and float ones refuse it as they
    // refuse 1.
    for (int index : {0, 1}) {
        EXPECT_FALSE(a.SetValue(index, 0, 5));
        EXPECT_FALSE(a.SetValue(index, 0, 5.0f));
        EXPECT_FALSE(a.GetValue(index, 0, i, valid));
        EXPECT_FALSE(a.GetValue(index, 0, f, valid));
    }
    EXPECT_EQ(a.GetParameterBlock(), nullptr);
}

}  // namespace
