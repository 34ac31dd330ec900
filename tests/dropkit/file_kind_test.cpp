// ClassifyFile and ItemOrder.
#include <gtest/gtest.h>

#include "dropkit/browser_item.h"
#include "dropkit/file_kind.h"
#include "winlayer/win.h"

namespace {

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
    for (const Case& c : cases) EXPECT_EQ(c.kind, ClassifyFile(c.name, nullptr)) << c.name;
}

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
        EXPECT_EQ(c.sign, (r > 0) - (r < 0)) << (c.a ? c.a->name : "folder") << " / " << (c.b ? c.b->name : "folder");
    }
    EXPECT_EQ(accented, chain);
    FreeBrowserItems(&chain);
    EXPECT_EQ(nullptr, chain);
}

}  // namespace
