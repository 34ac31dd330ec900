/*
 * Translates the page's menu and panel commands into single script lines, and describes the scene,
 * panels and views to the page as JSON. Command and FromListing check a request against what
 * exists at that moment and answer a line or a notice; running the line is left to the caller.
 * RefusedLine looks over typed lines before they are queued. The path and name of the current
 * scene are kept between calls, so a later Save knows its file and State can report the name.
 */
#include "zhost/serve/workspace.h"

#include <openssl/evp.h>
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "host/hosttypes.h"
#include "host/mouse.h"
#include "winlayer/automation.h"
#include "winlayer/resources.h"
#include "zhost/core/scene.h"
#include "zhost/core/undo.h"
#include "zhost/script/script_command.h"
#include "zhost/script/script_lexer.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

namespace {

using nlohmann::json;

// A path goes in quotes even when plain, as the page's lines always wrote it.
std::string Quoted(const std::string& path) {
    std::string word = QuoteScriptWord(path);
    return word.front() == '"' ? word : "\"" + word + "\"";
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The creation panel's "<category>/<class>" entries, split at the last
// slash (a category may hold one, a class name not).
std::vector<std::pair<std::string, std::string>> CreateClasses() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& entry : TheHostInterface().Creation().Classes()) {
        // Splitting at the last slash turns "a/b/Box" into category "a/b" and class "Box"; an
        // entry without a slash gets an empty category.
        size_t slash = entry.rfind('/');
        if (slash == std::string::npos)
            out.emplace_back("", entry);
        else
            out.emplace_back(entry.substr(0, slash), entry.substr(slash + 1));
    }
    return out;
}

std::vector<std::string> CameraNames() {
    std::vector<std::string> names;
    // A node may have no object, so the pointer is tested before its class is asked for.
    for (SceneNode* n : TheScene().AllNodes())
        if (Object* o = n->GetNodeObject(); o && o->SuperClassID() == SUPER_CAMERA) names.push_back(n->Name());
    return names;
}

// What the person is asked to do in the current command mode.
std::string Prompt() {
    HostInterface& host = TheHostInterface();
    CommandMode* mode = host.GetCommandMode();
    // Having no command mode counts as select mode, here and in ModeName, so the prompt and the
    // buttons agree.
    switch (mode ? mode->Class() : MODE_SELECT) {
        case MODE_CREATE: {
            std::string picked = host.Creation().PickedName();
            return "Click in a view to create " + (picked.empty() ? std::string("the object") : "a " + picked) +
                   ", or type its place in the Keyboard Entry rollup";
        }
        case MODE_PICK:
            return "Click in a view to pick (Escape ends picking)";
        case MODE_MOVE:
            return "Drag in a view to move the selection";
        case MODE_VIEW:
            return "Drag in a view to change it";
        default:
            return "Click a node in a view to select it";
    }
}

// Which of the page's Select and Move buttons is down: neither while a
// creation or a plug-in's mode is current.
const char* ModeName() {
    CommandMode* mode = TheHostInterface().GetCommandMode();
    int kind = mode ? mode->Class() : MODE_SELECT;
    return kind == MODE_MOVE ? "move" : kind == MODE_SELECT ? "select" : "other";
}

const char* PanelName(PanelKind kind) {
    switch (kind) {
        case PanelKind::Create:
            return "create";
        case PanelKind::Modify:
            return "modify";
        case PanelKind::Utility:
            return "utilities";
        default:
            return "none";
    }
}

// Placeholders of a command's usage that stand for a file or a folder.
bool TakesPath(const ScriptCommandInfo& info) {
    const std::string& usage = info.usage;
    for (size_t open = usage.find('<'); open != std::string::npos; open = usage.find('<', open + 1)) {
        size_t close = usage.find('>', open);
        if (close == std::string::npos) break;
        std::string word = usage.substr(open + 1, close - open - 1);
        bool treePath = word == "path" && info.name.compare(0, 5, "tree-") == 0;
        for (const char* kind : {"file", "folder", "path", "output", "copy"})
            if (word.find(kind) != std::string::npos && !treePath) return true;
    }
    return false;
}

// A plug-in's cursor as the page shows it: its PNG as a data address, with
// its hot spot at the picture's middle (the resource says no other).
void AddCursorPicture(json& state) {
    std::string png = CursorPicture(GetCursor());
    // A PNG begins with an 8-byte signature and then its header chunk, which puts the width at
    // offset 16 and the height at 20. With fewer than 24 bytes, reading the height would run past
    // the end.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return;
    // Base64 makes four characters of every three bytes, the last group filled up, and
    // EVP_EncodeBlock writes a closing zero besides. For 100 bytes that is 4 * 34 + 1 = 137; the
    // resize to the returned 136 cuts the zero off.
    std::string text(4 * ((png.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                            reinterpret_cast<const unsigned char*>(png.data()), int(png.size()));
    text.resize(size_t(n > 0 ? n : 0));
    // Reads four bytes with the highest first, as PNG stores numbers. The cast to unsigned char
    // keeps bytes from 0x80 up from turning negative where char is signed.
    auto word = [&](size_t at) {
        return (unsigned(static_cast<unsigned char>(png[at])) << 24) |
               (unsigned(static_cast<unsigned char>(png[at + 1])) << 16) |
               (unsigned(static_cast<unsigned char>(png[at + 2])) << 8) |
               unsigned(static_cast<unsigned char>(png[at + 3]));
    };
    // The header chunk's width and height follow the signature.
    unsigned width = std::min(word(16), 128u), height = std::min(word(20), 128u);
    state["cursorImage"] = "data:image/png;base64," + text;
    state["cursorHotX"] = width / 2;
    state["cursorHotY"] = height / 2;
}

}  // namespace

// An empty answer means the line may be queued; other text is the reason shown to the page. Blank
// lines, comments and unknown commands pass, since the interpreter deals with those itself.
std::string Workspace::RefusedLine(const std::string& line) {
    std::vector<std::string> words;
    std::string why;
    if (!SplitScriptLine(line, words, why)) return why;
    // A quoted empty first word does no harm here: index 0 of an empty string reads as a zero
    // character, which is not '#'.
    if (words.empty() || words[0][0] == '#') return "";
    // The command an expectation wraps is the one that runs.
    size_t at = 0;
    // The index of the command to judge: 0 for a plain line, 2 in "expect A command", and 3 for
    // expect-near, which has one more word before the command. A line too short to reach it
    // passes.
    if (words[0] == "expect" || words[0] == "expect-error" || words[0] == "expect-match")
        at = 2;
    else if (words[0] == "expect-near")
        at = 3;
    if (at >= words.size()) return "";
    // A variable's value is not known here and could change which command or file the line names,
    // so one in any word is enough to refuse the line.
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i].find("${") != std::string::npos) return "the page's command line takes no ${...} variables";
    const ScriptCommandInfo* info = FindScriptCommand(words[at]);
    if (!info) return "";  // the interpreter says it is unknown
    // These commands are named outright as well, so that refusing them does not depend on how
    // their usage text is worded.
    if (TakesPath(*info) || words[at] == "include" || words[at] == "for-each" || words[at] == "load-plugins" ||
        words[at] == "load-plugin" || words[at] == "current-folder" || words[at] == "host-folder")
        return "\"" + words[at] +
               "\" reads or writes a file by name: on the page, use the File menu, which offers the files listed";
    return "";
}

WorkspaceAction Workspace::FromListing(const PageEvent& e, bool merge) {
    if (e.file < 0 || size_t(e.file) >= files.size()) return {"", "choose a scene in the file list first"};
    const PageFile& f = files[size_t(e.file)];
    if (!f.scene) return {"", f.name + " is not a scene file"};
    if (merge) return {"merge " + Quoted(f.path) + " select", ""};
    // Opening makes this file the scene's own, so a later Save goes to it; merging has returned by
    // now and leaves the current scene file as it was.
    scenePath = f.path;
    sceneName = f.name;
    return {"open " + Quoted(f.path), ""};
}

// Answers a pair: the script line to run and a notice for the page. Both stay empty when there is
// nothing to do, as for a tab already shown. Class, utility and camera names are looked up in the
// current lists first, so a name that is gone gives a notice and not a failing line.
WorkspaceAction Workspace::Command(const PageEvent& e) {
    HostInterface& host = TheHostInterface();
    const std::string& c = e.command;
    if (c == "new") {
        scenePath.clear();
        sceneName.clear();
        return {"reset", ""};
    }
    if (c == "open" || c == "merge") return FromListing(e, c == "merge");
    // A scene with a known file is saved without asking for a name. Without one, Save goes on to
    // the branch below, where a name sent along is treated like Save As.
    if (c == "save" && !scenePath.empty()) return {"save " + Quoted(scenePath), ""};
    if (c == "save" || c == "save-as") {
        if (c == "save" && e.text.empty()) return {"", "the scene has no file yet: use Save As and give it a name"};
        if (!IsSceneFileName(e.text))
            return {"", "the name \"" + e.text +
                            "\" is refused: a scene is saved under a plain name ending in .ztx (letters, digits, "
                            "-, _ and .), such as scene.ztx"};
        if (saveFolder.empty()) return {"", "this session has no folder to save into"};
        // Named from the working folder, which is the session's current
        // folder, as the listing names its files.
        scenePath = e.text;
        sceneName = e.text;
        return {"save " + Quoted(scenePath), ""};
    }
    if (c == "undo" || c == "redo") {
        auto labels = c == "undo" ? TheUndo().UndoLabels() : TheUndo().RedoLabels();
        if (labels.empty()) return {"", "nothing to " + c};
        return {c, ""};
    }
    if (c == "delete") {
        // The selected nodes are written out by name, so a replay deletes the same ones whatever
        // is selected then. A line still equal to the bare word means the selection was empty.
        std::string line = "delete";
        for (SceneNode* n : TheScene().Selection()) line += " " + QuoteScriptWord(n->Name());
        if (line == "delete") return {"", "nothing is selected"};
        return {line, ""};
    }
    if (c == "tab") {
        // Modify is opened outright, but Create and Utilities are reached by leaving the panel
        // shown: "create" from Modify gives modify-close, "utilities" from Create gives
        // create-leave. A known tab with no step from the current panel gives no line and no
        // notice.
        PanelKind now = host.CurrentPanel();
        if (e.text == "modify") return {"modify-open", ""};
        if (e.text == "create" && now == PanelKind::Modify) return {"modify-close", ""};
        if (e.text == "create" && now == PanelKind::Utility) return {"utility-close", ""};
        if (e.text == "utilities" && now == PanelKind::Modify) return {"modify-close", ""};
        if (e.text == "utilities" && now == PanelKind::Create) return {"create-leave", ""};
        if (e.text == "create" || e.text == "utilities") return {"", ""};
        return {"", "no tab \"" + e.text + "\""};
    }
    if (c == "create") {
        // Compared by class name alone; the category serves only to group the list on the page.
        for (const auto& [category, name] : CreateClasses())
            if (name == e.text) return {"create-pick " + QuoteScriptWord(name), ""};
        return {"", "no class \"" + e.text + "\" to create"};
    }
    if (c == "utility") {
        if (!Contains(host.Utilities().Classes(), e.text)) return {"", "no utility \"" + e.text + "\""};
        return {"utility-open " + QuoteScriptWord(e.text), ""};
    }
    if (c == "camera") {
        // The index has to be tested before At is called with it. The line then names the view by
        // its name, as the script commands expect.
        if (e.view < 0 || e.view >= host.Viewports().Count()) return {"", "no such view"};
        if (!Contains(CameraNames(), e.text)) return {"", "no camera \"" + e.text + "\" in the scene"};
        return {"viewport-view " + QuoteScriptWord(host.Viewports().At(e.view).Name()) + " camera " +
                    QuoteScriptWord(e.text),
                ""};
    }
    if (c == "mode") {
        if (e.text == "move") return {"move-mode on", ""};
        if (e.text == "select") return {"move-mode off", ""};
        return {"", "no mode \"" + e.text + "\""};
    }
    if (c == "orbit" || c == "pan") {
        if (e.view < 0 || e.view >= host.Viewports().Count()) return {"", "no such view"};
        Viewport& v = host.Viewports().At(e.view);
        if (v.GetViewCamera()) return {"", "the view looks through a camera; move the camera instead"};
        // A drag that went nowhere gives no line, so it leaves nothing in the recorded script.
        if (e.x == 0 && e.y == 0) return {"", ""};
        std::string view = QuoteScriptWord(v.Name());
        if (c == "pan") return {"viewport-pan " + view + " " + std::to_string(e.x) + " " + std::to_string(e.y), ""};
        // Half a degree a pixel; dragging up raises the eye.
        char turn[64];
        // Half-degree steps need just one decimal: a drag of x = 3, y = -10 is written as " -1.5
        // -5.0".
        std::snprintf(turn, sizeof turn, " %.1f %.1f", -0.5 * e.x, 0.5 * e.y);
        return {"viewport-orbit " + view + turn, ""};
    }
    return {"", "the command \"" + c + "\" is not offered here"};
}

json Workspace::State() const {
    HostInterface& host = TheHostInterface();
    // Groups the classes by category in order of first appearance: "A/x", "B/y", "A/z" give A with
    // x and z, then B with y. The search through the array keeps that order, where a sorted map
    // would lose it.
    json categories = json::array();
    for (const auto& [category, name] : CreateClasses()) {
        // Named again for the lambda: clang cannot capture a structured binding.
        auto it = std::find_if(categories.begin(), categories.end(),
                               [&wanted = category](const json& c) { return c["name"] == wanted; });
        if (it == categories.end())
            it = categories.insert(categories.end(), json::object({{"name", category}, {"classes", json::array()}}));
        (*it)["classes"].push_back(name);
    }
    auto undo = TheUndo().UndoLabels();
    auto redo = TheUndo().RedoLabels();
    json views = json::array();
    for (int i = 0; i < host.Viewports().Count(); ++i) {
        Viewport& v = host.Viewports().At(i);
        // A view that looks through no camera reports an empty camera name.
        HostNode* camera = v.GetViewCamera();
        views.push_back({{"title", v.Name()}, {"camera", camera ? std::string(camera->GetName()) : ""}});
    }
    json state = {
        {"create", categories},
        {"picked", host.Creation().PickedName()},
        {"utilities", host.Utilities().Classes()},
        {"utility", host.Utilities().IsOpen() ? host.Utilities().OpenName() : ""},
        {"panelTab", PanelName(host.CurrentPanel())},
        {"undo", undo.empty() ? "" : undo.front()},
        {"redo", redo.empty() ? "" : redo.front()},
        {"cameras", CameraNames()},
        {"views", views},
        {"prompt", Prompt()},
        {"mode", ModeName()},
        {"cursor", CursorName(GetCursor())},
        {"scene", sceneName},
    };
    // Adds cursorImage and the hot spot only when the current cursor has a PNG picture, so whoever
    // reads the state must allow for their absence.
    AddCursorPicture(state);
    return state;
}

}  // namespace zhost
