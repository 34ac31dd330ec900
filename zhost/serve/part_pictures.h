// The parts of the page, as the host draws them: the four viewports
// ("view0" to "view3", their own pictures), the command panel ("panel",
// the panel window with its rollup pages) and each top-level dialog that
// is shown ("window<n>", message boxes among them). Drawn on the
// user-interface thread by the same renderers as the PNG files scripts
// write; a part is drawn again only when something may have changed it,
// and its version goes up only when its pixels did.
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
    std::vector<PictureRect> changed;  // by the last version; empty: everywhere
};

// A visible control of a window part, where the picture shows it: what the
// page tells of it besides the picture (its text, for a reader; where its
// rows are, for a list).
struct ControlBox {
    int id = -1;
    std::string className, text;
    int x = 0, y = 0, width = 0, height = 0;
    int topRow = -1, rowHeight = 0, rows = 0, selection = -1;  // lists only
    struct Item {
        std::string path;  // texts from the root, "/" between
        int x, y, width, height;
    };
    std::vector<Item> items;  // a tree's rows that show
};
std::vector<ControlBox> ControlsOf(const ShownPart& part);

class PartPictures {
public:
    // What may have changed since the last drawing; a part not named is
    // drawn only when it is new.
    struct Stale {
        bool views = false;  // input to a view, a script line: draw them again
        // The host drew its views on a redraw request since: their pictures
        // are the ones to show, without drawing them once more.
        bool viewsDrawn = false;
        bool windows = false;  // the panel and the dialogs
    };
    // Draws the parts that may have changed; answers the new pictures of
    // those whose pixels did.
    std::map<std::string, PartPicture> Refresh(Stale stale);
    // Takes in the windows opened and closed since, without drawing: input
    // is routed by what is shown now (a dialog that opened during a press,
    // say), not by the last pictures sent.
    void ListParts();
    const std::vector<ShownPart>& Parts() const { return parts; }
    const ShownPart* Find(const std::string& name) const;
    // The dialogs shown (newest last): while one is, the rest of the page
    // waits, as the host's other windows do.
    bool DialogShown() const;
    const ShownPart* NewestDialog() const;

private:
    bool Draw(ShownPart& part, Stale stale);
    std::string WindowPartName(HWND window);

    std::vector<ShownPart> parts;
    std::map<HWND, unsigned> windowNumbers;
    unsigned nextWindowNumber = 1;
};

}  // namespace zhost
