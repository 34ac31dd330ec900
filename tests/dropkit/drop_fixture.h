// The drop command mode over the real host: drive C: is a scratch folder
// holding the dropped files, the host's active viewport looks straight down
// at the construction plane (its centre over the world origin, 640 x 480
// pixels), and the tool's mouse procedure is called as the viewport calls
// it. Each test starts with an empty scene, no undo history, no boxes shown
// and no drop under way.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dropkit/browser_item.h"
#include "dropkit/drop_state.h"
#include "dropkit/drop_tool.h"
#include "dropkit/dropdesk.h"
#include "temp_folder.h"
#include "zhost/core/scene.h"
#include "zhost/ui/host_interface.h"

class DropFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a scene file of the nodes that build makes in a scene of its
    // own, at name below the drive (with / between folders).
    void WriteScene(const std::string& name, const std::function<void(zhost::Scene&)>& build);
    void WriteFile(const std::string& name, const std::string& bytes) { drive.Write(name, bytes); }
    // A record of the tree for the file at C:\<name with backslashes>.
    BrowserItem* Item(const std::string& name, int kind);
    // The tree's begin-drag: item current and the drag pending.
    void BeginDrag(BrowserItem* item);

    // Calls the mouse procedure as the active viewport does.
    int Send(int msg, int x, int y, int point = 0);
    int Press(int x, int y) { return Send(MOUSE_CLICK, x, y, 0); }
    int Move(int x, int y) { return Send(MOUSE_DRAG, x, y, 1); }
    int Release(int x, int y) { return Send(MOUSE_CLICK, x, y, 1); }
    int Abort() { return Send(MOUSE_CANCEL, 0, 0, 1); }

    // The world point under a window position of the view.
    Point3 WorldAt(int x, int y);
    // The nodes of the scene, depth first, and their names.
    std::vector<std::string> NodeNames();
    std::vector<std::string> SelectedNames();

    zhost::HostInterface& host = zhost::TheHostInterface();
    DropTool& tool = TheDropTool();
    HWND view = nullptr;
    int width = 0, height = 0;
    TempFolder drive;
    BrowserItem* items = nullptr;
};

// Names of the nodes of a cell list, front first.
std::vector<std::string> CellNames(const NodeCell* list);
