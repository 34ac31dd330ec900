// The camera commands: failures that leave the scene alone, the field of
// view written, one undo step per applied camera, and the aspect question.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "fake_scene.h"
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "lensfit/solver/solve_result.h"
#include "winlayer/automation.h"
#include "winlayer/win.h"
#include "zhost/core/undo.h"

namespace {

// The undo stack and the lists of shown boxes and queued answers are reached through free
// functions and outlive a test, so each test starts with them empty. Without that, a leftover box
// would break the counts the tests assert, and a leftover undo step would make the "nothing to
// undo" checks fail.
struct CommandTest : ::testing::Test {
    void SetUp() override {
        zhost::TheUndo().Clear();
        ClearMessageBoxesShown();
        ClearMessageBoxAnswers();
    }
    // TearDown runs before the fixture's members are destroyed, so the undo stack is emptied while
    // the utility and the scene still exist.
    void TearDown() override { zhost::TheUndo().Clear(); }

    // Points on a cube's corners seen through a camera at (0.5, 0.5, 6)
    // looking down -z with focal 2.
    void AddSeenPoints(int count) {
        // The first four corners lie in the plane z = 0 and the last four in z = 1, so a count of
        // 4 gives coplanar points and 8 the whole cube. A count above 8 would read past the array.
        const Point3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
        // The points go into the scene before the utility is opened, because opening scans the
        // scene once and fills u.points from it.
        for (int i = 0; i < count; ++i) ip.AddPoint("p" + std::to_string(i), corners[i]);
        open = std::make_unique<OpenUtility>(u, ip);
        for (int i = 0; i < count; ++i) {
            Point3 d = corners[i] - Point3(0.5f, 0.5f, 6.0f);
            // Perspective projection with focal 2. The corner (1, 1, 0) gives d = (0.5, 0.5, -6),
            // so screenX = -2 / -6 * 0.5 = 0.167 and screenY = 2 / -6 * 0.5 = -0.167. The signs
            // differ because screen y grows downward while world y grows upward.
            u.points[i]->screenX = -2.0f / d.z * d.x;
            u.points[i]->screenY = 2.0f / d.z * d.y;
            u.points[i]->active = 1;
        }
    }

    // Points at the given world positions with the given screen positions.
    void AddPoints(const std::vector<Point3>& world, const std::vector<Point2>& screen) {
        // Both lists must have the same length: the loops run over world and index screen with the
        // same i. As above, the scene is filled before it is opened.
        for (size_t i = 0; i < world.size(); ++i) ip.AddPoint("p" + std::to_string(i), world[i]);
        open = std::make_unique<OpenUtility>(u, ip);
        for (size_t i = 0; i < world.size(); ++i) {
            u.points[int(i)]->screenX = screen[i].x;
            u.points[int(i)]->screenY = screen[i].y;
            u.points[int(i)]->active = 1;
        }
    }

    LensfitUtility u;
    FakeInterface ip;
    // Declared last so that it is destroyed first: its destructor writes to u, which must still be
    // alive then, and it detaches u before ip goes.
    std::unique_ptr<OpenUtility> open;
};

// Control points that fix no camera. Each once made a camera at "nan nan
// nan" with a field of view of no number, filed an undo step and marked the
// scene changed.
struct UnfitCase {
    // Also becomes part of the test's name, with its spaces turned into underscores.
    const char* name;
    std::vector<Point3> world;
    std::vector<Point2> screen;
};

// A box's corners and its centre, and image positions spread over the view.
const std::vector<Point3> kBox = {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {4, 3, 0},   {0, 0, 2},
                                  {4, 0, 2}, {0, 3, 2}, {4, 3, 2}, {2, 1.5f, 1}};
// Nine entries, one for each point of kBox, since AddPoints pairs them by index.
const std::vector<Point2> kSpread = {{-0.3f, -0.2f}, {0.25f, -0.15f}, {-0.2f, 0.3f}, {0.3f, 0.2f}, {-0.4f, -0.3f},
                                     {0.35f, -0.3f}, {-0.3f, 0.4f},   {0.4f, 0.35f}, {0.0f, 0.0f}};

// The library's string table, as once it is loaded, so that messages carry
// their texts.
void LoadStringTable() {
    // The flag keeps this helper to one attach, though each of the two parameterised tests calls
    // it for each of the four cases.
    static bool loaded = false;
    if (!loaded) DllMain(RegisterResourceModule(ZtResourceTable(), "lensfit.dlu"), DLL_PROCESS_ATTACH, nullptr);
    loaded = true;
}

// The first two cases spoil the image side and keep a good box; the last two spoil the world side
// and keep good pixels. All have nine points, so it is their arrangement and not their number that
// leaves the camera unfixed.
std::vector<UnfitCase> UnfitCases() {
    std::vector<UnfitCase> cases;
    cases.push_back({"pixels never placed", kBox, std::vector<Point2>(9, Point2(0.0f, 0.0f))});
    std::vector<Point2> row = kSpread;
    // The x values keep their spread; only the vertical information is lost.
    for (Point2& p : row) p.y = 0.1f;
    cases.push_back({"pixels all on one row", kBox, row});
    cases.push_back({"one world position", std::vector<Point3>(9, Point3(1, 2, 3)), kSpread});
    std::vector<Point3> line;
    // Each point is the one before plus (1, 2, -1), from (0, 0, 1) to (8, 16, -7), so the points
    // are distinct but share one line.
    for (int i = 0; i < 9; ++i) line.push_back(Point3(float(i), 2.0f * float(i), 1.0f - float(i)));
    cases.push_back({"collinear world points", line, kSpread});
    return cases;
}

}  // namespace

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one CommandTest already has.
struct UnfitCommandTest : CommandTest, ::testing::WithParamInterface<UnfitCase> {};

TEST_P(UnfitCommandTest, CreateCameraChangesNothing) {
    LoadStringTable();
    AddPoints(GetParam().world, GetParam().screen);
    // Cleared after the points are set up, so that a raised flag can only come from the command.
    SetSaveRequired(0);
    const size_t before = ip.nodes.size();
    u.CreateCameraCommand();
    auto boxes = MessageBoxesShown();
    // An assertion that ends the test, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Lensfit Error");
    EXPECT_EQ(boxes[0].text, SolveResultText(SOLVE_NO_CAMERA_FIXED));
    EXPECT_EQ(ip.nodes.size(), before);
    EXPECT_TRUE(ip.selection.empty());
    // Undo returns false when there is no step to take back, which shows that the failed command
    // filed none.
    EXPECT_FALSE(zhost::TheUndo().Undo());
    EXPECT_EQ(IsSaveRequired(), 0);
    EXPECT_EQ(u.camera.valid, 0);
}

TEST_P(UnfitCommandTest, ModifyCameraChangesNothing) {
    LoadStringTable();
    AddPoints(GetParam().world, GetParam().screen);
    FakeNode* cam = ip.AddCamera("c");
    Matrix3 placed;
    // A position unlike a new node's transform, so that a reset of the camera would show as well
    // as a move.
    placed.SetTranslation(Point3(6.0f, -8.0f, 10.0f));
    cam->tm = placed;
    ip.Select({cam});
    SetSaveRequired(0);
    u.ModifyCameraCommand();
    auto boxes = MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Lensfit Error");
    EXPECT_EQ(boxes[0].text, SolveResultText(SOLVE_NO_CAMERA_FIXED));
    EXPECT_EQ(cam->tm, placed);
    // Compared exactly, not within a tolerance: this is FakeCamera's starting value, and a failed
    // command must not write the field at all.
    EXPECT_EQ(static_cast<FakeCamera*>(cam->obj)->fov, 0.785398f);
    EXPECT_FALSE(zhost::TheUndo().Undo());
    EXPECT_EQ(IsSaveRequired(), 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, UnfitCommandTest, ::testing::ValuesIn(UnfitCases()),
                         [](const ::testing::TestParamInfo<UnfitCase>& info) {
                             // Test names may hold only letters, digits and underscores, so "one
                             // world position" becomes "one_world_position".
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// Four points are too few for a camera. The box is checked by its style and not its text, since
// this test does not load the string table itself.
TEST_F(CommandTest, FourPointsShowTheMessageAndCreateNothing) {
    AddSeenPoints(4);
    size_t before = ip.nodes.size();
    u.CreateCameraCommand();
    auto boxes = MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, MB_ICONEXCLAMATION);
    EXPECT_EQ(ip.nodes.size(), before);
    EXPECT_FALSE(zhost::TheUndo().Undo());
}

// The eight projected corners are exact, so the solver must find the camera that made them. Focal
// 2 over a half-width of 1 gives a field of view of 2 * atan(1 / 2), about 0.927 radians.
TEST_F(CommandTest, CreateCameraIsOneUndoStepAndSelectsTheCamera) {
    AddSeenPoints(8);
    u.CreateCameraCommand();
    EXPECT_TRUE(MessageBoxesShown().empty());
    ASSERT_EQ(ip.selection.size(), 1u);
    auto* cam = static_cast<FakeCamera*>(static_cast<FakeNode*>(ip.selection[0])->obj);
    EXPECT_NEAR(cam->fov, 2.0f * std::atan(0.5f), 1e-4f);
    EXPECT_EQ(cam->cone, 1);
    Point3 t = static_cast<FakeNode*>(ip.selection[0])->tm.GetTranslation();
    EXPECT_NEAR(t.x, 0.5f, 1e-3f);
    EXPECT_NEAR(t.z, 6.0f, 1e-3f);
    // Creating, placing and selecting the camera must share one step, so that a single undo takes
    // back the whole command.
    EXPECT_EQ(zhost::TheUndo().UndoLabels().size(), 1u);
}

// The points would fix a camera here, so the ambiguous selection alone stops the command, and it
// does so without a message.
TEST_F(CommandTest, ModifyWithTwoCamerasSelectedChangesNothing) {
    AddSeenPoints(8);
    FakeNode* c1 = ip.AddCamera("c1");
    FakeNode* c2 = ip.AddCamera("c2");
    ip.Select({c1, c2});
    u.ModifyCameraCommand();
    EXPECT_TRUE(MessageBoxesShown().empty());
    EXPECT_EQ(c1->tm, Matrix3());
    EXPECT_EQ(c2->tm, Matrix3());
    EXPECT_FALSE(zhost::TheUndo().Undo());
}

TEST_F(CommandTest, ModifyMovesTheSelectedCamera) {
    AddSeenPoints(8);
    FakeNode* c = ip.AddCamera("c");
    // The start is off in position and the field of view is still the fake's default, so the
    // checks below pass only if the command writes both.
    c->tm.SetTranslation(Point3(0.8f, 0.3f, 5.0f));
    ip.Select({c});
    u.ModifyCameraCommand();
    EXPECT_NEAR(c->tm.GetTranslation().x, 0.5f, 1e-3f);
    EXPECT_NEAR(c->tm.GetTranslation().z, 6.0f, 1e-3f);
    EXPECT_NEAR(static_cast<FakeCamera*>(c->obj)->fov, 2.0f * std::atan(0.5f), 1e-4f);
}

TEST(SolveErrorMessages, EachFailureCodeShowsItsText) {
    // The texts come from the library's string table, as once it is loaded.
    DllMain(RegisterResourceModule(ZtResourceTable(), "lensfit.dlu"), DLL_PROCESS_ATTACH, nullptr);
    ClearMessageBoxesShown();
    // Codes on both sides of the failure range -8 to -1, and the success side of zero, must stay
    // silent.
    for (int code : {1, 0, -9, 2}) ShowSolveError(code);
    EXPECT_TRUE(MessageBoxesShown().empty());
    const int codes[] = {-1, -2, -3, -4, -5, -6, -7, -8};
    for (int code : codes) ShowSolveError(code);
    auto boxes = MessageBoxesShown();
    // Ends the test on a wrong count, so the indexing below stays in range and boxes[i] matches
    // codes[i].
    ASSERT_EQ(boxes.size(), std::size(codes));
    EXPECT_EQ(boxes[0].text, "Could not invert matrix.  No solution possible.");
    EXPECT_EQ(boxes[1].text, "Not enough active control points to make meaningful estimate.");
    EXPECT_EQ(boxes[2].text, "The algorithm diverged.  No solution possible.");
    // The string table and the command-line solver tell the same.
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].text, SolveResultText(codes[i])) << codes[i];
    for (const auto& box : boxes) {
        EXPECT_EQ(box.caption, "Lensfit Error");
        EXPECT_EQ(box.style, UINT(MB_ICONEXCLAMATION));
        EXPECT_EQ(box.owner, nullptr);
    }
}

struct AspectCase {
    const char* image;
    int aspect;
    int answer;  // queued answer, 0 for none
    // The return value of CheckBackgroundAspect: 0 for a cancelled question, 1 in the other cases.
    int result;
    int aspectAfter;
    size_t boxes;
};

// The question comes up only with a background image whose aspect is not already 2. Yes changes
// the aspect to 2, No keeps it and still returns 1, and Cancel keeps it and returns 0.
class AspectQuestionTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(AspectQuestionTest, AnswersDecideTheClick) {
    const AspectCase& c = GetParam();
    LensfitUtility u;
    FakeInterface ip;
    ClearMessageBoxesShown();
    ClearMessageBoxAnswers();
    ip.bkgName = c.image;
    ip.bkgAspect = c.aspect;
    // Cases that expect no box queue nothing, so no answer is left over for a later question.
    if (c.answer) QueueMessageBoxAnswer(c.answer);
    // The interface is set by hand instead of through OpenUtility, as no points or viewport size
    // are needed for this check.
    u.hostInterface = &ip;
    EXPECT_EQ(u.CheckBackgroundAspect(), c.result);
    EXPECT_EQ(ip.bkgAspect, c.aspectAfter);
    auto boxes = MessageBoxesShown();
    ASSERT_EQ(boxes.size(), c.boxes);
    if (c.boxes) {
        EXPECT_EQ(boxes[0].style, MB_YESNOCANCEL);
    }
    // ip is declared after u and so is destroyed first; clearing the pointer keeps u from holding
    // a dead interface.
    u.hostInterface = nullptr;
    ClearMessageBoxAnswers();
}

INSTANTIATE_TEST_SUITE_P(Commands, AspectQuestionTest,
                         ::testing::Values(AspectCase{"", 0, 0, 1, 0, 0}, AspectCase{"photo.jpg", 2, 0, 1, 2, 0},
                                           AspectCase{"photo.jpg", 0, IDCANCEL, 0, 0, 1},
                                           AspectCase{"photo.jpg", 0, IDNO, 1, 0, 1},
                                           AspectCase{"photo.jpg", 1, IDYES, 1, 2, 1}));
