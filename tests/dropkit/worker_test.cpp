// The thumbnail worker over a real panel and tree: it replaces pending
// items, stops at its next item while the panel serves it, is stopped
// before the panel goes, leaves the selection to the tree's rule, does
// nothing with thumbnails off, and never loses a stop.
#include <gtest/gtest.h>
#include <sched.h>

#include <filesystem>
#include <string>

#include "browser_fixture.h"
#include "dropkit/browser_panel.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "dropkit/file_kind.h"
#include "dropkit/thumbnail_worker.h"
#include "test_images.h"

namespace {

class Worker : public BrowserFixture {
protected:
    // count images in C:\art, of a few colours.
    void MakeImages(int count) {
        for (int i = 0; i < count; ++i)
            WriteFile("art/img" + std::to_string(1000 + i) + ".bmp", BmpBytes(40, 30, 0x102030u * (i % 7 + 1)));
        WriteSettings({"C:\\art"});
    }
    int CountWithImage(int image) const {
        int n = 0;
        for (const Item& item : Items())
            if (item.record && item.image == image) ++n;
        return n;
    }
};

TEST_F(Worker, ReplacesEveryPendingImageItem) {
    MakeImages(3);
    WriteFile("art/broken.bmp", "BM not really");
    WriteFile("art/car.ZTX", "scene");
    OpenPanel();
    WaitForWorker();
    std::vector<Item> items = Items();
    ASSERT_EQ(6u, items.size());
    EXPECT_EQ("art", items[0].text);
    for (const Item& item : items) {
        if (!item.record) continue;
        // The item shows its record's picture and is named after it.
        EXPECT_EQ(item.record->imageIndex.load(), item.image) << item.text;
        EXPECT_EQ(item.record->name, item.text);
    }
    const DropTool& tool = TheDropTool();
    EXPECT_EQ(tool.questionIcon, FindItem("broken.bmp")->image);
    EXPECT_EQ(tool.sceneIcon, FindItem("car.ZTX")->image);
    EXPECT_GT(FindItem("img1000.bmp")->image, tool.folderOpenIcon);
    EXPECT_EQ(0, CountWithImage(tool.pendingIcon));
    // Three thumbnails stored; nothing for the unreadable file.
    EXPECT_EQ(3u, CacheFiles().size());
}

TEST_F(Worker, StopsAtItsNextItemWhileThePanelServesIt) {
    MakeImages(60);
    OpenPanel();
    // The stop is asked while the worker is somewhere in its walk; its tree
    // requests are served during the wait, or the wait would never end.
    StopWorker();
    EXPECT_FALSE(WorkerRunning());
    std::vector<Item> items = Items();
    ASSERT_EQ(61u, items.size());
    for (const Item& item : items) {
        if (item.record) {
            EXPECT_EQ(item.record->imageIndex.load(), item.image) << item.text;
        }
    }
    // A new worker finishes what the first left.
    StartWorker(TreeView_GetRoot(Tree()));
    WaitForWorker();
    EXPECT_EQ(0, CountWithImage(TheDropTool().pendingIcon));
}

TEST_F(Worker, ClosingThePanelStopsTheWorkerFirst) {
    MakeImages(40);
    OpenPanel();
    // Items and records go while the worker would still be at work: it must
    // have ended before (the sanitizers see any use after they are freed).
    ClosePanel();
    EXPECT_FALSE(WorkerRunning());
    EXPECT_EQ(nullptr, TheBrowser().itemChain);
}

TEST_F(Worker, SelectedPendingItemIsReplacedAndTheSelectionFollowsTheTree) {
    MakeImages(5);
    OpenPanel();
    StopWorker();
    const Item* pending = nullptr;
    for (const Item& item : Items())
        if (item.record && item.image == TheDropTool().pendingIcon) pending = FindItem(item.text);
    if (!pending) GTEST_SKIP() << "the first worker finished before it was stopped";
    std::string name = pending->text;
    TreeView_SelectItem(Tree(), pending->handle);
    ASSERT_EQ(pending->record, TheBrowser().currentItem);
    StartWorker(TreeView_GetRoot(Tree()));
    WaitForWorker();
    // The selected item was replaced; the selection moved by the tree's
    // rule, and the current item is the selection's record.
    HTREEITEM selected = TreeView_GetSelection(Tree());
    const Item* replaced = FindItem(name);
    ASSERT_NE(nullptr, replaced);
    EXPECT_NE(TheDropTool().pendingIcon, replaced->image);
    ASSERT_NE(nullptr, selected);
    for (const Item& item : Items()) {
        if (item.handle == selected) {
            EXPECT_EQ(item.record, TheBrowser().currentItem);
        }
    }
}

TEST_F(Worker, ThumbnailsOffReplacesNothing) {
    MakeImages(4);
    WriteSettings({"C:\\art"}, false);
    OpenPanel();
    std::vector<Item> before = Items();
    WaitForWorker();
    std::vector<Item> after = Items();
    EXPECT_EQ(nullptr, TheDropTool().imageList);
    EXPECT_EQ(nullptr, TreeView_GetImageList(Tree(), TVSIL_NORMAL));
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(before[i].handle, after[i].handle);
        if (after[i].record) {
            EXPECT_EQ(0, after[i].record->imageIndex.load());
        }
    }
    EXPECT_TRUE(CacheFiles().empty());
}

// The worker may end on its own just as the stop is asked: the stop waits
// on the thread, not on a flag the worker may already have cleared.
TEST_F(Worker, StopNeverWaitsForAWorkerThatHasEnded) {
    MakeImages(1);
    OpenPanel();
    WaitForWorker();
    for (int i = 0; i < 200; ++i) {
        StartWorker(TreeView_GetRoot(Tree()));
        if (i % 2) Sleep(0);
        StopWorker();
        ASSERT_FALSE(WorkerRunning());
    }
    for (int i = 0; i < 20; ++i) RebuildTree();
    WaitForWorker();
    EXPECT_EQ(0, CountWithImage(TheDropTool().pendingIcon));
}

}  // namespace

// With one processor the worker makes every picture itself; with more,
// helpers make them ahead of it. Either way every item gets its own
// picture, the pictures enter the image list in the tree's order (the
// worker alone adds them), and each image is cached once.
class WorkerProcessors : public Worker {
protected:
    void SetUp() override {
        Worker::SetUp();
        CPU_ZERO(&all);
        ASSERT_EQ(0, sched_getaffinity(0, sizeof all, &all));
    }
    void TearDown() override {
        sched_setaffinity(0, sizeof all, &all);
        Worker::TearDown();
    }
    // Runs the process, and the threads it starts, on the first count of
    // its processors.
    void UseProcessors(int count) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int cpu = 0, used = 0; cpu < CPU_SETSIZE && used < count; ++cpu)
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &some);
                ++used;
            }
        ASSERT_EQ(0, sched_setaffinity(0, sizeof some, &some));
    }
    cpu_set_t all;
};

TEST_F(WorkerProcessors, PicturesEnterTheListInTheTreesOrderOnOneProcessorAndOnMany) {
    for (int i = 0; i < 30; ++i)
        WriteFile((i % 2 ? "art/b/img" : "art/a/img") + std::to_string(100 + i) + ".bmp",
                  BmpBytes(40 + i, 30, 0x101010u * uint32_t(i % 15 + 1)));
    WriteFile("art/a/broken.bmp", "BM not really");
    WriteSettings({"C:\\art"});
    for (int processors : {1, 4}) {
        SCOPED_TRACE(std::to_string(processors) + " processors");
        UseProcessors(processors);
        std::filesystem::remove_all(drive.LinuxPath() + "/zentrax/cache");
        OpenPanel();
        WaitForWorker();
        int previous = -1, images = 0;
        for (const Item& item : Items()) {
            if (!item.record || item.record->kind != FILE_KIND_IMAGE) continue;
            EXPECT_EQ(item.record->imageIndex.load(), item.image) << item.text;
            if (item.text == "broken.bmp") {
                EXPECT_EQ(TheDropTool().questionIcon, item.image);
                continue;
            }
            ++images;
            EXPECT_GT(item.image, previous) << item.text;
            previous = item.image;
            // Each item shows its own image: its colour in the middle.
            const int i = std::stoi(item.text.substr(3, 3)) - 100;
            const uint32_t expected = 0x101010u * uint32_t(i % 15 + 1);
            const std::vector<uint32_t> pixels = Picture(item.image);
            ASSERT_EQ(32u * 32u, pixels.size());
            EXPECT_NEAR(int(expected & 0xFF), int(pixels[16 * 32 + 16] & 0xFF), 8) << item.text;
        }
        EXPECT_EQ(30, images);
        EXPECT_EQ(30u, CacheFiles().size());
        ClosePanel();
    }
}
