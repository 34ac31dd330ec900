// The host's services to plug-ins: its folders by number, the image folders
// plug-ins announce, panel activations, the creation interface, and the
// count of plug-in threads a script waits for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>

#include "winlayer/paths.h"
#include "winlayer/threads.h"
#include "zhost/core/host_folders.h"
#include "zhost/ui/host_interface.h"

namespace {

using zhost::HostFolder;
using zhost::SetHostFolder;
using zhost::SetHostFolderFromText;

// The process id keeps test programs that run at the same time apart. An empty name gives the
// scratch folder itself, which TearDown removes whole.
std::string Scratch(const std::string& name) {
    return "/tmp/zt-host-services-" + std::to_string(getpid()) + "/" + name;
}

// The host's folders are shared by the whole process, so each test saves both and puts them back,
// or later tests would see scratch paths.
class HostFolders : public ::testing::Test {
protected:
    void SetUp() override {
        settings = HostFolder(FOLDER_PLUGIN_SETTINGS);
        cache = HostFolder(FOLDER_PLUGIN_CACHE);
    }
    void TearDown() override {
        SetHostFolder(FOLDER_PLUGIN_SETTINGS, settings);
        SetHostFolder(FOLDER_PLUGIN_CACHE, cache);
        std::error_code ignored;
        // The error_code form reports a failed removal instead of throwing, so clean-up does not
        // end the test.
        std::filesystem::remove_all(Scratch(""), ignored);
    }
    std::string settings, cache;
};

TEST_F(HostFolders, OnlyNineAndTwelveExistAndAreMadeWhenSet) {
    EXPECT_EQ(zhost::HostFolderIds(), (std::vector<int>{FOLDER_PLUGIN_SETTINGS, FOLDER_PLUGIN_CACHE}));
    // Numbers next to the two real ones, zero and a negative: an unknown folder is answered with
    // empty text.
    for (int id : {0, 1, 7, 10, 11, 13, 17, -1}) EXPECT_EQ(HostFolder(id), "") << id;
    // Neither a nor b exists yet, so this also shows that missing parent folders are made.
    ASSERT_TRUE(SetHostFolder(FOLDER_PLUGIN_CACHE, Scratch("a/b/cache")).ok());
    EXPECT_TRUE(std::filesystem::is_directory(Scratch("a/b/cache")));
    // A Linux path is kept in the Windows form plug-ins use.
    EXPECT_EQ(HostFolder(FOLDER_PLUGIN_CACHE), ToWindowsPath(Scratch("a/b/cache")));
    EXPECT_STREQ(zhost::TheHostInterface().GetFolder(FOLDER_PLUGIN_CACHE), HostFolder(FOLDER_PLUGIN_CACHE).c_str());
}

TEST_F(HostFolders, RefusedSettingsLeaveTheFolderAsItWas) {
    // A known good value, which each refused assignment below must leave in place.
    ASSERT_TRUE(SetHostFolder(FOLDER_PLUGIN_SETTINGS, Scratch("kept")).ok());
    std::filesystem::create_directories(Scratch(""));
    // A plain file takes the name, so neither that path nor one below it can become a folder.
    std::FILE* f = std::fopen(Scratch("file").c_str(), "w");
    ASSERT_TRUE(f);
    std::fclose(f);
    struct Case {
        std::string assignment;
        const char* error;
    };
    // The cases fail at different steps: making the folder, an empty path, an unknown number, a
    // word for a number, no equals sign, and nothing before it.
    const Case cases[] = {
        {"9=" + Scratch("file"), "cannot be made as a folder"},
        {"9=" + Scratch("file/below"), "cannot be made as a folder"},
        {"9=", "needs a path"},
        {"3=" + Scratch("x"), "no folder 3"},
        {"nine=" + Scratch("x"), "not a folder number"},
        {Scratch("x"), "not <id>=<path>"},
        {"=" + Scratch("x"), "not <id>=<path>"},
    };
    for (const Case& c : cases) {
        zhost::Status s = SetHostFolderFromText(c.assignment);
        EXPECT_FALSE(s.ok()) << c.assignment;
        EXPECT_NE(s.message().find(c.error), std::string::npos) << s.message();
        EXPECT_EQ(HostFolder(FOLDER_PLUGIN_SETTINGS), ToWindowsPath(Scratch("kept")));
    }
    // A good assignment still works after the refusals, which shows that the checks above did not
    // pass merely because nothing could be set.
    EXPECT_TRUE(SetHostFolderFromText("9=" + Scratch("other")).ok());
    EXPECT_EQ(HostFolder(FOLDER_PLUGIN_SETTINGS), ToWindowsPath(Scratch("other")));
}

TEST_F(HostFolders, EachFoldersTextStaysWhileTheOtherIsAskedFor) {
    Interface& host = zhost::TheHostInterface();
    const char* nine = host.GetFolder(FOLDER_PLUGIN_SETTINGS);
    // The text is copied at once, since GetFolder hands out a bare pointer. If all folders shared
    // one buffer, the next two calls, one of them for an unknown number, would change what it
    // points to.
    const std::string copy = nine;
    host.GetFolder(FOLDER_PLUGIN_CACHE);
    host.GetFolder(5);
    EXPECT_EQ(std::string(nine), copy);
}

TEST(HostNotices, ImageFoldersKeepTheirOrderOnceEach) {
    zhost::HostInterface& host = zhost::TheHostInterface();
    // The list belongs to the process and may already hold folders, so only the entries added
    // after this count are compared.
    const size_t before = zhost::ImageFolders().size();
    for (const char* f : {"C:\\art\\walls", "C:\\art\\floors", "C:\\art\\walls", "", "C:\\art\\Walls"})
        host.AddImageFolder(f);
    host.AddImageFolder(nullptr);
    std::vector<std::string> folders = zhost::ImageFolders();
    // Of five names the repeated walls and the empty one are dropped, and the null adds nothing.
    // Walls with a capital counts as a different folder, which leaves three.
    ASSERT_EQ(folders.size(), before + 3);
    EXPECT_EQ(std::vector<std::string>(folders.begin() + long(before), folders.end()),
              (std::vector<std::string>{"C:\\art\\walls", "C:\\art\\floors", "C:\\art\\Walls"}));
}

TEST(HostNotices, PanelActivationsAreCountedAndTheCreationInterfaceIsTheHosts) {
    zhost::HostInterface& host = zhost::TheHostInterface();
    // Calls go through the base class, as a plug-in makes them, while the count is read from the
    // host's own type.
    Interface* plugInView = &host;
    const int before = host.PanelActivations();
    plugInView->PanelActivated();
    plugInView->PanelActivated();
    EXPECT_EQ(host.PanelActivations(), before + 2);
    Interface* creation = plugInView->GetCreationInterface();
    ASSERT_NE(creation, nullptr);
    const std::string folder = host.GetFolder(FOLDER_PLUGIN_SETTINGS);
    // Compares answers rather than addresses, so the creation interface may be a separate object
    // as long as it agrees with the host.
    EXPECT_EQ(creation->GetFolder(FOLDER_PLUGIN_SETTINGS), folder);
    EXPECT_EQ(creation->GetTime(), host.GetTime());
}

// Keeps its thread alive until the test sets the flag; a thread that ended at once could be gone
// before it was counted.
DWORD WINAPI WaitForGo(LPVOID arg) {
    auto* go = static_cast<std::atomic<bool>*>(arg);
    while (!*go) Sleep(1);
    return 0;
}

TEST(PluginThreads, RunningCountFollowsThreadsMadeThroughTheLayer) {
    const int before = RunningThreadCount();
    std::atomic<bool> go{false};
    HANDLE thread = CreateThread(nullptr, 0, WaitForGo, &go, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // EXPECT, not ASSERT: returning here would destroy go while the thread still reads it.
    EXPECT_EQ(RunningThreadCount(), before + 1);
    go = true;
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    CloseHandle(thread);
    // Checked right after the wait, so a thread must have left the count by the time its handle is
    // signalled.
    EXPECT_EQ(RunningThreadCount(), before);
}

}  // namespace
