// The library's exports, its class descriptor's answers and its texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dropkit/dropdesk.h"
#include "zhost/core/version.h"

namespace {

// Loads the library as a host would, registering its resources and running DllMain, and then
// checks its exports, class descriptor and texts. The static runs that setup once per process, and
// each test calls Module first, so the tests work alone or in any order.
HINSTANCE Module() {
    static HINSTANCE module = [] {
        HINSTANCE m = RegisterResourceModule(ZtResourceTable(), "dropkit.dlo");
        DllMain(m, DLL_PROCESS_ATTACH, nullptr);
        return m;
    }();
    return module;
}

TEST(DropkitEntry, ExportsAnswerAsTheHostExpects) {
    Module();
    EXPECT_EQ(120u, LibVersion());
    EXPECT_EQ(1, LibNumberClasses());
    EXPECT_EQ(GetDropkitClassDesc(), LibClassDesc(0));
    // With one class, 0 is the only valid index; either side of it answers null.
    EXPECT_EQ(nullptr, LibClassDesc(1));
    EXPECT_EQ(nullptr, LibClassDesc(-1));
    ASSERT_NE(nullptr, LibDescription());
    EXPECT_EQ(0u, std::string(LibDescription()).find("DROPKIT.DLO: "));
}

TEST(DropkitEntry, AnOlderHostSeesNoClasses) {
    Module();
    zhost::SetHostVersion(119);
    EXPECT_EQ(0, LibNumberClasses());
    // The host version is shared by the whole process, so it is put back for the tests that
    // follow.
    zhost::SetHostVersion(120);
    EXPECT_EQ(1, LibNumberClasses());
}

TEST(DropkitEntry, ClassDescriptorAnswers) {
    Module();
    PluginClass* d = LibClassDesc(0);
    EXPECT_EQ(1, d->IsListed());
    EXPECT_EQ(nullptr, d->Create(FALSE));
    EXPECT_STREQ("Drag", d->ClassName());
    EXPECT_STREQ("Basic", d->Category());
    EXPECT_EQ(0x60u, d->SuperClassID());
    EXPECT_EQ(Class_ID(0x754E4506, 0x0E777D4B), d->ClassID());
    EXPECT_EQ(1, d->CanCreate(nullptr));
    EXPECT_EQ(0, d->HasClassSettings());
    EXPECT_EQ(0, d->NeedsToSave());
}

// Both pointers are held before either is read: with one shared buffer, the first text would read
// as the second.
TEST(DropkitEntry, TextsFetchedTogetherStayDistinct) {
    Module();
    const char* text = GetString(13);
    const char* caption = GetString(14);
    ASSERT_NE(nullptr, text);
    ASSERT_NE(nullptr, caption);
    EXPECT_STREQ("No material for selected object.", text);
    EXPECT_STREQ("Material coordinates to .TGA", caption);
    EXPECT_STREQ("Couldn't write to %hs.", GetString(18));
    EXPECT_STREQ("Object List", GetString(12));
    EXPECT_STREQ("texture", GetString(20));
    // An id without a text answers null, not an empty string.
    EXPECT_EQ(nullptr, GetString(4));
}

}  // namespace
