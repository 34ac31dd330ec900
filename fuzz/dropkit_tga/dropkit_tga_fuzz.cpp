// Fuzz target of the TGA structures: any file is read without reading
// outside it, a record is applied only from inside the file, and an export
// that is planned leaves an image whose footer points at a valid directory
// whose first tag 21212 field is the record (the only one, unless the
// directory had it already), with the image header untouched.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dropkit/material_coordinates.h"
#include "dropkit/tga_rewrite.h"
#include "dropkit/tga_structures.h"
#include "winlayer/win.h"

namespace tf = tga_format;

namespace {

// Records the values it is given as bit patterns.
class RecordingGenerator : public CoordinateGenerator {
public:
    uint32_t bits[13] = {};
    bool set = false;
    ReferenceResult ReferenceChanged(Interval, TargetPointer, ChangedParts&, ReferenceMessage) override {
        return REF_DONE;
    }
    int GetMapChannel(SceneTime) override { return 0; }
    float GetUOffset(SceneTime) override { return 0; }
    float GetVOffset(SceneTime) override { return 0; }
    float GetUTiling(SceneTime) override { return 0; }
    float GetVTiling(SceneTime) override { return 0; }
    float GetUAngle(SceneTime) override { return 0; }
    float GetVAngle(SceneTime) override { return 0; }
    float GetWAngle(SceneTime) override { return 0; }
    float GetBlur(SceneTime) override { return 0; }
    float GetBlurOffset(SceneTime) override { return 0; }
    int GetNoiseLevels(SceneTime) override { return 0; }
    float GetNoiseAmount(SceneTime) override { return 0; }
    int GetTilingFlags() override { return 0; }
    void SetMapChannel(int v) override { I(0, v); }
    void SetUOffset(float v, SceneTime) override { F(1, v); }
    void SetVOffset(float v, SceneTime) override { F(2, v); }
    void SetUTiling(float v, SceneTime) override { F(3, v); }
    void SetVTiling(float v, SceneTime) override { F(4, v); }
    void SetUAngle(float v, SceneTime) override { F(5, v); }
    void SetVAngle(float v, SceneTime) override { F(6, v); }
    void SetWAngle(float v, SceneTime) override { F(7, v); }
    void SetBlur(float v, SceneTime) override { F(8, v); }
    void SetBlurOffset(float v, SceneTime) override { F(9, v); }
    void SetNoiseLevels(int v, SceneTime) override { I(10, v); }
    void SetNoiseAmount(float v, SceneTime) override { F(11, v); }
    void SetTilingFlags(int v) override { I(12, v); }

private:
    void I(int i, int v) {
        bits[i] = uint32_t(v);
        set = true;
    }
    void F(int i, float v) {
        std::memcpy(&bits[i], &v, 4);
        set = true;
    }
};

// In memory where the system has a folder for it: a file on disk makes each
// run many times slower.
std::string ScratchFile() {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/dropkit_tga_fuzz_" + std::to_string(getpid()) + ".tga";
}

void CheckExported(const std::vector<uint8_t>& old, const TgaRewrite& plan, const std::vector<uint8_t>& now,
                   const uint8_t (&record)[tf::RECORD_SIZE]) {
    if (now.size() != plan.NewSize()) std::abort();
    MemoryBytes bytes(now);
    TgaTail tail = ReadTgaTail(bytes);
    const TgaDirectoryEntry* field = tail.CoordinatesField();
    if (tail.kind != TgaTailKind::FOOTER || tail.directoryAt == 0 || !field) std::abort();
    const TgaDirectoryEntry& e = *field;
    if (std::memcmp(now.data() + e.offset, record, tf::RECORD_SIZE) != 0) std::abort();
    int tagged = 0;
    for (const TgaDirectoryEntry& entry : tail.entries) tagged += entry.tag == tf::COORDINATES_TAG;
    if (plan.layoutCase != 'A' && tagged != 1) std::abort();
    if (std::memcmp(now.data(), old.data(), tf::HEADER_SIZE) != 0 || !IsTgaImage(bytes)) std::abort();
    if (plan.layoutCase == 'A') {
        if (now.size() != old.size()) std::abort();
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != old[i] && (i < e.offset || i >= e.offset + tf::RECORD_SIZE)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> old(data, data + size);
    MemoryBytes bytes(old);
    TgaTail tail = ReadTgaTail(bytes);
    (void)IsTgaImage(bytes);

    // The reader, through a file.
    static const std::string file = ScratchFile(), windowsFile = ToWindowsPath(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    RecordingGenerator g;
    bool applied = ReadMaterialCoordinates(windowsFile.c_str(), &g);
    const TgaDirectoryEntry* field = tail.CoordinatesField();
    if (applied != g.set || applied != (tail.kind == TgaTailKind::FOOTER && field)) std::abort();
    if (applied) {
        for (int i = 0; i < 13; ++i)
            if (g.bits[i] != tf::ReadU32(data + field->offset + 4 * size_t(i))) std::abort();
    }

    // The export's new file, twice: the second time is always case A.
    uint8_t record[tf::RECORD_SIZE];
    for (size_t i = 0; i < sizeof record; ++i) record[i] = uint8_t(0xA5 ^ i);
    TgaRewrite plan = PlanCoordinatesRewrite(bytes, record);
    if (plan.outcome != TgaRewriteOutcome::PLANNED) return 0;
    std::vector<uint8_t> once;
    if (!BuildRewrite(plan, bytes, once)) std::abort();
    CheckExported(old, plan, once, record);
    record[0] ^= 0xFF;
    MemoryBytes onceBytes(once);
    TgaRewrite again = PlanCoordinatesRewrite(onceBytes, record);
    if (again.outcome != TgaRewriteOutcome::PLANNED || again.layoutCase != 'A') std::abort();
    std::vector<uint8_t> twice;
    if (!BuildRewrite(again, onceBytes, twice)) std::abort();
    CheckExported(once, again, twice, record);
    return 0;
}
