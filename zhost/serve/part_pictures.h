// The parts of the page, as the host draws them: the four viewports
// ("view0" to "view3", their own pictures), the command panel ("panel",
// the panel window with its rollup pages) and each top-level dialog that
// is shown ("window<n>", message boxes among them). Drawn on the
// user-interface thread by the same renderers as the PNG files scripts
// write; a part's version goes up only when its pixels changed.
//
// Threads: the user-interface thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "winlayer/win_types.h"
#include "zhost/serve/published_state.h"

namespace zhost {

enum class PartKind { View, Panel, Window };

struct ShownPart {
    std::string name;
    PartKind kind = PartKind::View;
    std::string title;
    HWND window = nullptr;
    int viewIndex = -1;  // for a view
    int width = 0, height = 0;
    int titleBar = 0;  // pixels above the window's client area in the picture
    unsigned version = 0;
    std::vector<uint8_t> rgb;
};

class PartPictures {
public:
    // Draws every part; answers the new PNG bytes of those that changed.
    std::map<std::string, PublishedState::Bytes> Refresh();
    const std::vector<ShownPart>& Parts() const { return parts; }
    const ShownPart* Find(const std::string& name) const;
    // The dialogs shown (newest last): while one is, the rest of the page
    // waits, as the host's other windows do.
    bool DialogShown() const;
    const ShownPart* NewestDialog() const;

private:
    bool Draw(ShownPart& part);
    std::string WindowPartName(HWND window);

    std::vector<ShownPart> parts;
    std::map<HWND, unsigned> windowNumbers;
    unsigned nextWindowNumber = 1;
};

}  // namespace zhost
