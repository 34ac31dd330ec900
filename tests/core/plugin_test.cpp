// Plug-in loading: the contract's calls in order, version refusal naming the
// file, objects made through the registered descriptor, class data saved and
// reset, and unloading that destroys the library's static objects.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "zhost/core/class_registry.h"
#include "zhost/core/plugin_loader.h"
#include "zhost/core/scene_file.h"

using namespace zhost;

namespace {

// Must equal the class id that the test plug-in registers as a helper, since the tests find its
// descriptor by super class and this id.
const Class_ID TEST_POINT(0x7E570001, 0x7E570002);

// The log's name carries the process id, so test processes running side by side do not share it,
// and it is removed both before and after each test, so no lines carry over.
class PluginTest : public ::testing::Test {
protected:
    std::string log;
    void SetUp() override {
        log = ::testing::TempDir() + std::to_string(getpid()) + "_plugin_test.log";
        std::remove(log.c_str());
        // Set before a test loads a library, because "attach" is already expected among the lines
        // that Log() reads back.
        setenv("ZT_TESTPLUGIN_LOG", log.c_str(), 1);
    }
    void TearDown() override {
        // Runs while loader still exists: the fixture's members are destroyed only after TearDown.
        ShutdownHost();
        std::remove(log.c_str());
    }
    // Reads the whole file anew on each call; a log that was never written gives an empty list,
    // not an error.
    std::vector<std::string> Log() {
        std::vector<std::string> lines;
        std::ifstream in(log);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    PluginLoader loader;
};

}  // namespace

TEST_F(PluginTest, LoadsRegistersAndUnloadsDestroyingStatics) {
    std::vector<Status> errors;
    ASSERT_TRUE(loader.LoadFolder(TEST_PLUGIN_DIR "/good", &errors).ok());
    // errors[0] is evaluated only if the assertion fails, which is when the vector has an element.
    ASSERT_TRUE(errors.empty()) << errors[0].message();
    ASSERT_EQ(loader.Libraries().size(), 1u);
    EXPECT_EQ(loader.Libraries()[0].description, "Test plug-in");
    EXPECT_NE(loader.Libraries()[0].instance, nullptr);
    PluginClass* d = TheClassRegistry().Find(SUPER_HELPER, TEST_POINT);
    ASSERT_NE(d, nullptr);
    auto* obj = static_cast<Object*>(TheClassRegistry().CreateInstance(SUPER_HELPER, TEST_POINT));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->ClassID(), TEST_POINT);
    // The object goes before UnloadAll, as its virtual functions are code in the library and could
    // not be called once that is unmapped.
    obj->DeleteThis();
    loader.UnloadAll();
    EXPECT_EQ(TheClassRegistry().Find(SUPER_HELPER, TEST_POINT), nullptr);
    // The whole list is compared, so order counts too. "static destroyed" comes last because the
    // library's static destructors run when it is really closed; a handle still held would leave
    // only the first two lines.
    EXPECT_EQ(Log(), (std::vector<std::string>{"attach", "detach", "static destroyed"}));
}

// A library built for another host is refused with a message that names the
// file and what does not match, and nothing of it stays loaded.
TEST_F(PluginTest, LibraryOfAnotherBuildIsRefusedNamingTheFile) {
    struct Case {
        const char* folder;
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"/badversion", "testplugin_badversion.dlu", "plug-in version 119"},
        {"/badformat", "testplugin_badformat.dlu", "resource table format 2, but the host reads format 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        std::vector<Status> errors;
        loader.LoadFolder(std::string(TEST_PLUGIN_DIR) + c.folder, &errors);
        // Exactly one error for each folder, asserted before errors[0] is read below.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].message().find(c.file), std::string::npos) << errors[0].message();
        EXPECT_NE(errors[0].message().find(c.reason), std::string::npos) << errors[0].message();
        EXPECT_TRUE(loader.Libraries().empty());
        EXPECT_EQ(TheClassRegistry().Find(SUPER_HELPER, TEST_POINT), nullptr);
    }
}

TEST_F(PluginTest, ClassDataIsSavedAndResetWithTheScene) {
    ASSERT_TRUE(ThePlugins().LoadLibrary(TEST_PLUGIN_DIR "/good/testplugin_good.dlu").ok());
    // The plug-in must export this name unmangled for dlsym to find it. The function answers a
    // pointer to the library's own counter, so the test can change plug-in state directly.
    auto counter = reinterpret_cast<int* (*)()>(dlsym(ThePlugins().Libraries()[0].handle, "TestPluginCounter"));
    ASSERT_NE(counter, nullptr);
    auto* obj = static_cast<Object*>(TheClassRegistry().CreateInstance(SUPER_HELPER, TEST_POINT));
    TheScene().CreateNode(obj, nullptr, "tp");
    *counter() = 42;
    std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_plugin_test.ztx";
    ASSERT_TRUE(SaveScene(path).ok());
    ResetScene();
    EXPECT_EQ(*counter(), 0);  // a file reset
    ASSERT_TRUE(OpenScene(path).ok());
    // The reset had put the counter at 0, so 42 can only have come from the file.
    EXPECT_EQ(*counter(), 42);
    SceneNode* n = TheScene().FindNode("tp");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetNodeObject()->ClassID(), TEST_POINT);
    std::remove(path.c_str());
}
