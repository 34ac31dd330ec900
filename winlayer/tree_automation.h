// Driving and inspecting tree-view controls from tests and scripts, as a
// person would: a click on an item's button expands or collapses it, a
// click on its text selects it, a press and a move drags it. Items are
// named by the path of their texts from a root item, separated by "/"
// ("examples/chessboard/left07.jpg"); among siblings of the same text the
// first counts. An item inside a collapsed item cannot be clicked (expand
// its parents first); one scrolled out of view is scrolled into view first.
#pragma once

#include "winlayer/automation.h"
#include "winlayer/tree_view.h"

#include <string>
#include <vector>

// The item at a path, or null with a message naming the first text that
// was not found.
HTREEITEM FindTreeItem(HWND tree, const std::string& path, std::string* error);
// The path of texts of an item.
std::string TreeItemPath(HWND tree, HTREEITEM item);

// Every item, depth first in display order, one line each:
//   <two blanks per level><mark> <text> image=<image>,<selected image>[ selected]
// where the mark is "+" for a collapsed item with children, "-" for an
// expanded one and "." for an item without children.
std::vector<std::string> DescribeTreeItems(HWND tree);

WinStatus ExpandTreeItem(HWND tree, const std::string& path, bool expand);
WinStatus SelectTreeItem(HWND tree, const std::string& path);
// Presses the mouse on the item and moves it with the button held, so the
// tree tells its parent TVN_BEGINDRAG; the button is left pressed (the drop
// happens elsewhere).
WinStatus DragTreeItem(HWND tree, const std::string& path);
