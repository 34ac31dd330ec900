// The page's wheel over a view: taken as the script's wheel command takes
// it, and recorded as that command's line so that a replay zooms the same.
#include <gtest/gtest.h>

#include <sstream>

#include "zhost/core/scene.h"
#include "zhost/script/interpreter.h"
#include "zhost/serve/input_router.h"
#include "zhost/ui/host_interface.h"
#include "zhost/viewport/view_projection.h"

namespace zhost {
namespace {

TEST(InputRouterWheel, AWheelOverAViewZoomsItAndRecordsTheWheelLine) {
    Viewport& view = TheHostInterface().Viewports().At(0);
    view.SetSize(640, 480);
    view.SetPerspective(LookAtTransform(Point3(140, -180, 120), Point3(0, 0, 0)), view.PerspectiveFov());
    PartPictures parts;
    parts.Refresh(PartPictures::Stale{});
    std::vector<std::string> lines;
    InputRouter router(parts, [&](const std::string& line) { lines.push_back(line); });
    float before = Length(view.Projection().eye);
    struct Case {
        int x, y, delta;
        std::string answer, line;  // "" when nothing is recorded
        float keeps;               // of the eye's distance to the origin
    } cases[] = {{320, 240, 2, "", "wheel Perspective 320 240 2", 0.64f},
                 {10, 20, -2, "", "wheel Perspective 10 20 -2", 1.0f},
                 {640, 20, 1, "outside the view", "", 1.0f},
                 {10, 20, 0, "", "", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        lines.clear();
        PageEvent e;
        e.kind = PageEventKind::Wheel;
        e.part = "view0";
        e.x = c.x;
        e.y = c.y;
        e.delta = c.delta;
        EXPECT_EQ(router.Handle(e), c.answer);
        EXPECT_EQ(lines, c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        EXPECT_NEAR(Length(view.Projection().eye), before * c.keeps, 1e-2f);
    }
}

// A view takes no double clicks: a second press soon after the first is a
// press, so a click on a box selects it and is recorded as the click that
// replays it.
TEST(InputRouterViewPress, ASecondPressSoonAfterIsAPlainPressForAView) {
    std::ostringstream printed;
    ScriptRunner runner(printed, printed);
    for (const char* line : {"reset", "viewport-size Top 640 480", "viewport-view Top perspective 0 0 100 0 0 0 90",
                             "create Box b 0 0 0", "deselect"})
        ASSERT_TRUE(runner.Feed(line)) << line << ": " << printed.str();
    PartPictures parts;
    parts.Refresh(PartPictures::Stale{});
    std::vector<std::string> lines;
    InputRouter router(parts, [&](const std::string& line) { lines.push_back(line); });
    PageEvent e;
    e.kind = PageEventKind::DoubleClick;
    e.part = "view1";
    e.x = 320;
    e.y = 240;
    EXPECT_EQ(router.Handle(e), "");
    e.kind = PageEventKind::Release;
    EXPECT_EQ(router.Handle(e), "");
    ASSERT_EQ(TheScene().Selection().size(), 1u);
    EXPECT_EQ(TheScene().Selection()[0]->Name(), "b");
    EXPECT_EQ(lines, std::vector<std::string>{"click Top 320 240"});
    runner.Feed("reset");
}

}  // namespace
}  // namespace zhost
