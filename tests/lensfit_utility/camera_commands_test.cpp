// The camera commands: failures that leave the scene alone, the field of
// view written, one undo step per applied camera, and the aspect question.
#include <gtest/gtest.h>

#include <cmath>

#include "fake_scene.h"
#include "lensfit/lensfit.h"
#include "lensfit/lensfit_utility.h"
#include "winlayer/win.h"
#include "zhost/core/undo.h"

namespace {

struct CommandTest : ::testing::Test {
    void SetUp() override {
        zhost::TheUndo().Clear();
        ClearMessageBoxesShown();
        ClearMessageBoxAnswers();
    }
    void TearDown() override { zhost::TheUndo().Clear(); }

    // Points on a cube's corners seen through a camera at (0.5, 0.5, 6)
    // looking down -z with focal 2.
    void AddSeenPoints(int count) {
        const Point3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
        for (int i = 0; i < count; ++i) ip.AddPoint("p" + std::to_string(i), corners[i]);
        open = std::make_unique<OpenUtility>(u, ip);
        for (int i = 0; i < count; ++i) {
            Point3 d = corners[i] - Point3(0.5f, 0.5f, 6.0f);
            u.points[i]->screenX = -2.0f / d.z * d.x;
            u.points[i]->screenY = 2.0f / d.z * d.y;
            u.points[i]->active = 1;
        }
    }

    LensfitUtility u;
    FakeInterface ip;
    std::unique_ptr<OpenUtility> open;
};

}  // namespace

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

TEST_F(CommandTest, CreateCameraIsOneUndoStepAndSelectsTheCamera) {
    AddSeenPoints(8);
    u.CreateCameraCommand();
    EXPECT_TRUE(MessageBoxesShown().empty());
    ASSERT_EQ(ip.selection.size(), 1u);
    auto* cam = static_cast<FakeCamera*>(static_cast<FakeNode*>(ip.selection[0])->obj);
    EXPECT_NEAR(cam->fov, 2.0f * std::atan(0.5f), 1e-4f);
    EXPECT_EQ(cam->cone, 1);
    Point3 t = static_cast<FakeNode*>(ip.selection[0])->tm.GetTrans();
    EXPECT_NEAR(t.x, 0.5f, 1e-3f);
    EXPECT_NEAR(t.z, 6.0f, 1e-3f);
    EXPECT_EQ(zhost::TheUndo().UndoLabels().size(), 1u);
}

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
    c->tm.SetTrans(Point3(0.8f, 0.3f, 5.0f));
    ip.Select({c});
    u.ModifyCameraCommand();
    EXPECT_NEAR(c->tm.GetTrans().x, 0.5f, 1e-3f);
    EXPECT_NEAR(c->tm.GetTrans().z, 6.0f, 1e-3f);
    EXPECT_NEAR(static_cast<FakeCamera*>(c->obj)->fov, 2.0f * std::atan(0.5f), 1e-4f);
}

TEST(SolveErrorMessages, EachFailureCodeShowsItsText) {
    // The texts come from the library's string table, as once it is loaded.
    DllMain(RegisterResourceModule(ZtResourceTable(), "lensfit.dlu"), DLL_PROCESS_ATTACH, nullptr);
    ClearMessageBoxesShown();
    for (int code : {1, 0, -5, 2}) ShowSolveError(code);
    EXPECT_TRUE(MessageBoxesShown().empty());
    for (int code : {-1, -2, -3, -4}) ShowSolveError(code);
    auto boxes = MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, "Could not invert matrix.  No solution possible.");
    EXPECT_EQ(boxes[1].text, "Not enough active control points to make meaningful estimate.");
    EXPECT_EQ(boxes[2].text, "The algorithm diverged.  No solution possible.");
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
    int result;
    int aspectAfter;
    size_t boxes;
};

class AspectQuestionTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(AspectQuestionTest, AnswersDecideTheClick) {
    const AspectCase& c = GetParam();
    LensfitUtility u;
    FakeInterface ip;
    ClearMessageBoxesShown();
    ClearMessageBoxAnswers();
    ip.bkgName = c.image;
    ip.bkgAspect = c.aspect;
    if (c.answer) QueueMessageBoxAnswer(c.answer);
    u.hostInterface = &ip;
    EXPECT_EQ(u.CheckBackgroundAspect(), c.result);
    EXPECT_EQ(ip.bkgAspect, c.aspectAfter);
    auto boxes = MessageBoxesShown();
    ASSERT_EQ(boxes.size(), c.boxes);
    if (c.boxes) {
        EXPECT_EQ(boxes[0].style, MB_YESNOCANCEL);
    }
    u.hostInterface = nullptr;
    ClearMessageBoxAnswers();
}

INSTANTIATE_TEST_SUITE_P(Commands, AspectQuestionTest,
                         ::testing::Values(AspectCase{"", 0, 0, 1, 0, 0}, AspectCase{"photo.jpg", 2, 0, 1, 2, 0},
                                           AspectCase{"photo.jpg", 0, IDCANCEL, 0, 0, 1},
                                           AspectCase{"photo.jpg", 0, IDNO, 1, 0, 1},
                                           AspectCase{"photo.jpg", 1, IDYES, 1, 2, 1}));
