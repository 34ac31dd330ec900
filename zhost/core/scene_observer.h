// SceneObserver: what the host's user interface hears of scene changes, so
// that panels and viewports follow them. Every call has an empty default.
#pragma once

namespace zhost {

class SceneNode;

class SceneObserver {
public:
    virtual ~SceneObserver() = default;
    virtual void NodeAdded(SceneNode* node) { (void)node; }
    // Called before the node leaves the tree.
    virtual void NodeRemoved(SceneNode* node) { (void)node; }
    // Transform, name, object, freeze, material or display invalidation.
    virtual void NodeChanged(SceneNode* node) { (void)node; }
    virtual void SelectionChanged() {}
    virtual void TimeChanged() {}
    // A reset or open is about to replace the scene: heard while the old
    // scene and its objects still exist, so that every open edit of them
    // ends first.
    virtual void SceneEnding() {}
    // A reset, open or merge replaced or extended the scene.
    virtual void SceneReplaced() {}
};

}  // namespace zhost
