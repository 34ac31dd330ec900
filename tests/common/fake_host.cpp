/*
 * Builds the fake scene and keeps its lists in step as a test or a plug-in changes them. Two
 * vectors of unique_ptr own the nodes and objects; the tree links and the selection hold plain
 * pointers, so a node must go through DeleteNode, which drops those links before freeing it.
 * Selection changes made by calls pass through Select, which sets the nodes' flags and the list
 * together. Rollup pages and command modes belong to the caller's side of the Interface and are
 * only tracked here.
 */
#include "tests/common/fake_host.h"

#include <algorithm>

#include "winlayer/dialog.h"
#include "winlayer/files.h"
#include "winlayer/window.h"

FakeInterface::FakeInterface(SceneTime t) : time(t) {
    root.isRoot = true;
    for (int id : {1, 2}) {
        views.emplace_back(id);
        views.back().perspective = TRUE;
        // The negative factor turns downward window y into upward world y: window (200, 50) gives
        // world (2, -0.5, 0).
        views.back().worldPerPixel = Point3(0.01f, -0.01f, 0.0f);
        views.back().worldWidth = 1.0f;
    }
}

FakeInterface::~FakeInterface() {
    // Nodes go before the utility forgets them, as at a scene reset.
    while (!nodes.empty()) DeleteNode(nodes.back().get());
    // DeletePanelPage has already taken its pages off this list, so those are not destroyed again.
    for (const Rollup& r : rollups) DestroyWindow(r.hwnd);
}

HWND FakeInterface::AddPanelPage(HINSTANCE hInst, const char* dlgTemplate, DLGPROC dlgProc, const char* title,
                                 LPARAM param, DWORD flags) {
    HWND page = CreateDialogParamA(hInst, dlgTemplate, nullptr, dlgProc, param);
    if (page) rollups.push_back({page, title ? title : "", flags});
    // Counts calls, so a dialog that could not be made still adds one here but no entry in
    // rollups.
    ++pagesAdded;
    return page;
}

void FakeInterface::DeletePanelPage(HWND hRollup) {
    auto it = std::find_if(rollups.begin(), rollups.end(), [&](const Rollup& r) { return r.hwnd == hRollup; });
    // The entry goes first, so code that runs while the window is destroyed no longer finds the
    // page by title.
    if (it != rollups.end()) rollups.erase(it);
    DestroyWindow(hRollup);
    ++pagesDeleted;
}

HWND FakeInterface::Page(const std::string& title) const {
    for (const Rollup& r : rollups)
        if (r.title == title) return r.hwnd;
    return nullptr;
}

FakeNode* FakeInterface::AddPoint(const std::string& name, Point3 at, FakeNode* parent) {
    objects.push_back(std::make_unique<FakePointObject>());
    nodes.push_back(std::make_unique<FakeNode>(name, objects.back().get()));
    FakeNode* n = nodes.back().get();
    // FakeNode answers tm as it stands, so the position is in world space even under a parent.
    n->tm.SetTranslation(at);
    n->parent = parent ? parent : &root;
    n->parent->children.push_back(n);
    return n;
}

FakeNode* FakeInterface::AddCamera(const std::string& name) {
    objects.push_back(std::make_unique<FakeCamera>());
    nodes.push_back(std::make_unique<FakeNode>(name, objects.back().get()));
    FakeNode* n = nodes.back().get();
    n->parent = &root;
    root.children.push_back(n);
    return n;
}

void FakeInterface::DeleteNode(FakeNode* node) {
    // Walks a copy, because each nested call erases its node from the real child list. The root
    // must not be passed: it has no parent to be removed from.
    for (FakeNode* c : std::vector<FakeNode*>(node->children)) DeleteNode(c);
    node->NotifyTargetDeleted();
    auto& siblings = node->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    selection.erase(std::remove(selection.begin(), selection.end(), node), selection.end());
    // Frees the node; its object stays in objects as long as the interface lives.
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(), [&](auto& p) { return p.get() == node; }), nodes.end());
}

void FakeInterface::Select(std::vector<FakeNode*> chosen) {
    for (auto& n : nodes) n->selected = 0;
    selection.clear();
    for (FakeNode* n : chosen) {
        n->selected = 1;
        selection.push_back(n);
    }
}

void FakeInterface::SelectNode(HostNode* node, int clearSel) {
    std::vector<FakeNode*> chosen;
    // Without clearSel the present selection is carried over and the new node goes last.
    if (!clearSel)
        for (HostNode* n : selection) chosen.push_back(static_cast<FakeNode*>(n));
    chosen.push_back(static_cast<FakeNode*>(node));
    Select(chosen);
}

void* FakeInterface::CreateInstance(SuperClassCode superID, Class_ID) {
    if (superID != SUPER_CAMERA) return nullptr;
    objects.push_back(std::make_unique<FakeCamera>());
    return objects.back().get();
}

HostNode* FakeInterface::CreateObjectNode(Object* obj) {
    // The node does not own obj; one from CreateInstance is already held in objects.
    nodes.push_back(std::make_unique<FakeNode>("Camera", obj));
    FakeNode* n = nodes.back().get();
    n->parent = &root;
    root.children.push_back(n);
    return n;
}

void FakeInterface::EnterCommandMode(CommandMode* m) {
    modes.push_back(m);
    m->EnterMode();
}

void FakeInterface::LeaveCommandMode() {
    if (modes.empty()) return;
    CommandMode* m = modes.back();
    // Popped before ExitMode, so the mode sees the one beneath it as current.
    modes.pop_back();
    m->ExitMode();
}

// Takes a mode out from any depth of the stack; one that is not there gets no ExitMode call.
void FakeInterface::RemoveCommandMode(CommandMode* m) {
    auto it = std::find(modes.begin(), modes.end(), m);
    if (it == modes.end()) return;
    modes.erase(it);
    m->ExitMode();
}

BOOL FakeInterface::FindImageFile(const char* name, CStr& path) {
    // Recorded before any check, so failed lookups are kept too, a null name as empty text.
    lookedUp.push_back(name ? name : "");
    if (!name || !*name || imageFolder.empty()) return FALSE;
    std::string candidate = imageFolder + "\\" + name;
    if (GetFileAttributesA(candidate.c_str()) == INVALID_FILE_ATTRIBUTES) return FALSE;
    path = candidate.c_str();
    return TRUE;
}
