/*
 * Builds the windows and items the tree tests act on and records what the tree sends back. The
 * parent's window procedure copies notifications and mouse-activation questions into one
 * process-wide log, which tests read, clear and prime through ParentLog. The parent must exist
 * before the tree, and the tree before its items; the text helpers then read results back through
 * the tree's own messages.
 */
#include "tree_fixture.h"

namespace wltest {

TreeParentLog& ParentLog() {
    static TreeParentLog log;
    return log;
}

namespace {

LRESULT CALLBACK TreeParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NOTIFY) {
        const auto* nm = reinterpret_cast<const NMTREEVIEWA*>(lParam);
        // The fields are copied because the sender's structure need not outlive the send.
        // Answering 0 also lets a change that the parent could refuse go ahead.
        ParentLog().notes.push_back(TreeNote{nm->hdr.code, nm->action, nm->itemOld.hItem, nm->itemOld.lParam,
                                             nm->itemNew.hItem, nm->itemNew.lParam, nm->itemNew.state});
        return 0;
    }
    if (msg == WM_MOUSEACTIVATE) {
        ParentLog().activations.push_back(hwnd);
        if (ParentLog().activationAnswer) return ParentLog().activationAnswer;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

HWND MakeTreeParent(int width, int height) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = TreeParentProc;
        wc.lpszClassName = "TreeParent";
        RegisterClassA(&wc);
        registered = true;
    }
    return CreateWindowExA(0, "TreeParent", "Tree parent", WS_VISIBLE, 0, 0, width, height, nullptr, nullptr, nullptr,
                           nullptr);
}

HWND MakeTree(HWND parent, DWORD styles, int id, int width, int height) {
    return CreateWindowExA(0, WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE | WS_BORDER | styles, 10, 10, width, height,
                           parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

HTREEITEM AddItem(HWND tree, HTREEITEM parent, const char* text, LPARAM data, HTREEITEM after, int image,
                  int selectedImage) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.lParam = data;
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    return TreeView_InsertItem(tree, &insert);
}

std::string TextOf(HWND tree, HTREEITEM item, int room) {
    // The text ends at the first null, and eight spare '#' characters follow the room, so a
    // missing terminator shows up in the result instead of reading as a correct cut.
    std::string text(static_cast<size_t>(room) + 8, '#');
    TVITEMA it{};
    it.mask = TVIF_TEXT;
    it.hItem = item;
    it.pszText = text.data();
    it.cchTextMax = room;
    if (!TreeView_GetItem(tree, &it)) return "<none>";
    return text.c_str();
}

std::vector<std::string> ChildTexts(HWND tree, HTREEITEM parent) {
    std::vector<std::string> out;
    // TVI_ROOT is a marker and not an item, so the first root needs its own request.
    HTREEITEM h = parent == TVI_ROOT ? TreeView_GetRoot(tree) : TreeView_GetChild(tree, parent);
    for (; h; h = TreeView_GetNextSibling(tree, h)) out.push_back(TextOf(tree, h));
    return out;
}

}  // namespace wltest
