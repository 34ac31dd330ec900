/*
 * Keeps scene nodes in singly linked cells and walks a node tree depth first, handing each node to
 * a callback.
 */
#include "dropkit/drop_node_list.h"

#include <vector>

void PushNodeCell(NodeCell** list, HostNode* node) { *list = new NodeCell{node, *list}; }

void FreeNodeCells(NodeCell** list) {
    while (NodeCell* cell = *list) {
        *list = cell->next;
        delete cell;
    }
}

void WalkNodeTree(HostNode* root, const std::function<void(HostNode*)>& visit) {
    if (!root) return;
    std::vector<HostNode*> pending{root};
    while (!pending.empty()) {
        HostNode* node = pending.back();
        pending.pop_back();
        // The children are read after this call, so visit must not delete node.
        visit(node);
        // Pushed from the last child, so the first child is visited next.
        for (int i = node->ChildCount() - 1; i >= 0; --i)
            if (HostNode* child = node->GetChildNode(i)) pending.push_back(child);
    }
}
