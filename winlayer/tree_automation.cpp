// The automation API over tree-view controls.
#include "winlayer/tree_automation.h"

#include "winlayer/mouse_input.h"
#include "winlayer/window.h"

namespace {

// Reads an item's text and, when fields is given, its images, state and child flag in the same
// request. If the item is gone the request fails and the result is an empty text with zeroed
// fields. Text past 1023 characters is cut off. The copied pszText points into this call's buffer,
// so callers may use the numeric fields but not that pointer.
std::string ItemText(HWND tree, HTREEITEM item, TVITEMA* fields = nullptr) {
    char text[1024] = "";
    TVITEMA it{};
    it.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN | TVIF_PARAM;
    it.hItem = item;
    it.pszText = text;
    it.cchTextMax = sizeof text;
    TreeView_GetItem(tree, &it);
    if (fields) *fields = it;
    return text;
}

bool IsTree(HWND hwnd) {
    char name[64] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return std::string(name) == WC_TREEVIEW;
}

// Walks one sibling list and recurses into the children, collapsed or not, so the listing does not
// depend on what is expanded. An item at depth 2 is indented by four blanks.
void Describe(HWND tree, HTREEITEM first, int depth, HTREEITEM selected, std::vector<std::string>& out) {
    for (HTREEITEM h = first; h; h = TreeView_GetNextSibling(tree, h)) {
        TVITEMA it;
        std::string text = ItemText(tree, h, &it);
        HTREEITEM child = TreeView_GetChild(tree, h);
        // An item that merely declares children (cChildren set, no child inserted) gets "+" or "-"
        // too, since the control reports it as having some.
        const char* mark = !child && !it.cChildren ? "." : (it.state & TVIS_EXPANDED) ? "-" : "+";
        out.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + mark + " " + text +
                      " image=" + std::to_string(it.iImage) + "," + std::to_string(it.iSelectedImage) +
                      (h == selected ? " selected" : ""));
        if (child) Describe(tree, child, depth + 1, selected, out);
    }
}

// The item of a path, usable by a click: a tree that takes input, the item
// shown (its parents expanded) and scrolled into view. Fills the item's row.
WinStatus Reach(HWND tree, const std::string& path, HTREEITEM* item, RECT* row) {
    WinStatus s = IsWindow(tree) ? WinStatus::Ok() : WinStatus::Error("no such window");
    if (!s.ok) return s;
    if (!IsTree(tree)) return WinStatus::Error("control " + std::to_string(GetDlgCtrlID(tree)) + " is not a tree view");
    if (!IsWindowEnabled(tree)) return WinStatus::Error("the tree view is disabled");
    if (!IsWindowVisible(tree)) return WinStatus::Error("the tree view is hidden");
    std::string error;
    *item = FindTreeItem(tree, path, &error);
    if (!*item) return WinStatus::Error(error);
    // Name the outermost collapsed item: the one to expand first.
    HTREEITEM collapsed = nullptr;
    // The walk goes from the item towards the root and later hits overwrite earlier ones. With "a"
    // and "a/b" both collapsed, asking for "a/b/c" reports "a".
    for (HTREEITEM up = TreeView_GetParent(tree, *item); up; up = TreeView_GetParent(tree, up)) {
        TVITEMA it;
        ItemText(tree, up, &it);
        if (!(it.state & TVIS_EXPANDED)) collapsed = up;
    }
    if (collapsed)
        return WinStatus::Error("\"" + path + "\" is inside the collapsed item \"" + TreeItemPath(tree, collapsed) +
                                "\"");
    // TVM_ENSUREVISIBLE expands the parents itself, so this must come after the check for
    // collapsed parents, or that error could not be reported.
    TreeView_EnsureVisible(tree, *item);
    if (!TreeView_GetItemRect(tree, *item, row, TRUE)) return WinStatus::Error("\"" + path + "\" is not shown");
    return WinStatus::Ok();
}

}  // namespace

// Resolves one part of the path per level. For "a/b" it finds "a" among the roots, then sets start
// to 2 and looks for "b" among the children of "a". The first match at a level is final, with no
// return to a later sibling of the same text. A text that itself contains "/" cannot be reached.
HTREEITEM FindTreeItem(HWND tree, const std::string& path, std::string* error) {
    HTREEITEM level = TreeView_GetRoot(tree), found = nullptr;
    size_t start = 0;
    while (true) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        found = nullptr;
        for (HTREEITEM h = level; h; h = TreeView_GetNextSibling(tree, h))
            if (ItemText(tree, h) == part) {
                found = h;
                break;
            }
        if (!found) {
            if (error)
                *error = "no item \"" + part + "\"" +
                         (start ? " under \"" + path.substr(0, start - 1) + "\"" : std::string(" at the root"));
            return nullptr;
        }
        if (end == std::string::npos) return found;
        level = TreeView_GetChild(tree, found);
        start = end + 1;
    }
}

// Builds the path from the item upwards by putting each parent's text in front. A null item gives
// an empty path.
std::string TreeItemPath(HWND tree, HTREEITEM item) {
    std::string path;
    for (HTREEITEM h = item; h; h = TreeView_GetParent(tree, h))
        path = ItemText(tree, h) + (path.empty() ? "" : "/" + path);
    return path;
}

std::vector<std::string> DescribeTreeItems(HWND tree) {
    std::vector<std::string> out;
    if (IsTree(tree)) Describe(tree, TreeView_GetRoot(tree), 0, TreeView_GetSelection(tree), out);
    return out;
}

WinStatus ExpandTreeItem(HWND tree, const std::string& path, bool expand) {
    HTREEITEM item;
    RECT row;
    WinStatus s = Reach(tree, path, &item, &row);
    if (!s.ok) return s;
    TVITEMA it;
    ItemText(tree, item, &it);
    if (!TreeView_GetChild(tree, item) && !it.cChildren)
        return WinStatus::Error("\"" + path + "\" has no items to " + (expand ? "expand" : "collapse"));
    // Clicking would toggle the item, so one already in the wanted state is left alone.
    if (((it.state & TVIS_EXPANDED) != 0) == expand) return WinStatus::Ok();
    int y = (row.top + row.bottom) / 2;
    // The button, where there is one; else a double click on the text.
    for (int x = 0; x < row.left; ++x) {
        TVHITTESTINFO hit{{x, y}, 0, nullptr};
        if (TreeView_HitTest(tree, &hit) == item && hit.flags == TVHT_ONITEMBUTTON) {
            if (PressMouseButton(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)))
                SendMessageA(tree, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
            return WinStatus::Ok();
        }
    }
    // Three pixels into the text, so the click lands on the label and not on its edge.
    LPARAM at = MAKELPARAM(row.left + 3, y);
    if (PressMouseButton(tree, WM_LBUTTONDOWN, MK_LBUTTON, at)) {
        SendMessageA(tree, WM_LBUTTONUP, 0, at);
        if (PressMouseButton(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, at)) SendMessageA(tree, WM_LBUTTONUP, 0, at);
    }
    return WinStatus::Ok();
}

WinStatus SelectTreeItem(HWND tree, const std::string& path) {
    HTREEITEM item;
    RECT row;
    WinStatus s = Reach(tree, path, &item, &row);
    if (!s.ok) return s;
    LPARAM at = MAKELPARAM(row.left + 3, (row.top + row.bottom) / 2);
    if (PressMouseButton(tree, WM_LBUTTONDOWN, MK_LBUTTON, at)) SendMessageA(tree, WM_LBUTTONUP, 0, at);
    // A click need not end in a selection, so the control is asked again before success is
    // reported.
    if (TreeView_GetSelection(tree) != item) return WinStatus::Error("\"" + path + "\" did not become selected");
    return WinStatus::Ok();
}

WinStatus DragTreeItem(HWND tree, const std::string& path) {
    HTREEITEM item;
    RECT row;
    WinStatus s = Reach(tree, path, &item, &row);
    if (!s.ok) return s;
    int x = row.left + 3, y = (row.top + row.bottom) / 2;
    if (!PressMouseButton(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y))) return WinStatus::Ok();
    // Eight pixels each way is past the 4-pixel distance at which the control begins a drag.
    SendMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 8, y + 8));
    return WinStatus::Ok();
}
