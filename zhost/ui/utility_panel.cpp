/*
 * Keeps at most one utility plug-in running, found by name among the registry's SUPER_UTILITY
 * entries. Open ends the running one before it creates the next.
 */
#include "zhost/ui/utility_panel.h"

#include "zhost/core/class_registry.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

std::vector<std::string> UtilityPanel::Classes() const {
    std::vector<std::string> names;
    for (const ClassEntry& e : TheClassRegistry().Entries())
        if (e.superClass == SUPER_UTILITY && e.desc->IsListed()) names.push_back(e.desc->ClassName());
    return names;
}

Status UtilityPanel::Open(const std::string& className) {
    PluginClass* desc = nullptr;
    // Unlisted classes can be opened too, and the last of several equal names wins. An unknown
    // name returns before Close, so the running utility stays.
    for (const ClassEntry& e : TheClassRegistry().Entries())
        if (e.superClass == SUPER_UTILITY && className == e.desc->ClassName()) desc = e.desc;
    if (!desc) return Status::Error("no utility class named \"" + className + "\"");
    host.ShowPanel(PanelKind::Utility);
    Close();
    auto* util = static_cast<UtilityPlugin*>(desc->Create(FALSE));
    if (!util) return Status::Error("the utility \"" + className + "\" made no object");
    open = util;
    openName = className;
    util->StartEditing(&host, this);
    return Status::Ok();
}

void UtilityPanel::Close() {
    UtilityPlugin* util = open;
    if (!util) return;
    // Cleared before FinishEditing, so a nested Close returns at once and selection changes no
    // longer reach the departing utility.
    open = nullptr;
    openName.clear();
    util->FinishEditing(&host, this);
    util->DeleteThis();
}

void UtilityPanel::SelectionChanged() {
    if (open) open->SelectedNodesChanged(&host, this);
}

void UtilityPanel::CloseUtility() { PostMessageA(host.Panel().Window(), WM_PANEL_CLOSE_UTILITY, 0, 0); }

}  // namespace zhost
