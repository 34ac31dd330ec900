// Lists of scene nodes kept by a scene drop: singly linked cells, newest
// first, each holding one node it does not own, and the walk of the node
// tree that fills them.
#pragma once

#include <functional>

#include "dropkit/drop_state.h"

// A new cell holding node at the front of *list.
void PushNodeCell(NodeCell** list, HostNode* node);
// Frees every cell of *list (not the nodes) and empties it.
void FreeNodeCells(NodeCell** list);
// Visits root and every node below it, each node before its children and
// the children in index order. The walk keeps its own stack, so a deep
// chain of linked nodes does not exhaust the thread's.
void WalkNodeTree(HostNode* root, const std::function<void(HostNode*)>& visit);
