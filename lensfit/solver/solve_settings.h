// SolveSettings: every option of the camera solve, as one record. The
// utility holds one, saves it with the scene, copies it whole into its undo
// step and hands it to the solve; the command-line solver reads one from its
// input. An on/off option is added here once: a field and its line in
// kSettingsSwitches, which gives it its name in files and its bit in the
// utility's saved flag word.
#pragma once

#include <cstdint>

struct SolveSettings {
    int iterations = 500;         // upper bound on steps; negative counts as 0
    bool freezeFov = false;       // the focal term stays as the start camera has it
    bool freezePosition = false;  // the eye stays where the start camera has it
    bool snapToCorner = false;    // a pick lands on the photograph's corner nearby
    bool lensDistortion = false;  // the solve also fits the lens and straightens the photograph

    bool operator==(const SolveSettings&) const = default;
};

// An on/off option: its name (the input key of the command-line solver) and
// its bit in the flag word the utility saves.
struct SettingsSwitch {
    const char* name;
    bool SolveSettings::*field;
    uint32_t flagBit;
};

inline constexpr SettingsSwitch kSettingsSwitches[] = {
    {"freezeFov", &SolveSettings::freezeFov, 0x1},
    {"freezePosition", &SolveSettings::freezePosition, 0x4},
    {"snapToCorner", &SolveSettings::snapToCorner, 0x100},
    {"lensDistortion", &SolveSettings::lensDistortion, 0x200},
};

// The flag-word bits that belong to the switches.
constexpr uint32_t SwitchFlagMask() {
    uint32_t mask = 0;
    for (const SettingsSwitch& s : kSettingsSwitches) mask |= s.flagBit;
    return mask;
}

// The switches as flag-word bits.
constexpr uint32_t SwitchFlags(const SolveSettings& settings) {
    uint32_t flags = 0;
    for (const SettingsSwitch& s : kSettingsSwitches)
        if (settings.*s.field) flags |= s.flagBit;
    return flags;
}

// Sets every switch from its bit of the flag word.
constexpr void SetSwitchesFromFlags(SolveSettings& settings, uint32_t flags) {
    for (const SettingsSwitch& s : kSettingsSwitches) settings.*s.field = (flags & s.flagBit) != 0;
}
