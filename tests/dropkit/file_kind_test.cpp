// ClassifyFile, ItemOrder and the records of BrowserItem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dropkit/browser_item.h"
#include "dropkit/file_kind.h"
#include "winlayer/win.h"

namespace {

// Checks how files are classified and ordered, and how the chained records that hold them are
// stored. ClassifyFile works from the name, ignoring ASCII case, and from optional attributes that
// can make the entry a folder. ItemOrder compares two records, and PushBrowserItem puts each new
// record at the head of a chain that FreeBrowserItems releases as a whole.
TEST(ClassifyFile, KindFollowsTheTextAfterTheFirstFullStop) {
    struct Case {
        const char* name;
        FileKind kind;
    } cases[] = {
        {"car.ZTX", FILE_KIND_SCENE},
        {"car.ztx", FILE_KIND_SCENE},
        {"a.avi", FILE_KIND_IMAGE},
        {"a.Bmp", FILE_KIND_IMAGE},
        {"a.gif", FILE_KIND_IMAGE},
        {"a.jpg", FILE_KIND_IMAGE},
        {"a.png", FILE_KIND_IMAGE},
        {"a.ras", FILE_KIND_IMAGE},
        {"a.rla", FILE_KIND_IMAGE},
        {"a.tga", FILE_KIND_IMAGE},
        {"a.vda", FILE_KIND_IMAGE},
        {"a.icb", FILE_KIND_IMAGE},
        {"a.vst", FILE_KIND_IMAGE},
        {"a.tif", FILE_KIND_IMAGE},
        {"a.yuv", FILE_KIND_IMAGE},
        {"a.jpeg", FILE_KIND_OTHER},
        {"a.tiff", FILE_KIND_OTHER},
        {"readme.txt", FILE_KIND_OTHER},
        {"README", FILE_KIND_OTHER},
        {"a.b.tga", FILE_KIND_OTHER},
        {"photo.final.jpg", FILE_KIND_OTHER},
        {".tga", FILE_KIND_IMAGE},
        {"a.", FILE_KIND_OTHER},
        {"", FILE_KIND_OTHER},
        {"\xc3\xa9t\xc3\xa9.JPG", FILE_KIND_IMAGE},
        // Bytes of a multibyte character never fold onto ASCII letters.
        {"a.\xc3\x8aPG", FILE_KIND_OTHER},
    };
    // With null for the attributes the name alone decides, so no folder can come out of this
    // table.
    for (const Case& c : cases) EXPECT_EQ(c.kind, ClassifyFile(c.name, nullptr)) << c.name;
}

// The directory bit outranks the extension, and it is tested as a bit: the read-only flag set
// beside it does not matter.
TEST(ClassifyFile, DirectoryAttributeMakesAFolder) {
    DWORD folder = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY, file = FILE_ATTRIBUTE_ARCHIVE;
    EXPECT_EQ(FILE_KIND_FOLDER, ClassifyFile("pictures.tga", &folder));
    EXPECT_EQ(FILE_KIND_IMAGE, ClassifyFile("pictures.tga", &file));
    EXPECT_EQ(FILE_KIND_OTHER, ClassifyFile("pictures", &file));
}

TEST(ItemOrder, FoldersFirstThenNamesWithoutCase) {
    BrowserItem* chain = nullptr;
    BrowserItem* z = PushBrowserItem(&chain, "C:\\art\\Z.tga", "Z.tga", FILE_KIND_IMAGE);
    BrowserItem* y = PushBrowserItem(&chain, "C:\\art\\y.ZTX", "y.ZTX", FILE_KIND_SCENE);
    BrowserItem* y2 = PushBrowserItem(&chain, "C:\\b\\Y.ztx", "Y.ztx", FILE_KIND_SCENE);
    BrowserItem* accented = PushBrowserItem(&chain, "C:\\art\\\xc3\xa9.tga", "\xc3\xa9.tga", FILE_KIND_IMAGE);
    struct Case {
        const BrowserItem* a;
        const BrowserItem* b;
        int sign;
    } cases[] = {{nullptr, nullptr, 0}, {nullptr, z, -1}, {z, nullptr, 1}, {y, z, -1}, {z, y, 1}, {y, y2, 0},
                 {z, accented, -1}};
    for (const Case& c : cases) {
        int r = ItemOrder(c.a, c.b);
        // Reduces the answer to -1, 0 or 1, since only its sign matters: a result of 32 counts as
        // 1.
        EXPECT_EQ(c.sign, (r > 0) - (r < 0)) << (c.a ? c.a->name : "folder") << " / " << (c.b ? c.b->name : "folder");
    }
    EXPECT_EQ(accented, chain);
    // This frees the records themselves, so z, y, y2 and accented must not be used afterwards.
    FreeBrowserItems(&chain);
    EXPECT_EQ(nullptr, chain);
}

TEST(BrowserItem, RecordsKeepTheirPathAndNameWhetherOrNotThePathEndsInTheName) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\art\\brick.jpg", "brick.jpg"},  // the usual record: the name ends the path
        {"C:\\art\\brick.jpg", "BRICK.JPG"},  // the same name in other letters is its own text
        {"C:\\art\\brick.jpg", "wall.jpg"},
        {"a.tga", "a.tga"},
        {"a.tga", "long name.tga"},  // longer than the path
        {"C:\\art\\", ""},
        {"", "x.tga"},
    };
    BrowserItem* chain = nullptr;
    std::vector<BrowserItem*> made;
    for (const Case& c : cases) {
        // Local copies, so the buffers handed to PushBrowserItem can be overwritten right after
        // the call.
        std::string path = c.path, name = c.name;
        made.push_back(PushBrowserItem(&chain, path.c_str(), name.c_str(), FILE_KIND_IMAGE));
        // The record keeps copies: the texts it was given may go.
        path.assign(path.size(), '#');
        name.assign(name.size(), '#');
    }
    // Checked only after all the pushes, so a later record that disturbed an earlier one would be
    // noticed.
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_STREQ(made[i]->path, cases[i].path);
        EXPECT_STREQ(made[i]->name, cases[i].name);
        EXPECT_EQ(made[i]->kind, FILE_KIND_IMAGE);
        EXPECT_EQ(made[i]->imageIndex.load(), 0);
        // Newest first.
        EXPECT_EQ(made[i]->next, i ? made[i - 1] : nullptr);
    }
    // The last record made is the head, and following next from there leads back to the first,
    // whose next is null.
    EXPECT_EQ(chain, made.back());
    FreeBrowserItems(&chain);
    EXPECT_EQ(chain, nullptr);
}

}  // namespace
