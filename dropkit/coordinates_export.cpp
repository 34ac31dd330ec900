/*
 * Writes the texture coordinates of the first selected object into its TGA file.
 * ExportMaterialCoordinates walks from node to material to texture to generator, gathers the
 * record, finds the file and hands both to RewriteFile. That plans the new contents from the old
 * file, copies them to a scratch file and swaps it in. Each step that fails returns through Fail,
 * so a failed export shows one message and answers 1.
 */
#include "dropkit/coordinates_export.h"

#include <cstring>

#include "dropkit/byte_source.h"
#include "dropkit/dropdesk.h"
#include "dropkit/material_coordinates.h"
#include "dropkit/scratch_file.h"
#include "dropkit/tga_rewrite.h"
#include "host/bitmap.h"
#include "resources/dropkit_ids.h"
#include "winlayer/win.h"

namespace tf = tga_format;

namespace {

// Answers 1 so that a caller can return it directly. When the string resource is missing, the
// fallback "%hs" still shows the name alone.
int Fail(int textId, const char* name = nullptr) {
    const char* text = GetString(textId);
    std::string shown = name ? WithName(text ? text : "%hs", name) : std::string(text ? text : "");
    const char* caption = GetString(IDS_COORDINATES_CAPTION);
    MessageBoxA(nullptr, shown.c_str(), caption ? caption : "", MB_OK);
    return 1;
}

// The record written into the file at path. Answers 0, or the message
// shown (1).
int RewriteFile(const std::string& path, const char* name, const uint8_t (&record)[tf::RECORD_SIZE]) {
    WinFile* in = WinFileOpen(path.c_str(), "rb");
    if (!in) return Fail(IDS_CANNOT_WRITE, name);
    FileBytes old(in);
    TgaRewrite plan;
    if (old.Ok()) plan = PlanCoordinatesRewrite(old, record);
    if (plan.outcome != TgaRewriteOutcome::PLANNED) {
        WinFileClose(in);
        // Only the refusal of a file that is no TGA image names no file.
        if (plan.outcome == TgaRewriteOutcome::NOT_TGA) return Fail(IDS_TGA_ONLY);
        return Fail(plan.outcome == TgaRewriteOutcome::DAMAGED ? IDS_TGA_DAMAGED : IDS_CANNOT_WRITE, name);
    }
    std::string scratch;
    WinFile* out = OpenScratchBeside(path, scratch);
    bool ok = out && CopyPieces(plan, old,
                                [out](const uint8_t* bytes, size_t n) { return WinFileWrite(bytes, 1, n, out) == n; });
    // A failing close counts as a failed write, since buffered bytes may reach the disk only then.
    if (out && WinFileClose(out) != 0) ok = false;
    // The old file stays open through CopyPieces, which takes its bytes from old. Both files are
    // closed before ReplaceFileA, because open handles can make the replacement fail.
    WinFileClose(in);
    ok = ok && ReplaceFileA(path.c_str(), scratch.c_str(), nullptr, 0, nullptr, nullptr);
    if (!ok) {
        // scratch is empty when no scratch file was named, and then there is nothing to delete.
        if (!scratch.empty()) DeleteFileA(scratch.c_str());
        return Fail(IDS_CANNOT_WRITE, name);
    }
    return 0;
}

}  // namespace

std::string WithName(const char* text, const char* name) {
    std::string out = text ? text : "";
    std::string shown = name ? std::string(name, strnlen(name, MAX_PATH - 1)) : "";
    // Replaced as plain text, not through printf, so a percent sign in a file name is harmless:
    // "Cannot write %hs" with a%s.tga becomes "Cannot write a%s.tga".
    if (size_t at = out.find("%hs"); at != std::string::npos) out.replace(at, 3, shown);
    return out;
}

// Without a manager the host is null, which ends in the "no selection" message.
int ExportMaterialCoordinates() { return ExportMaterialCoordinates(TheManager ? TheManager->Host() : nullptr); }

int ExportMaterialCoordinates(Interface* ip) {
    if (!ip || ip->GetSelectedNodeCount() <= 0) return Fail(IDS_NO_SELECTION);
    HostNode* node = ip->GetSelectedNode(0);
    if (!node) return Fail(IDS_NO_SELECTION);
    Material* material = node->GetMaterial();
    if (!material) return Fail(IDS_NO_MATERIAL);
    // Only a bitmap texture has a file to write into, and only a generator
    // has values to write.
    auto* texture = dynamic_cast<BitmapTex*>(material->displayedTexture);
    CoordinateGenerator* generator = texture ? texture->GetCoordinateGenerator() : nullptr;
    if (!generator) return Fail(IDS_NO_TEXMAP);
    uint8_t record[tf::RECORD_SIZE];
    GatherCoordinates(generator, record);

    const char* name = texture->GetMapName();
    if (!name) name = "";
    // A first filter by name only; the plan in RewriteFile looks at the bytes and can still answer
    // NOT_TGA.
    if (!std::strstr(name, ".tga") && !std::strstr(name, ".TGA")) return Fail(IDS_TGA_ONLY);
    CStr found;
    if (!ip->FindImageFile(name, found)) return Fail(IDS_CANNOT_WRITE, name);
    return RewriteFile(found.data(), name, record);
}
