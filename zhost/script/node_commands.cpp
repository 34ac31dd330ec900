// Script commands on nodes: create, select, delete, rename, move, freeze,
// set parameters, and print a node, the tree and the selection.
#include <cmath>

#include "host/hold.h"
#include "zhost/core/chunk_reader.h"
#include "zhost/core/chunk_writer.h"
#include "zhost/core/class_registry.h"
#include "zhost/core/object_params.h"
#include "zhost/core/text_format.h"
#include "zhost/script/command_helpers.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

namespace {

// Lets a script build and change the scene's nodes and print what they hold. Handlers that change
// something resolve and check their arguments first, then do the work in a lambda given to
// AsUndoStep, so a wrong name or number is refused before a step is begun. Transforms are read and
// written at the scene's current time. The printing handlers only read the scene and send lines to
// the context. The table at the end ties these handlers to their command words during static
// initialisation, before main runs a script.
constexpr const char* CREATE_USAGE = "create <class> <name> [<x> <y> <z>]";

bool Create(ScriptContext& ctx, const ScriptArgs& args) {
    // The count is either two or five, so a range check won't do: three or four arguments would
    // mean an incomplete position.
    if (args.size() != 2 && args.size() != 5) return ctx.Fail(std::string("usage: ") + CREATE_USAGE);
    PluginClass* desc = ClassArg(ctx, args[0]);
    if (!desc) return false;
    Point3 pos;
    if (args.size() == 5 && !PointArgs(ctx, args, 2, pos)) return false;
    // This must come before the object is made, because the cast below is unchecked and is valid
    // only for classes that make scene objects.
    if (!MakesNodeObjects(desc->SuperClassID()))
        return ctx.Fail(std::string("class \"") + desc->ClassName() + "\" does not make scene objects");
    auto* obj = static_cast<Object*>(desc->Create(FALSE));
    // The object is made ahead of the undo step, so a class that returns nothing leaves no step
    // behind.
    if (!obj) return ctx.Fail(std::string("class \"") + desc->ClassName() + "\" made no object");
    return AsUndoStep("Create", [&] {
        SceneNode* n = TheScene().CreateNode(obj, nullptr, args[1].c_str());
        n->SetNodeTransform(TheScene().Time(), TransMatrix(pos));
        return true;
    });
}

bool Select(ScriptContext& ctx, const ScriptArgs& args) {
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "add"))
        return ctx.Fail("usage: select <node> [add]");
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    return AsUndoStep("Select", [&] {
        // The second argument asks for the old selection to be replaced, which is the case when
        // "add" wasn't given.
        TheScene().Select(n, args.size() == 1);
        return true;
    });
}

bool Deselect(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 1, "deselect [<node>]")) return false;
    SceneNode* n = args.empty() ? nullptr : NodeArg(ctx, args[0]);
    // A null node means "deselect everything" below, so a name that wasn't found has to stop here.
    // Otherwise a misspelt name would clear the whole selection.
    if (!args.empty() && !n) return false;
    return AsUndoStep("Select", [&] {
        if (n)
            TheScene().Deselect(n);
        else
            TheScene().ClearSelection();
        return true;
    });
}

bool Delete(ScriptContext& ctx, const ScriptArgs& args) {
    if (args.empty()) return ctx.Fail("usage: delete <node> [<node>...]");
    // All names are resolved before the first deletion, so one unknown name fails the command with
    // the scene untouched.
    std::vector<SceneNode*> nodes;
    for (const std::string& a : args) {
        SceneNode* n = NodeArg(ctx, a);
        if (!n) return false;
        nodes.push_back(n);
    }
    return AsUndoStep("Delete", [&] {
        for (SceneNode* n : nodes) TheScene().DeleteNode(n);
        return true;
    });
}

// As a plug-in deletes a node, through the host interface, in an undo step
// of its own: a deletion outside a step would leave earlier steps pointing
// at a node that is gone.
bool DeleteNode(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 1, "delete-node <node>")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    return AsUndoStep("Delete", [&] {
        TheHostInterface().DeleteNode(n, TRUE);
        return true;
    });
}

bool Rename(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 2, 2, "rename <node> <new name>")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    if (args[1].empty()) return ctx.Fail("a node name cannot be empty");
    return AsUndoStep("Rename", [&] {
        n->SetName(args[1].c_str());
        return true;
    });
}

// move: by an offset in world space; place: to a world position.
bool MoveOrPlace(ScriptContext& ctx, const ScriptArgs& args, bool absolute) {
    // The flag picks the usage text here and the arithmetic below; the two commands share the
    // rest.
    if (!ArgCount(ctx, args, 4, 4, absolute ? "place <node> <x> <y> <z>" : "move <node> <dx> <dy> <dz>")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    Point3 p;
    if (!n || !PointArgs(ctx, args, 1, p)) return false;
    return AsUndoStep("Move", [&] {
        // Only the translation is replaced, so the node keeps its rotation and scale. For a node
        // at (1, 2, 3), "move" with 10 0 0 gives (11, 2, 3), while "place" with the same numbers
        // gives (10, 0, 0).
        SceneTime t = TheScene().Time();
        Matrix3 tm = n->GetNodeTransform(t);
        tm.SetTranslation(absolute ? p : tm.GetTranslation() + p);
        n->SetNodeTransform(t, tm);
        return true;
    });
}

bool Rotate(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 3, "rotate <node> x|y|z <degrees>")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    float deg;
    if (!n || !ParseFloat(ctx, args[2], deg)) return false;
    // The matrix functions take radians: 90 degrees becomes about 1.5708.
    float a = deg * PI / 180.0f;
    Matrix3 r;
    if (args[1] == "x")
        r = RotateXMatrix(a);
    else if (args[1] == "y")
        r = RotateYMatrix(a);
    else if (args[1] == "z")
        r = RotateZMatrix(a);
    else
        return ctx.Fail("the axis is x, y or z");
    return AsUndoStep("Rotate", [&] {
        SceneTime t = TheScene().Time();
        Matrix3 tm = n->GetNodeTransform(t);
        // The position is set aside and the translation cleared before the turn, then put back.
        // Without that the turn would be about the world origin: a node at (10, 0, 0) turned 90
        // degrees about z would end up on the y axis instead of staying where it is.
        Point3 at = tm.GetTranslation();
        tm.NoTrans();
        tm = tm * r;  // about the node's own position, in world axes
        tm.SetTranslation(at);
        n->SetNodeTransform(t, tm);
        return true;
    });
}

bool Transform(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 13, 13, "transform <node> <12 numbers: rows 0..3>")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    Matrix3 tm;
    // Argument 0 is the node, so row r starts at argument 1 + 3r: the rows begin at 1, 4, 7 and
    // 10, and the last number is argument 12. The matrix is complete before the undo step starts,
    // so a bad number in the last row changes nothing.
    for (int row = 0; row < 4; ++row) {
        Point3 p;
        if (!PointArgs(ctx, args, size_t(1 + row * 3), p)) return false;
        tm.SetRow(row, p);
    }
    return AsUndoStep("Transform", [&] {
        n->SetNodeTransform(TheScene().Time(), tm);
        return true;
    });
}

bool Freeze(ScriptContext& ctx, const ScriptArgs& args) {
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "off"))
        return ctx.Fail("usage: freeze <node> [off]");
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    // The second argument can only be "off" by now, so the count alone decides both the step's
    // name and the new state.
    return AsUndoStep(args.size() == 2 ? "Unfreeze" : "Freeze", [&] {
        n->Freeze(args.size() == 1);
        return true;
    });
}

bool SetParam(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 3, "set <node> <parameter> <value>")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    // The cast answers null both for a node without an object and for an object that doesn't offer
    // ObjectParams, so the two cases share one failure.
    auto* params = dynamic_cast<ObjectParams*>(n->GetNodeObject());
    if (!params) return ctx.Fail("the object of \"" + args[0] + "\" has no parameters the host can set");
    // The lambda passes on SetParam's own answer instead of true, so a refused name or value comes
    // back as false and is reported with both texts.
    bool ok = AsUndoStep("Parameter Change", [&] { return params->SetParam(TheScene().Time(), args[1], args[2]); });
    return ok || ctx.Fail("cannot set " + args[1] + " to \"" + args[2] + "\"");
}

// The object is used unchecked; PrintNode and PrintTree test for null before calling.
std::string ClassNameOf(Animatable* a) {
    CStr s;
    a->GetClassName(s);
    return s.str();
}

// A plug-in object's parameters, as the chunks it saves: id and bytes in hex.
void PrintSavedChunks(ScriptContext& ctx, Object* obj) {
    // The object saves itself into memory and the same bytes are read back, which shows its state
    // without knowing anything about its class.
    ChunkWriter w;
    // Save may return with chunks still open. The loop that follows closes them, so the reader is
    // given finished chunks.
    obj->Save(&w);
    while (w.OpenDepth()) w.FinishChunk();
    ChunkReader r(w.Bytes().data(), w.Bytes().size());
    // Only one level is entered. A chunk nested inside another isn't listed separately; it appears
    // among its parent's bytes.
    while (r.EnterChunk() == CHUNK_OK) {
        std::vector<uint8_t> b(r.CurrentChunkLength());
        r.Read(b.data(), uint32_t(b.size()), nullptr);
        char head[32];
        std::snprintf(head, sizeof head, "chunk 0x%04X:", r.CurrentChunkId());
        std::string line = head;
        // At most 64 bytes are shown: a chunk of 70 prints 64 pairs and then " ...", and one of
        // exactly 64 prints without the dots. An empty chunk prints just its id.
        for (size_t i = 0; i < b.size() && i < 64; ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02x", b[i]);
            line += hex;
        }
        if (b.size() > 64) line += " ...";
        ctx.Print(line);
        // Each chunk entered has to be left again before the next EnterChunk can reach the one
        // after it.
        r.LeaveChunk();
    }
}

bool PrintNode(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 2, "print <node> [<field>]")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    SceneTime t = TheScene().Time();
    Matrix3 tm = n->GetNodeTransform(t);
    Object* obj = n->GetNodeObject();
    // The list serves both forms of the command, and its order is the order of printing. A node
    // may have no object, so the three fields taken from it fall back to "(none)".
    std::vector<std::pair<std::string, std::string>> fields = {
        {"name", n->Name()},
        {"class", obj ? ClassNameOf(obj) : "(none)"},
        {"superclass", obj ? FormatHex(obj->SuperClassID()) : "(none)"},
        {"classid", obj ? FormatClassID(obj->ClassID()) : "(none)"},
        {"parent", n->Parent() ? n->Parent()->Name() : "(none)"},
        {"selected", n->Selected() ? "yes" : "no"},
        {"frozen", n->IsFrozen() ? "yes" : "no"},
        {"position", FormatPoint(tm.GetTranslation())},
        {"transform", FormatMatrix(tm)},
        {"appdata", std::to_string(n->AppDataChunks().size())},
    };
    // A null object gives null here too, so a node without an object simply adds no parameters.
    auto* params = dynamic_cast<ObjectParams*>(obj);
    if (params) {
        for (auto& p : params->Params(t)) fields.push_back(p);
    }
    if (args.size() == 2) {
        // The first match wins, and the node's own fields come first, so a parameter named
        // "position" would be hidden by the node's position in this form, though the full listing
        // shows both.
        for (auto& [name, value] : fields) {
            if (name == args[1]) {
                ctx.Print(value);
                return true;
            }
        }
        return ctx.Fail("node \"" + n->Name() + "\" has no field \"" + args[1] + "\"");
    }
    for (auto& [name, value] : fields) ctx.Print(name + ": " + value);
    // Saved chunks stand in for parameters the host can't read by name. They appear only in the
    // full listing and can't be asked for as a field.
    if (obj && !params) PrintSavedChunks(ctx, obj);
    return true;
}

void PrintTree(ScriptContext& ctx, SceneNode* n, int depth) {
    // Two spaces a level: a grandchild of a top-level node is at depth 2 and starts after four
    // spaces.
    std::string line(size_t(depth * 2), ' ');
    line += n->Name();
    if (Object* obj = n->GetNodeObject()) line += " (" + ClassNameOf(obj) + ")";
    if (n->Selected()) line += " selected";
    if (n->IsFrozen()) line += " frozen";
    ctx.Print(line);
    // Children follow their parent's line directly, each with its own subtree, so the indentation
    // alone shows who belongs to whom.
    for (SceneNode* c : n->Children()) PrintTree(ctx, c, depth + 1);
}

bool Tree(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "tree")) return false;
    // The root itself isn't printed; its children are the top level, at depth 0.
    for (SceneNode* c : TheScene().Root()->Children()) PrintTree(ctx, c, 0);
    return true;
}

bool Selection(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "selection")) return false;
    // An empty selection prints nothing and still succeeds.
    for (SceneNode* n : TheScene().Selection()) ctx.Print(n->Name());
    return true;
}

bool NodeCount(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 0, 0, "node-count")) return false;
    ctx.Print(std::to_string(TheScene().NodeCount()));
    return true;
}

// The constant exists for its initialiser, which does the registering. "move" and "place" have
// small lambdas because they share one handler that takes an extra flag.
const bool registered = [] {
    std::vector<ScriptCommandInfo> commands = {
        {"create", CREATE_USAGE, "creates an object of a class in a new node, one undo step", Create},
        {"select", "select <node> [add]", "selects a node, replacing the selection unless add", Select},
        {"deselect", "deselect [<node>]", "takes a node, or every node, out of the selection", Deselect},
        {"delete", "delete <node> [<node>...]", "deletes nodes as one undo step", Delete},
        {"delete-node", "delete-node <node>",
         "deletes a node through the host interface, as a plug-in does, as one undo step", DeleteNode},
        {"rename", "rename <node> <new name>", "renames a node", Rename},
        {"move", "move <node> <dx> <dy> <dz>", "moves a node by an offset in world space",
         [](ScriptContext& c, const ScriptArgs& a) { return MoveOrPlace(c, a, false); }},
        {"place", "place <node> <x> <y> <z>", "moves a node to a world position",
         [](ScriptContext& c, const ScriptArgs& a) { return MoveOrPlace(c, a, true); }},
        {"rotate", "rotate <node> x|y|z <degrees>", "turns a node about a world axis through its position", Rotate},
        {"transform", "transform <node> <12 numbers>", "sets a node's world transform, rows 0..3", Transform},
        {"freeze", "freeze <node> [off]", "freezes or unfreezes a node", Freeze},
        {"set", "set <node> <parameter> <value>", "sets a parameter of a host object (fov in degrees)", SetParam},
        {"print", "print <node> [<field>]", "prints a node, or one field of it", PrintNode},
        {"tree", "tree", "prints the scene tree", Tree},
        {"selection", "selection", "prints the selected nodes in selection order", Selection},
        {"node-count", "node-count", "prints the number of nodes", NodeCount},
    };
    // The entries can be moved from, since the list is discarded when the lambda ends.
    for (ScriptCommandInfo& c : commands) RegisterScriptCommand(std::move(c));
    return true;
}();

}  // namespace

}  // namespace zhost
