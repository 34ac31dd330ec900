// The library as the host sees it: exports, class descriptors, text loaders
// and the resources they read.
#include <gtest/gtest.h>

#include <string>

#include "lensfit/campoint.h"
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit_module.h"
#include "resources/lensfit_ids.h"
#include "view_fakes.h"

namespace {

TEST(LensfitExports, OfferTwoClassesOfVersion120) {
    EXPECT_EQ(LibVersion(), 120u);
    EXPECT_EQ(LibNumberClasses(), 2);
    EXPECT_EQ(LibClassDesc(0), GetLensfitUtilityDesc());
    EXPECT_EQ(LibClassDesc(1), GetCamPointDesc());
    // Indexes run from 0 to 1; both the first one past the end and a negative one answer null.
    EXPECT_EQ(LibClassDesc(2), nullptr);
    EXPECT_EQ(LibClassDesc(-1), nullptr);
    std::string d = LibDescription();
    EXPECT_NE(d.find("Lensfit"), std::string::npos);
    EXPECT_NE(d.find("image perspective matching"), std::string::npos);
}

// The fifteen answers of both descriptors, apart from create and reset.
TEST(LensfitDescriptors, AnswerTheirClassesIdentity) {
    PluginClass* u = GetLensfitUtilityDesc();
    PluginClass* c = GetCamPointDesc();
    EXPECT_EQ(u->IsListed(), 1);
    EXPECT_EQ(c->IsListed(), 1);
    EXPECT_EQ(u->BeginCreate(nullptr), 0);
    EXPECT_EQ(c->BeginCreate(nullptr), 0);
    EXPECT_EQ(u->EndCreate(nullptr), 0);
    EXPECT_EQ(c->EndCreate(nullptr), 0);
    EXPECT_STREQ(u->ClassName(), "Lensfit");
    EXPECT_STREQ(c->ClassName(), "CamPoint");
    EXPECT_EQ(u->SuperClassID(), 0x1020u);
    EXPECT_EQ(c->SuperClassID(), 0x50u);
    EXPECT_EQ(u->ClassID(), Class_ID(0x66387046, 0x225851E2));
    EXPECT_EQ(c->ClassID(), Class_ID(0x50BF00B8, 0x111F34A4));
    EXPECT_STREQ(u->Category(), "");
    EXPECT_STREQ(c->Category(), "Lensfit");
    EXPECT_STREQ(c->ClassName(), "CamPoint");  // the category did not overwrite it
    EXPECT_EQ(u->CanCreate(nullptr), 1);
    EXPECT_EQ(c->CanCreate(nullptr), 1);
    EXPECT_EQ(u->HasClassSettings(), 0);
    EXPECT_EQ(c->HasClassSettings(), 0);
    // The utility asks to be saved and CamPoint does not; CamPoint's Save and Load answer CHUNK_OK
    // even without a stream.
    EXPECT_EQ(u->NeedsToSave(), 1);
    EXPECT_EQ(c->NeedsToSave(), 0);
    EXPECT_EQ(c->Save(nullptr), CHUNK_OK);
    EXPECT_EQ(c->Load(nullptr), CHUNK_OK);
}

TEST(LensfitDescriptors, UtilityIsOneStaticObjectAndCamPointsAreNewEachTime) {
    PluginClass* u = GetLensfitUtilityDesc();
    // Both creations answer the same address, that of a static object, so nothing is deleted here;
    // the argument makes no difference.
    void* a = u->Create(FALSE);
    EXPECT_EQ(a, u->Create(TRUE));
    // Create hands out a void pointer, so both sides are compared as UtilityPlugin, the base it
    // points to; the address of the whole object can differ.
    EXPECT_EQ(static_cast<UtilityPlugin*>(a), static_cast<UtilityPlugin*>(&theLensfitUtility));

    PluginClass* c = GetCamPointDesc();
    auto* p = static_cast<Object*>(c->Create(FALSE));
    auto* q = static_cast<Object*>(c->Create(TRUE));
    EXPECT_NE(p, q);
    EXPECT_NE(dynamic_cast<CamPoint*>(p), nullptr);
    // Each CamPoint from Create belongs to its caller, which ends it with DeleteThis.
    p->DeleteThis();
    q->DeleteThis();
}

TEST(LensfitDescriptors, UtilityResetForgetsSettingsOnlyOnAFileReset) {
    PluginClass* u = GetLensfitUtilityDesc();
    // These values differ from the reset state, so a reset that ran on FALSE as well would show.
    theLensfitUtility.settings.iterations = 77;
    theLensfitUtility.settings.freezeFov = true;
    theLensfitUtility.nextPointId = 9;
    // One point with its node, as a scan of the scene leaves them.
    FakeNode node;
    // The node carries id 4; its slot for that id is made first and gives the reference index for
    // MakeRefByID, and the point record follows under the same id.
    LensfitUtility::WritePointId(&node, 4);
    theLensfitUtility.MakeRefByID(ALL_TIME, theLensfitUtility.InsertNodeSlot(4), &node);
    theLensfitUtility.FindOrAddPoint(4);
    u->ResetClassSettings(FALSE);
    EXPECT_EQ(theLensfitUtility.settings.iterations, 77);
    EXPECT_TRUE(theLensfitUtility.settings.freezeFov);
    EXPECT_EQ(theLensfitUtility.nextPointId, 9u);
    EXPECT_EQ(theLensfitUtility.points.Count(), 1);
    EXPECT_EQ(theLensfitUtility.pointNodes.Count(), 1);
    u->ResetClassSettings(TRUE);
    // A file reset equals a newly constructed SolveSettings, and point ids start again at 1.
    EXPECT_EQ(theLensfitUtility.settings, SolveSettings());
    EXPECT_EQ(theLensfitUtility.optionFlags, 2u);
    EXPECT_EQ(theLensfitUtility.nextPointId, 1u);
    EXPECT_EQ(theLensfitUtility.points.Count(), 0);
    EXPECT_EQ(theLensfitUtility.pointNodes.Count(), 0);
    // The node is a local and the utility lives on, so a reference kept past the reset would point
    // at a destroyed node.
    EXPECT_TRUE(node.Dependents().empty());
}

struct TextCase {
    int id;
    const char* text;
};

// Every string of the table, as the rest of the library and the host use it.
const TextCase TEXTS[] = {
    {1, "Lensfit"},
    {3, "CamPoint Info"},
    {4, "Not enough active control points to make meaningful estimate."},
    {5, "Could not invert matrix.  No solution possible."},
    {6, "The algorithm diverged.  No solution possible."},
    {7, "Too many active control points.  At most 714 can be used, or 833 with Freeze FOV."},
    {8, "Modify Camera"},
    {9, "Create Camera"},
    {11, "Background image aspect ratio should be set to that of the renderer.  Fix?"},
    {12, "Lensfit Error"},
    {13, "Lensfit Warning"},
    {14, "Assign Point"},
    {16, "CamPoint"},
    {17, "Lensfit Point"},
    {18, "Lensfit"},
    {19, "Parameters"},
    {20, "---"},
    {21, "Invalidate Error"},
    {22, "Delete viewpoint"},
    {23, "Coordinate Change"},
    {24, "Use Point"},
    {25, "Parameter Change"},
    {30266, "Keyboard Entry"},
};

TEST(LensfitTexts, EveryStringOfTheTable) {
    for (const TextCase& c : TEXTS) {
        // LoadText reuses one buffer, so the text is compared before the next call overwrites it.
        const char* t = LoadText(c.id);
        ASSERT_NE(t, nullptr) << c.id;
        EXPECT_STREQ(t, c.text) << c.id;
    }
}

TEST(LensfitTexts, MissingStringsAndGapsAnswerNull) {
    // 0 lies below the table, 10 and 15 are gaps in it, 26 and 30265 are the two ends of the jump
    // from 25 to 30266, and 99999 does not fit the 16 bits of a resource id.
    for (int id : {0, 10, 15, 26, 30265, 99999}) {
        EXPECT_EQ(LoadText(id), nullptr) << id;
        EXPECT_EQ(LoadCaption(id), nullptr) << id;
    }
}

TEST(LensfitTexts, TextAndCaptionAreHeldAtOnceAndEachCallOverwritesItsOwnBuffer) {
    const char* text = LoadText(4);
    const char* caption = LoadCaption(12);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(text, caption);
    EXPECT_STREQ(text, "Not enough active control points to make meaningful estimate.");
    EXPECT_STREQ(caption, "Lensfit Error");
    // The same address comes back, so the older pointer text now reads "Create Camera", while
    // caption, in its own buffer, is unchanged. Code that needs a text after another LoadText must
    // copy it.
    EXPECT_EQ(LoadText(9), text);
    EXPECT_STREQ(text, "Create Camera");
    EXPECT_STREQ(caption, "Lensfit Error");
}

TEST(LensfitEntry, StoresTheHandleOnEveryCallAndTextsNeedIt) {
    HINSTANCE module = LensfitTestModule();
    EXPECT_EQ(LensfitInstance(), module);
    // The attach call stores even a null handle, and with it no string can be loaded.
    DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr);
    EXPECT_EQ(LensfitInstance(), nullptr);
    EXPECT_EQ(LoadText(1), nullptr);
    EXPECT_EQ(LoadCaption(12), nullptr);
    // A detach call stores its handle as well. Here it also puts the real one back, which tests
    // that run later need.
    EXPECT_EQ(DllMain(module, DLL_PROCESS_DETACH, nullptr), TRUE);
    EXPECT_EQ(LensfitInstance(), module);
    EXPECT_STREQ(LoadText(1), "Lensfit");
}

TEST(LensfitEntry, InitialisesTheControlsOnlyOnTheFirstCall) {
    // The test environment has already called DllMain, so the count is at least 1; comparing with
    // this start value shows that neither further call adds to it.
    int started = CommonControlsStarted();
    EXPECT_GE(started, 1);
    DllMain(LensfitTestModule(), DLL_PROCESS_ATTACH, nullptr);
    DllMain(LensfitTestModule(), DLL_PROCESS_DETACH, nullptr);
    EXPECT_EQ(CommonControlsStarted(), started);
}

TEST(LensfitResources, CursorAndVersion) {
    HINSTANCE module = LensfitTestModule();
    EXPECT_NE(LoadCursorA(module, MAKEINTRESOURCE(IDR_ASSIGN_CURSOR)), nullptr);
    const VersionResource* v = ModuleVersion(module);
    ASSERT_NE(v, nullptr);
    const uint16_t expected[4] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v->fileVersion[i], expected[i]);
        EXPECT_EQ(v->productVersion[i], expected[i]);
    }
}

}  // namespace
