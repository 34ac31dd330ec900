// The list of built-in classes that the class table starts with.
#include "winlayer/detail/builtin_classes.h"

#include "winlayer/combo_box.h"
#include "winlayer/tree_view.h"
#include "winlayer/window.h"

namespace winlayer {

const BuiltInClass* BuiltInClasses() {
    // clang-format off
    static const BuiltInClass classes[] = {
        {WC_BUTTON, ButtonProc, DrawButton},
        {WC_STATIC, StaticProc, DrawStatic},
        {WC_EDIT, EditProc, DrawEdit},
        {WC_LISTBOX, ListBoxProc, DrawListBox},
        {WC_TREEVIEW, TreeViewProc, DrawTreeView},
        {WC_COMBOBOX, ComboBoxProc, DrawComboBox},
        {WC_DIALOG, DialogWindowProc, nullptr},
        {nullptr, nullptr, nullptr},
    };
    // clang-format on
    return classes;
}

}  // namespace winlayer
