// The help listing's topics. A command added to the host belongs in one of
// them (a test checks that none is left over), on the page that describes it.
#include "zhost/script/help_topics.h"

#include <algorithm>
#include <set>

#include "zhost/script/script_command.h"

namespace zhost {

// Builds the text of the help listing by joining a fixed table of topics with the commands
// registered in the program. The table sets the order of the topics, and HelpListing looks up each
// name in it. A name that is not registered drops out of the listing, while a registered command
// the table lacks is gathered under a closing heading, so neither mismatch stops the help from
// working. Callers get a reference to the one shared table and must not expect to change it.
const std::vector<HelpTopic>& HelpTopics() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // the table is ready even for a caller that runs during static initialisation.
    static const std::vector<HelpTopic> topics = {
        {"The script language",
         "script-language.md",
         {"let", "for-each", "end", "include", "expect", "expect-near", "expect-match", "expect-error", "keep-going"}},
        {"Commands of the core",
         "zhost.md",
         {"changed",     "classes",      "create", "delete", "delete-node", "deselect", "echo",   "freeze",    "help",
          "load-plugin", "load-plugins", "merge",  "move",   "node-count",  "open",     "place",  "plugins",   "print",
          "redo",        "redo-labels",  "rename", "reset",  "rotate",      "save",     "select", "selection", "set",
          "time",        "transform",    "tree",   "undo",   "undo-labels", "version"}},
        {"Host services to plug-ins",
         "zhost.md",
         {"bitmap-load", "bitmap-resize", "current-folder", "file-bytes", "file-copy", "file-exists", "file-print",
          "file-size", "file-write", "folder-list", "folder-make", "host-folder", "image-folders", "network-folder",
          "panel-activations", "wait-threads"}},
        {"Materials and textures",
         "zhost-materials.md",
         {"material-new", "material-print", "material-share", "texture-set"}},
        {"The panels",
         "script-ui-commands.md",
         {"create-at", "create-current", "create-leave", "create-list", "create-pick", "modify-close", "modify-current",
          "modify-open", "panel-scroll", "rollups", "utility-close", "utility-current", "utility-list",
          "utility-open"}},
        {"Custom controls on rollup pages",
         "script-ui-commands.md",
         {"button-press", "button-state", "spinner-cancel", "spinner-drag", "spinner-release", "spinner-type",
          "spinner-value"}},
        {"Command modes", "script-ui-commands.md", {"mode", "modes", "move-mode"}},
        {"Viewports",
         "script-ui-commands.md",
         {"hit-test", "pick", "project", "redraw-count", "render", "screen-to-world", "viewport-active",
          "viewport-background", "viewport-grid", "viewport-orbit", "viewport-pan", "viewport-size", "viewport-view",
          "world-width"}},
        {"Snapping", "script-ui-commands.md", {"snap", "snap-point"}},
        {"The mouse",
         "script-ui-commands.md",
         {"click", "drag", "mouse-abort", "mouse-down", "mouse-move", "mouse-up", "refuse-actions", "right-click",
          "tree-drop", "wheel"}},
        {"Windows and controls",
         "script-window-commands.md",
         {"button-click", "check-set", "combo-print", "combo-select", "control-print", "cursor-print", "edit-type",
          "file-pick", "list-dblclick", "list-print", "list-select", "window-close", "window-find", "window-list",
          "window-png", "window-print", "window-tree"}},
        {"Message boxes",
         "script-window-commands.md",
         {"msgbox-answer", "msgbox-clear", "msgbox-expect", "msgbox-list"}},
        {"Tree views",
         "script-window-commands.md",
         {"display-depth", "imagelist-png", "tree-collapse", "tree-drag", "tree-expand", "tree-print", "tree-select"}},
    };
    return topics;
}

std::vector<std::string> HelpListing() {
    // For instance, image-folders gives "  image-folders  -- prints the folders plug-ins announced
    // as holding images, in order".
    auto line = [](const ScriptCommandInfo& c) { return "  " + c.usage + "  -- " + c.summary; };
    std::vector<std::string> out;
    // Holds the names that were printed under a topic; the last pass uses it to find what is left
    // over.
    std::set<std::string> listed;
    for (const HelpTopic& topic : HelpTopics()) {
        // A copy, since the table is const and sorting works in place. The order is by character:
        // "expect" comes before "expect-error", and that before "expect-match".
        std::vector<std::string> names = topic.commands;
        std::sort(names.begin(), names.end());
        std::vector<std::string> lines;
        for (const std::string& name : names) {
            // The lookup answers null for a name that is not registered, which is then neither
            // printed nor marked as listed.
            if (const ScriptCommandInfo* c = FindScriptCommand(name)) {
                lines.push_back(line(*c));
                listed.insert(name);
            }
        }
        // A topic without a registered command leaves no trace, neither a heading nor a blank
        // line.
        if (lines.empty()) continue;
        // The blank line separates topics, so the first one printed gets none.
        if (!out.empty()) out.push_back("");
        out.push_back(std::string(topic.title) + " (docs/" + topic.page + "):");
        out.insert(out.end(), lines.begin(), lines.end());
    }
    std::vector<std::string> others;
    // These keep the order in which AllScriptCommands gives them; they are not sorted here.
    for (const ScriptCommandInfo* c : AllScriptCommands())
        if (!listed.count(c->name)) others.push_back(line(*c));
    if (!others.empty()) {
        out.push_back("");
        out.push_back("Other commands:");
        out.insert(out.end(), others.begin(), others.end());
    }
    return out;
}

}  // namespace zhost
