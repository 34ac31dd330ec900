/*
 * Puts the global host, browser and drop state into a known condition around each test and feeds
 * mouse events straight to the drop tool's procedure. SetUp clears that state, gives the tool its
 * host and cursors, and fixes the viewport's size and view. A test then writes its files, makes
 * records for them, marks one as current through BeginDrag and sends events that act on the shared
 * state. TearDown ends a drop still under way before it clears the globals and frees the records.
 */
#include "drop_fixture.h"

#include "browser_fixture.h"
#include "dropkit/browser_state.h"
#include "dropkit/drop_node_list.h"
#include "dropkit/drop_state.h"
#include "dropkit/dropdesk.h"
#include "resources/dropkit_ids.h"
#include "winlayer/automation.h"
#include "zhost/core/scene_file.h"
#include "zhost/core/undo.h"

namespace {

// Resets the bookkeeping without ending a drop: it takes no node out of the scene and closes no
// hold. TearDown therefore calls it after AbandonDrop, which still needs this state.
void ForgetDrop() {
    BrowserState& b = TheBrowser();
    b.currentItem = nullptr;
    TheDropState().dragPending = 0;
    TheDropState().dragActive = 0;
    DropState& s = TheDropState();
    FreeNodeCells(&s.mergedNodes);
    FreeNodeCells(&TheDropState().preexistingNodes);
    s.holdBegun = false;
    s.lastDropPosition = Point3(0.0f, 0.0f, 0.0f);
    TheDropState().droppedMaterial = nullptr;
}

}  // namespace

void DropFixture::SetUp() {
    DropkitTestModule();
    SetDriveFolder('C', drive.LinuxPath());
    zhost::ResetScene();
    zhost::TheUndo().Clear();
    ResetMessageBoxes();
    host.SetRefusesNewAction(false);
    ForgetDrop();

    tool.hostInterface = &host;
    tool.noDropCursor = LoadCursor(DropkitInstance(), MAKEINTRESOURCE(IDC_NO_DROP_CURSOR));
    tool.applyMaterialCursor = LoadCursor(DropkitInstance(), MAKEINTRESOURCE(IDC_APPLY_MATERIAL_CURSOR));
    tool.arrowCursor = LoadCursor(nullptr, IDC_ARROW);
    // Tests read the tool's decision off the cursor, so a resource cursor equal to the arrow would
    // make those checks meaningless.
    ASSERT_NE(tool.noDropCursor, tool.arrowCursor);
    ASSERT_NE(tool.applyMaterialCursor, tool.arrowCursor);

    zhost::Viewport& vp = host.Viewports().Active();
    vp.SetSize(640, 480);
    // The first three rows leave the axes unturned and the last, the translation, carries 100
    // units along z. The angle 0.7853982 is pi/4 radians, or 45 degrees.
    Matrix3 down;
    down.SetRow(0, Point3(1, 0, 0));
    down.SetRow(1, Point3(0, 1, 0));
    down.SetRow(2, Point3(0, 0, 1));
    down.SetRow(3, Point3(0, 0, 100));
    vp.SetPerspective(down, 0.7853982f);
    view = vp.GetHWnd();
    width = vp.Width();
    height = vp.Height();
    ASSERT_NE(nullptr, view);
}

void DropFixture::TearDown() {
    // A test that left a drop under way leaves no hold open behind it.
    tool.AbandonDrop();
    while (theHold.Holding()) theHold.Cancel();
    host.Modes().Set(&host.Select());
    host.SetRefusesNewAction(false);
    ForgetDrop();
    FreeBrowserItems(&items);
    zhost::ResetScene();
    zhost::TheUndo().Clear();
    ResetMessageBoxes();
    ResetPathMap();
}

// Builds in a local scene, so the global scene that the drop merges into stays untouched. If
// encoding fails, the assertion returns before a file is written.
void DropFixture::WriteScene(const std::string& name, const std::function<void(zhost::Scene&)>& build) {
    zhost::Scene scene;
    build(scene);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(zhost::EncodeScene(scene, bytes).ok());
    drive.Write(name, std::string(bytes.begin(), bytes.end()));
}

// For "drops/crate.ztx" the path becomes C:\drops\crate.ztx and the leaf crate.ztx. A name without
// a slash is its own leaf, since npos + 1 wraps to 0.
BrowserItem* DropFixture::Item(const std::string& name, int kind) {
    std::string path = "C:\\" + name;
    for (char& c : path)
        if (c == '/') c = '\\';
    std::string leaf = name.substr(name.find_last_of('/') + 1);
    return PushBrowserItem(&items, path.c_str(), leaf.c_str(), kind);
}

void DropFixture::BeginDrag(BrowserItem* item) {
    BrowserState& b = TheBrowser();
    TheDropState().dragPending = 1;
    b.currentItem = item;
}

int DropFixture::Send(int msg, int x, int y, int point) {
    return tool.proc(view, msg, point, MOUSE_WITH_LEFT, IPoint2(x, y));
}

Point3 DropFixture::WorldAt(int x, int y) { return host.Viewports().Active().MapScreenToWorld(float(x), float(y)); }

std::vector<std::string> DropFixture::NodeNames() {
    std::vector<std::string> names;
    for (zhost::SceneNode* n : zhost::TheScene().AllNodes()) names.push_back(n->GetName());
    return names;
}

std::vector<std::string> DropFixture::SelectedNames() {
    std::vector<std::string> names;
    for (zhost::SceneNode* n : zhost::TheScene().Selection()) names.push_back(n->GetName());
    return names;
}

// A null list gives an empty vector.
std::vector<std::string> CellNames(const NodeCell* list) {
    std::vector<std::string> names;
    for (; list; list = list->next) names.push_back(list->node->GetName());
    return names;
}
