// The browser panel on a scratch drive: drive C: is a scratch folder, the
// host's folders lie on it (C:\zentrax\settings holds dropkit.ini, the cache
// is C:\zentrax\cache\dropkit\cache), and the panel page is made from its
// template as the host makes it, with the tool as its context.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dropkit/browser_item.h"
#include "temp_folder.h"
#include "winlayer/win.h"

class BrowserFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes dropkit.ini naming the folders (Windows paths).
    void WriteSettings(const std::vector<std::string>& folders, bool thumbnails = true);
    // Writes a file below the drive's root (name with / between folders).
    void WriteFile(const std::string& name, const std::string& bytes) { drive.Write(name, bytes); }
    bool Exists(const std::string& name) const { return drive.Exists(name); }
    std::vector<std::string> CacheFiles() const;

    void OpenPanel();
    void ClosePanel();
    // Serves the panel's messages until the worker has ended.
    void WaitForWorker();

    HWND Tree() const;
    // Every item, depth first, one line each: indent, text, image.
    std::string PrintTree() const;
    struct Item {
        HTREEITEM handle;
        std::string text;
        int image;
        BrowserItem* record;
    };
    std::vector<Item> Items() const;
    const Item* FindItem(const std::string& text) const;
    // The picture's pixels (0xAARRGGBB) of an image-list index.
    std::vector<uint32_t> Picture(int index) const;

    TempFolder drive;
    HWND panel = nullptr;
};

// The module of the library's resources, registered once.
HINSTANCE DropkitTestModule();
