// ScreenScale: pixels of an image of W x H pixels and the solver's screen
// coordinates. With hw = W / 2 and hh = H / 2 (whole-number halves), both
// axes are scaled by the half-width:
//   x = (px - hw) * (1 / hw),  y = (py - hh) * (1 / hw),
//   px = (x + 1) * hw,         py = y * hw + hh,
// and with hw < 1 every position maps to (0, 0). The one home of this
// conversion: the utility, its markers and the command-line solver use it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

struct ScreenScale {
    int32_t hw = 0, hh = 0;

    static ScreenScale ForImage(int32_t width, int32_t height) { return {width / 2, height / 2}; }
    bool Usable() const { return hw >= 1; }

    void ToScreen(float px, float py, float& x, float& y) const {
        if (!Usable()) {
            x = y = 0.0f;
            return;
        }
        const float inv = 1.0f / float(hw);
        x = (px - float(hw)) * inv;
        y = (py - float(hh)) * inv;
    }
    void ToPixel(float x, float y, float& px, float& py) const {
        if (!Usable()) {
            px = py = 0.0f;
            return;
        }
        px = (x + 1.0f) * float(hw);
        py = y * float(hw) + float(hh);
    }
    // A length in screen units as pixels.
    float Pixels(float screen) const { return screen * float(hw); }

    // The nearest whole pixel: halves round away from the image centre. A
    // position far outside any image (or no number at all, as a damaged file
    // may hold) saturates, since such a float has no int value.
    void ToWholePixel(float x, float y, int32_t& px, int32_t& py) const {
        if (!Usable()) {
            px = py = 0;
            return;
        }
        const float s = float(hw);
        px = hw + RoundAway(s * x, x);
        py = hh + RoundAway(s * y, y);
    }

private:
    // The sign is the screen coordinate's, so -0 rounds as a positive value.
    static int32_t RoundAway(float scaled, float screen) {
        const bool negative = std::signbit(screen) && screen != 0.0f;
        const float rounded = scaled + (negative ? -0.5f : 0.5f);
        constexpr float kLimit = 1.0e9f;
        if (std::isnan(rounded)) return 0;
        return static_cast<int32_t>(std::clamp(rounded, -kLimit, kLimit));
    }
};
