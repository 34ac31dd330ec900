// Script commands on materials: give a node a textured material, print a
// node's material with its textures and their 13 coordinate values, and set
// one value of the texture a node shows.
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "zhost/core/standard_material.h"
#include "zhost/core/texture_coordinates.h"
#include "zhost/script/command_helpers.h"

namespace zhost {

namespace {

// Gives scripts four commands that build, share, print and change the material a node carries.
// Each handler checks its argument count and finds its node before doing anything else. The
// commands that change the scene then make the change inside AsUndoStep, so bad input is refused
// before a step is begun. Coordinate values travel as raw 32-bit patterns: ParseValue turns text
// into bits and FormatValue turns bits back into text, with FindCoordinateValue telling both
// whether a number is a float or an integer. Texture fields and texture-set work on the material's
// displayedTexture, which need not sit in a named slot.
const char* const SLOT_NAMES[STANDARD_TEXTURE_SLOTS] = {"ambient", "diffuse", "specular", "opacity"};

// A value as scripts read it: floats with enough digits to read back bit
// for bit (a NaN as nan or -nan, so print the bits for its payload), or the
// raw bits in hex.
std::string FormatValue(int number, uint32_t bits, bool hex) {
    // The value number must be one that FindCoordinateValue knows, because its answer is used
    // unchecked unless hex is asked for. Callers pass 1 to COORDINATE_VALUE_COUNT, or a number
    // that CoordinateValueNumber gave.
    char text[32];
    if (hex) {
        std::snprintf(text, sizeof text, "0x%08X", bits);
    } else if (FindCoordinateValue(number)->isFloat) {
        // Nine significant digits are enough to tell any two 32-bit floats apart. The float
        // nearest 0.1 prints as 0.100000001, and reading that text back gives the same bits.
        std::snprintf(text, sizeof text, "%.9g", double(std::bit_cast<float>(bits)));
    } else {
        // The pattern is read as signed, so 0xFFFFFFFF prints as -1, the same text that
        // texture-set accepts for it.
        std::snprintf(text, sizeof text, "%d", int(bits));
    }
    return text;
}

// Prints one line and answers true, for a field that was found.
bool Printed(ScriptContext& ctx, const std::string& text) {
    ctx.Print(text);
    return true;
}

// Answers "other" when a texture is displayed but DisplayedSlot finds no slot for it.
// MaterialPrint compares against that word to decide whether an extra block is needed.
std::string DisplayedName(Material* m) {
    if (!m->displayedTexture) return "none";
    int slot = DisplayedSlot(m);
    return slot < 0 ? "other" : SLOT_NAMES[slot];
}

bool IsTextureField(const std::string& field) {
    // CoordinateValueNumber answers 0 for a name it doesn't know, so valid numbers start at 1.
    return field == "texture" || field == "map" || field == "active" || CoordinateValueNumber(field) != 0;
}

// One texture's lines, or its one field (IsTextureField).
bool PrintTexture(ScriptContext& ctx, Texmap* t, const std::string& field, bool hex) {
    // The cast gives null for a texture that isn't a bitmap. Such a texture, like a bitmap without
    // a map name, prints an empty map rather than failing.
    auto* bitmap = dynamic_cast<BitmapTex*>(t);
    const char* map = bitmap && bitmap->GetMapName() ? bitmap->GetMapName() : "";
    CoordinateGenerator* g = t->GetCoordinateGenerator();
    if (field.empty()) {
        ctx.Print("texture " + t->GetName().str());
        ctx.Print(std::string("map ") + map);
        ctx.Print("active " + std::to_string(t->ActiveCount()));
        // A full listing of a texture without coordinates ends here and still succeeds. Asking for
        // one coordinate value of the same texture fails further down.
        if (!g) return true;
        for (int v = 1; v <= COORDINATE_VALUE_COUNT; ++v)
            ctx.Print(std::string(FindCoordinateValue(v)->name) + " " + FormatValue(v, CoordinateValueBits(g, v), hex));
        return true;
    }
    if (field == "texture") return Printed(ctx, t->GetName().str());
    if (field == "map") return Printed(ctx, map);
    if (field == "active") return Printed(ctx, std::to_string(t->ActiveCount()));
    // This can't be 0 here: MaterialPrint lets a field through only after IsTextureField has
    // accepted it, and the three other names have returned above.
    int v = CoordinateValueNumber(field);
    if (!g) return ctx.Fail("the texture \"" + t->GetName().str() + "\" has no coordinates");
    return Printed(ctx, FormatValue(v, CoordinateValueBits(g, v), hex));
}

// Shared by the argument count check, the failure for a surplus word and the registration, so the
// three can't drift apart.
constexpr const char* PRINT_USAGE = "material-print <node> [<field>] [hex]";

bool MaterialPrint(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 3, PRINT_USAGE)) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    std::string field;
    bool hex = false;
    // The word hex may stand before or after the field: "hex u-tiling" and "u-tiling hex" mean the
    // same. A second word that isn't hex is a usage failure, which the count check alone would
    // miss.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "hex")
            hex = true;
        else if (field.empty())
            field = args[i];
        else
            return ctx.Fail(std::string("usage: ") + PRINT_USAGE);
    }
    Material* m = n->GetMaterial();
    // Having no material is a normal answer to the plain command, so a script can expect the text
    // "no material". With a field named there is no value to print, and the command fails.
    if (!m) {
        if (!field.empty()) return ctx.Fail("node \"" + n->Name() + "\" has no material");
        ctx.Print("no material");
        return true;
    }
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%X", unsigned(m->flags));
    std::string displayed = DisplayedName(m);
    if (field.empty()) {
        ctx.Print("material " + m->GetName().str());
        ctx.Print(std::string("flags ") + flags);
        ctx.Print("displayed " + displayed);
        // Both bounds are needed: SLOT_NAMES has only STANDARD_TEXTURE_SLOTS entries, and a
        // material may offer fewer slots than that. Empty slots are skipped without a line.
        for (int i = 0; i < STANDARD_TEXTURE_SLOTS && i < m->TextureSlotCount(); ++i) {
            Texmap* t = m->GetTexture(i);
            if (!t) continue;
            ctx.Print(std::string("slot ") + SLOT_NAMES[i]);
            PrintTexture(ctx, t, "", hex);
        }
        // The loop above doesn't reach a displayed texture outside the named slots, so it gets its
        // own block here.
        if (displayed == "other") {
            ctx.Print("slot other");
            PrintTexture(ctx, m->displayedTexture, "", hex);
        }
        return true;
    }
    if (field == "material") return Printed(ctx, m->GetName().str());
    if (field == "flags") return Printed(ctx, flags);
    if (field == "displayed") return Printed(ctx, displayed);
    // The name is checked before the displayed texture, so a misspelt field is reported as such
    // even when the material shows no texture.
    if (!IsTextureField(field))
        return ctx.Fail("\"" + field +
                        "\" is not a field (material, flags, displayed, texture, map, active, or a coordinate value "
                        "such as u-tiling)");
    // The other fields are the displayed texture's.
    if (!m->displayedTexture) return ctx.Fail("the material of node \"" + n->Name() + "\" shows no texture");
    return PrintTexture(ctx, m->displayedTexture, field, hex);
}

// A value's text: a whole number for the integer values (decimal or 0x),
// any float for the others (nan, inf and -0 included), or "bits <hex>" for
// the raw pattern of either.
bool ParseValue(ScriptContext& ctx, int number, const ScriptArgs& args, uint32_t& bits) {
    const std::string& text = args.back();
    // The strto functions set errno on failure but don't clear it on success, so a value left by
    // an earlier call would look like a range error.
    errno = 0;
    char* end = nullptr;
    // The caller has ensured three or four arguments. Four means the word bits comes before the
    // number, and the number is last in both forms.
    if (args.size() == 4) {
        if (args[2] != "bits") return ctx.Fail("usage: texture-set <node> <value> [bits] <number>");
        // Base 16 takes the digits with or without 0x: 3F800000 and 0x3F800000 both give the
        // pattern of 1.0. For empty text end stays null, so the emptiness test must come before
        // *end is read.
        unsigned long long v = text.empty() ? 0 : std::strtoull(text.c_str(), &end, 16);
        if (text.empty() || errno || *end || v > 0xFFFFFFFFull || text[0] == '-')
            return ctx.Fail("\"" + text + "\" is not a 32-bit pattern in hex");
        bits = uint32_t(v);
        return true;
    }
    if (FindCoordinateValue(number)->isFloat) {
        float f = text.empty() ? 0 : std::strtof(text.c_str(), &end);
        if (text.empty() || *end) return ctx.Fail("\"" + text + "\" is not a number");
        // Too large for a float is an error, not infinity ("inf" is asked for
        // by name); too small gives the nearest float, as a user expects.
        if (errno == ERANGE && std::isinf(f)) return ctx.Fail("\"" + text + "\" is too large for a 32-bit float");
        bits = std::bit_cast<uint32_t>(f);
        return true;
    }
    // Base 0 lets the prefix choose the base, so 0x10 is 16 and 010 is 8. The wide type keeps
    // values beyond int intact for the range check: 0xFFFFFFFF is refused here, though the bits
    // form accepts it.
    long long v = text.empty() ? 0 : std::strtoll(text.c_str(), &end, 0);
    if (text.empty() || errno || *end || v < INT_MIN || v > INT_MAX)
        return ctx.Fail("\"" + text + "\" is not a whole number");
    bits = uint32_t(int(v));
    return true;
}

bool TextureSet(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 3, 4, "texture-set <node> <value> [bits] <number>")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    // The value is tried as a name first, then as a decimal number. Trailing characters or a
    // number outside the range leave number at 0, which is reported below.
    int number = CoordinateValueNumber(args[1]);
    if (!number) {
        char* end = nullptr;
        long v = std::strtol(args[1].c_str(), &end, 10);
        if (!args[1].empty() && !*end && v >= 1 && v <= COORDINATE_VALUE_COUNT) number = int(v);
    }
    if (!number) return ctx.Fail("\"" + args[1] + "\" is not a coordinate value (1 to 13, or a name such as u-tiling)");
    Material* m = n->GetMaterial();
    if (!m) return ctx.Fail("node \"" + n->Name() + "\" has no material");
    if (!m->displayedTexture) return ctx.Fail("the material of node \"" + n->Name() + "\" shows no texture");
    // Printing works with any coordinate generator, but SetValueBits belongs to
    // TextureCoordinates, so a texture with another kind of generator can be read and not set.
    auto* g = dynamic_cast<TextureCoordinates*>(m->displayedTexture->GetCoordinateGenerator());
    if (!g) return ctx.Fail("the texture of node \"" + n->Name() + "\" has no coordinates the host can set");
    uint32_t bits;
    if (!ParseValue(ctx, number, args, bits)) return false;
    return AsUndoStep("Texture Value", [&] {
        g->SetValueBits(number, bits);
        return true;
    });
}

// The file name without its folder (either slash).
std::string BaseName(const std::string& path) {
    // Whichever slash comes last is the cut: for maps\wood/oak.png it is at index 9, and the name
    // is oak.png. Without a slash the whole text is the name.
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool MaterialNew(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 1, 2, "material-new <node> [<image file>]")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    if (!n) return false;
    return AsUndoStep("New Material", [&] {
        Material* m = NewDefaultStdMat();
        if (args.size() == 2) {
            // The material and texture names use the bare file name, while the map name below
            // keeps the argument as typed, folder included. For maps/oak.png they are "oak.png"
            // and "oak.png texture".
            std::string name = BaseName(args[1]);
            m->SetName(CStr(name));
            BitmapTex* t = NewDefaultBitmapTex();
            t->SetName(CStr(name + " texture"));
            t->SetMapName(args[1].c_str());
            m->SetTexture(TEXTURE_SLOT_DIFFUSE, t);
            t->IncrActive();
            // The texture is already in the diffuse slot, so the material displays one of its own
            // slots. The pointer and the flag are both set before the display is turned on and the
            // node receives the material.
            m->displayedTexture = t;
            m->flags |= MATERIAL_SHOW_TEXTURE;
            m->SetTextureDisplay(TRUE);
        } else {
            m->SetName(CStr("Material"));
        }
        n->SetMaterial(m);
        return true;
    });
}

bool MaterialShare(ScriptContext& ctx, const ScriptArgs& args) {
    if (!ArgCount(ctx, args, 2, 2, "material-share <node> <from node>")) return false;
    SceneNode* n = NodeArg(ctx, args[0]);
    // The second node is looked up only when the first was found, so a single failure is reported,
    // and testing from covers both.
    SceneNode* from = n ? NodeArg(ctx, args[1]) : nullptr;
    if (!from) return false;
    return AsUndoStep("Share Material", [&] {
        // Both nodes then hold the same material object, so a later texture-set through one of
        // them shows on the other too. A null material is passed on as well.
        n->SetMaterial(from->GetMaterial());
        return true;
    });
}

ScriptCommandRegistrar materialNew(
    {"material-new", "material-new <node> [<image file>]",
     "gives the node a new standard material, with the image as its shown diffuse texture; undo step \"New Material\"",
     MaterialNew});
ScriptCommandRegistrar materialShare({"material-share", "material-share <node> <from node>",
                                      "gives the node the very material another node carries (none when it has "
                                      "none); undo step \"Share Material\"",
                                      MaterialShare});
ScriptCommandRegistrar materialPrint({"material-print", PRINT_USAGE,
                                      "prints the node's material, its textures and their 13 coordinate values "
                                      "(hex: as raw bits), or one field of it; \"no material\" when it has none",
                                      MaterialPrint});
ScriptCommandRegistrar textureSet({"texture-set", "texture-set <node> <value> [bits] <number>",
                                   "sets one coordinate value (by name or 1 to 13) of the texture the node shows; "
                                   "undo step \"Texture Value\"",
                                   TextureSet});

}  // namespace

}  // namespace zhost
