// The scene: node tree, selection, time, changed flag, observers.
#include "zhost/core/scene.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "zhost/core/node_records.h"
#include "zhost/core/undo.h"

namespace zhost {

namespace {

void Walk(SceneNode* n, std::vector<SceneNode*>& out) {
    for (SceneNode* c : n->Children()) {
        out.push_back(c);
        Walk(c, out);
    }
}

SceneNode* FindBelow(SceneNode* n, const std::string& name) {
    for (SceneNode* c : n->Children()) {
        if (c->Name() == name) return c;
        if (SceneNode* found = FindBelow(c, name)) return found;
    }
    return nullptr;
}

// n and every node below it.
std::vector<SceneNode*> Subtree(SceneNode* n) {
    std::vector<SceneNode*> out{n};
    Walk(n, out);
    return out;
}

}  // namespace

Scene::Scene() : root(new SceneNode) {
    root->isRoot = true;
    root->name = "Scene Root";
    root->scene = this;
}

Scene::~Scene() {
    selection.clear();
    // Leaves first, so every node's dependents hear of it while its parent
    // still stands.
    std::vector<SceneNode*> nodes = AllNodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) (*it)->NotifyTargetDeleted();
    root->NotifyTargetDeleted();
    delete root;
}

SceneNode* Scene::SelectedNode(int i) const {
    if (i < 0 || i >= int(selection.size())) return nullptr;
    return selection[size_t(i)];
}

std::vector<SceneNode*> Scene::AllNodes() {
    std::vector<SceneNode*> out;
    Walk(root, out);
    return out;
}

int Scene::NodeCount() { return int(AllNodes().size()); }

SceneNode* Scene::FindNode(const std::string& name) {
    // The name index tells at once when no node carries the name.
    if (!names.count(name)) return nullptr;
    return FindBelow(root, name);
}

std::string Scene::UniqueName(const std::string& base) {
    int& from = lowestFree[base];
    for (int i = std::max(from, 1);; ++i) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%03d", i);
        std::string candidate = base + digits;
        if (!names.count(candidate)) {
            from = i;
            return candidate;
        }
    }
}

void Scene::AddName(const std::string& name) { ++names[name]; }

void Scene::RemoveName(const std::string& name) {
    auto it = names.find(name);
    if (it == names.end()) return;
    if (--it->second > 0) return;
    names.erase(it);
    // "Box007" freed: numbering for "Box" may start at 7 again.
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    if (name.size() - digits < 3 || name.size() - digits > 9) return;
    auto base = lowestFree.find(name.substr(0, digits));
    if (base != lowestFree.end()) base->second = std::min(base->second, std::atoi(name.c_str() + digits));
}

void Scene::NameChanged(const std::string& before, const std::string& after) {
    RemoveName(before);
    AddName(after);
}

SceneNode* Scene::CreateNode(Object* obj, SceneNode* parent, const char* name) {
    auto* node = new SceneNode;
    if (obj) node->MakeRefByID(ALL_TIME, 0, obj);
    if (name && *name) {
        node->name = name;
    } else {
        CStr base("Object");
        if (obj) obj->MakeUniqueNodeName(base);
        node->name = UniqueName(base.str());
    }
    Attach(node, parent, -1);
    if (theHold.Holding()) theHold.Put(new CreateNodeRestore(this, node));
    return node;
}

bool Scene::DeleteNode(SceneNode* node) {
    if (!node || node == root || node->scene != this) return false;
    DeleteNodeRestore* record = theHold.Holding() ? new DeleteNodeRestore(this, node) : nullptr;
    // A deletion outside a step cannot be undone, and earlier steps may
    // refer to the node: they go before it does.
    if (!record) TheUndo().ClearHistory();
    // Dependents hear of the deletion before the host files its own record,
    // so the records they put come first in the step: redo replays them
    // while the node still stands, and undo brings the node back before
    // they restore what depends on it.
    node->NotifyTargetDeleted();
    if (record) theHold.Put(record);
    RemoveNode(node);
    if (record)
        record->TookNode();
    else
        delete node;
    return true;
}

void Scene::RemoveNode(SceneNode* node) {
    SceneNode* parent = node->parent;
    int at = node->IndexInParent();
    // Children stay where they are in the world, under the parent.
    std::vector<SceneNode*> kids = node->children;
    SceneTime t = time;
    for (size_t k = 0; k < kids.size(); ++k) {
        SceneNode* c = kids[k];
        Matrix3 world = c->GetNodeTransform(t);
        MoveNode(c, parent, at + 1 + int(k));
        c->SetLocalTM(parent->isRoot ? world : world * Inverse(parent->GetNodeTransform(t)));
    }
    Detach(node);
}

void Scene::Link(SceneNode* node, SceneNode* parent, int index) {
    if (!parent) parent = root;
    auto& kids = parent->children;
    if (index < 0 || index > int(kids.size())) index = int(kids.size());
    kids.insert(kids.begin() + index, node);
    node->parent = parent;
}

void Scene::Unlink(SceneNode* node) {
    if (SceneNode* p = node->parent) {
        // Searched from the end, where a merge and most deletions take
        // children out, so that taking many out stays linear.
        auto& kids = p->children;
        auto it = std::find(kids.rbegin(), kids.rend(), node);
        if (it != kids.rend()) kids.erase(std::next(it).base());
    }
    node->parent = nullptr;
}

void Scene::Attach(SceneNode* node, SceneNode* parent, int index) {
    Link(node, parent, index);
    std::vector<SceneNode*> subtree = Subtree(node);
    for (SceneNode* n : subtree) {
        n->scene = this;
        AddName(n->name);
    }
    saveRequired = true;
    for (SceneNode* n : subtree) Broadcast([n](SceneObserver& o) { o.NodeAdded(n); });
}

void Scene::Detach(SceneNode* node) {
    std::vector<SceneNode*> subtree = Subtree(node);
    Broadcast([node](SceneObserver& o) { o.NodeRemoved(node); });
    bool selChanged = false;
    for (SceneNode* n : subtree) {
        auto it = std::find(selection.begin(), selection.end(), n);
        if (it != selection.end()) {
            selection.erase(it);
            selChanged = true;
        }
        n->selected = 0;
    }
    Unlink(node);
    for (SceneNode* n : subtree) {
        n->scene = nullptr;
        RemoveName(n->name);
    }
    saveRequired = true;
    if (selChanged) Broadcast([](SceneObserver& o) { o.SelectionChanged(); });
    for (SceneNode* n : subtree) n->NotifyTargetDeleted();
}

void Scene::MoveNode(SceneNode* node, SceneNode* parent, int index) {
    Unlink(node);
    Link(node, parent, index);
    node->Changed(NOTICE_CHANGED);
}

void Scene::Select(SceneNode* node, bool clearFirst) {
    std::vector<SceneNode*> next = clearFirst ? std::vector<SceneNode*>{} : selection;
    if (node && node->scene == this && std::find(next.begin(), next.end(), node) == next.end()) next.push_back(node);
    if (next == selection) return;
    if (theHold.Holding()) theHold.Put(new SelectionRestore(this, selection, next));
    SetSelection(next);
}

void Scene::Deselect(SceneNode* node) {
    std::vector<SceneNode*> next = selection;
    next.erase(std::remove(next.begin(), next.end(), node), next.end());
    if (next == selection) return;
    if (theHold.Holding()) theHold.Put(new SelectionRestore(this, selection, next));
    SetSelection(next);
}

void Scene::ClearSelection() {
    if (selection.empty()) return;
    if (theHold.Holding()) theHold.Put(new SelectionRestore(this, selection, {}));
    SetSelection({});
}

void Scene::SetSelection(const std::vector<SceneNode*>& nodes) {
    for (SceneNode* n : selection) n->selected = 0;
    selection.clear();
    for (SceneNode* n : nodes) {
        if (n->scene != this || n->selected) continue;
        n->selected = 1;
        selection.push_back(n);
    }
    Broadcast([](SceneObserver& o) { o.SelectionChanged(); });
}

void Scene::SetTime(SceneTime t) {
    if (t == time) return;
    time = t;
    Broadcast([](SceneObserver& o) { o.TimeChanged(); });
}

void Scene::AddObserver(SceneObserver* o) {
    if (o && std::find(observers.begin(), observers.end(), o) == observers.end()) observers.push_back(o);
}

void Scene::RemoveObserver(SceneObserver* o) {
    observers.erase(std::remove(observers.begin(), observers.end(), o), observers.end());
}

void Scene::Broadcast(const std::function<void(SceneObserver&)>& call) {
    std::vector<SceneObserver*> told = observers;
    for (SceneObserver* o : told) call(*o);
}

namespace {
std::unique_ptr<Scene>& CurrentScene() {
    static std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    return scene;
}
}  // namespace

Scene& TheScene() { return *CurrentScene(); }

void ReplaceScene(std::unique_ptr<Scene> s) {
    std::unique_ptr<Scene>& current = CurrentScene();
    // Open edits end while their objects exist; then the undo history, which
    // may hold nodes, and the scene go.
    current->Broadcast([](SceneObserver& o) { o.SceneEnding(); });
    TheUndo().Clear();
    std::vector<SceneObserver*> observers = current->observers;
    std::unique_ptr<Scene> old = std::move(current);
    current = std::move(s);
    old.reset();
    for (SceneObserver* o : observers) current->AddObserver(o);
    current->Broadcast([](SceneObserver& o) { o.SceneReplaced(); });
}

}  // namespace zhost
