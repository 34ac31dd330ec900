// lensfit-solve run as a program: the examples solve, bad input is refused
// with a message naming the field and a non-zero exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
};

// Runs the program with the arguments as given, capturing standard output
// (and standard error too unless told apart).
ProgramRun RunWithArguments(const std::string& arguments, bool withErrors = true) {
    ProgramRun r;
    std::string command =
        std::string("\"") + LENSFIT_SOLVE + "\" " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs the program on a file.
ProgramRun RunSolver(const std::string& file) { return RunWithArguments("\"" + file + "\""); }

TEST(LensfitSolve, ChessboardWithStartCameraSolvesToUnderAPixel) {
    ProgramRun r = RunSolver(std::string(EXAMPLES_DIR) + "/left07.json");
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["code"], 1);
    EXPECT_TRUE(j["message"].is_null());
    // The lens bends the board a little, so no pinhole camera fits exactly.
    float pixels = j["error"]["pixels"];
    EXPECT_GT(pixels, 0.1f);
    EXPECT_LT(pixels, 1.0f);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%4.2f", pixels);
    EXPECT_EQ(j["error"]["shown"], shown);
    ASSERT_EQ(j["points"].size(), 54u);
    for (const auto& p : j["points"]) {
        EXPECT_LT(float(p["errorPixels"]), 3.0f);
        float dx = float(p["projected"][0]) - float(p["pixel"][0]);
        float dy = float(p["projected"][1]) - float(p["pixel"][1]);
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), float(p["errorPixels"]), 1e-3f);
    }
    // The eye stands in front of the board (z < 0) and looks at it.
    EXPECT_LT(float(j["camera"]["position"][2]), 0.0f);
    EXPECT_GT(float(j["camera"]["rotation"][2][2]), -1.0f);
    EXPECT_GT(float(j["camera"]["fov"]), 20.0f);
    EXPECT_LT(float(j["camera"]["fov"]), 120.0f);
}

TEST(LensfitSolve, ReadsTheChessboardCornersFileDirectly) {
    ProgramRun r = RunSolver(std::string(EXAMPLES_DIR) + "/left07-corners.json");
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["points"].size(), 54u);
    EXPECT_LT(float(j["error"]["pixels"]), 1.0f);
}

// The diagnosis: each point's error, the worst and a misplaced point, and
// the spread of the field of view and the eye.
TEST(LensfitSolve, TellsTheWorstAndTheMisplacedPointAndHowSureTheCameraIs) {
    struct Case {
        const char* file;
        bool misplaced;  // corner 20 moved 25 px to the right
    };
    for (Case c : {Case{"/left07-corners.json", false},
                   Case{"/../../tools/lensfit-solve/tests/left07-moved-corner.json", true}}) {
        SCOPED_TRACE(c.file);
        ProgramRun r = RunSolver(std::string(EXAMPLES_DIR) + c.file);
        ASSERT_EQ(r.status, 0) << r.out;
        nlohmann::json j = nlohmann::json::parse(r.out);
        const auto& d = j["diagnosis"];
        float worst = 0;
        int worstIndex = -1;
        for (const auto& p : j["points"]) {
            if (float(p["errorPixels"]) > worst) {
                worst = p["errorPixels"];
                worstIndex = p["index"];
            }
            EXPECT_EQ(p["misplaced"], c.misplaced && p["index"] == 20);
        }
        EXPECT_EQ(d["worstPoint"], worstIndex);
        EXPECT_EQ(float(d["worstErrorPixels"]), worst);
        if (c.misplaced) {
            EXPECT_EQ(d["misplacedPoint"], 20);
            EXPECT_LT(float(d["errorWithoutPixels"]), float(j["error"]["pixels"]));
            EXPECT_NEAR(float(d["missWithoutPixels"]), 25.0f, 2.0f);
        } else {
            EXPECT_TRUE(d["misplacedPoint"].is_null());
        }
        const auto& spread = j["camera"]["spread"];
        // One flat board in one view: the field of view is known to a few
        // degrees, and a misplaced corner widens the spread.
        EXPECT_GT(float(spread["fovDegrees"]), 0.0f);
        EXPECT_LT(float(spread["fovDegrees"]), c.misplaced ? 10.0f : 3.0f);
        EXPECT_GT(float(spread["position"]), 0.0f);
        char shown[64];
        std::snprintf(shown, sizeof shown, "%.2f\u00b0 \u00b1 %.2f\u00b0", double(j["camera"]["fov"].get<float>()),
                      double(spread["fovDegrees"].get<double>()));
        EXPECT_EQ(j["camera"]["fovShown"], shown);
    }
}

TEST(LensfitSolve, AHeldEyeKeepsTheStartCamerasPosition) {
    ProgramRun r = RunSolver(std::string(BAD_INPUT_DIR) + "/../left07-held-eye.json");
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["camera"]["position"], nlohmann::json::parse("[4.0, -5.0, -15.0]"));
    // The eye is held, so its spread is nil; the turn and the field of view
    // are fitted, to a worse fit than the free solve's 0.63 px, since the
    // rough start's eye is not where the photograph was taken.
    EXPECT_EQ(float(j["camera"]["spread"]["position"]), 0.0f);
    EXPECT_GT(float(j["camera"]["spread"]["fovDegrees"]), 0.0f);
    EXPECT_GT(float(j["error"]["pixels"]), 0.8f);
    EXPECT_LT(float(j["error"]["pixels"]), 3.0f);
}

TEST(LensfitSolve, SolveFailureIsReportedWithItsMessage) {
    ProgramRun r = RunSolver(std::string(BAD_INPUT_DIR) + "/../four-points.json");
    EXPECT_EQ(r.status, 1) << r.out;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["code"], -2);
    EXPECT_EQ(j["message"], "Not enough active control points to make meaningful estimate.");
    EXPECT_TRUE(j["camera"].is_null());
}

TEST(LensfitSolve, PixelsMapToScreenByTheTruncatedHalfWidth) {
    // 641 x 481 pixels: hw = 320 and hh = 240, and both axes are scaled by
    // hw. The start camera (at the origin, 90 degrees) sees each world point
    // exactly at its pixel, so with no iterations every error is nil.
    ProgramRun r = RunSolver(std::string(BAD_INPUT_DIR) + "/../odd-size-exact.json");
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["points"].size(), 6u);
    for (const auto& p : j["points"]) {
        SCOPED_TRACE(p.dump());
        EXPECT_LT(float(p["errorPixels"]), 1e-3f);
        EXPECT_NEAR(float(p["projected"][0]), float(p["pixel"][0]), 1e-3f);
        EXPECT_NEAR(float(p["projected"][1]), float(p["pixel"][1]), 1e-3f);
    }
}

struct BadInput {
    const char* file;
    const char* message;
};

TEST(LensfitSolve, BadInputIsRefusedNamingTheField) {
    const BadInput cases[] = {
        {"not-json.json", "input is not valid JSON"},
        {"not-an-object.json", "input: expected a JSON object"},
        {"missing-width.json", "width: missing"},
        {"width-not-integer.json", "width: expected an integer"},
        {"pixel-not-finite.json", "input is not valid JSON"},
        {"world-two-numbers.json", "points[1].world: expected an array of 3 numbers"},
        {"world-out-of-float-range.json", "points[0].world[2]: number out of range"},
        {"missing-pixel.json", "points[0].pixel: missing"},
        {"used-not-boolean.json", "points[0].used: expected true or false"},
        {"freeze-position-not-boolean.json", "freezePosition: expected true or false"},
        {"iterations-too-many.json", "iterations: expected an integer from 0 to 10000"},
        {"rotation-two-rows.json", "camera.rotation: expected three rows"},
        {"target-at-eye.json", "camera: target must differ from position"},
        {"no-such-file.json", "cannot read"},
        {"width-one.json", "width: expected an integer from 2 to 1000000"},
        {"height-one.json", "height: expected an integer from 2 to 1000000"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.file);
        ProgramRun r = RunSolver(std::string(BAD_INPUT_DIR) + "/" + c.file);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

TEST(LensfitSolve, HelpAndVersionGoToStandardOutput) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        ProgramRun r = RunWithArguments(flag, false);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("Solves a camera from control points"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("INPUT"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("docs/lensfit-solve.md"), std::string::npos) << r.out;
    }
    ProgramRun r = RunWithArguments("--version", false);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("lensfit-solve ", 0), 0u) << r.out;
}

TEST(LensfitSolve, ArgumentMistakesAreNamed) {
    struct Mistake {
        const char* arguments;
        const char* named;
    };
    const Mistake cases[] = {
        {"--frobnicate in.json", "--frobnicate"},
        {"", "INPUT"},
        {"a.json b.json", "b.json"},
    };
    for (const Mistake& c : cases) {
        SCOPED_TRACE(c.arguments);
        ProgramRun r = RunWithArguments(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(c.named), std::string::npos) << r.out;
    }
}

TEST(LensfitSolve, TheSummarySaysWhichStartWasUsed) {
    // Corners alone: no start camera, so the estimate and the plane's
    // homography both run and the better camera is answered.
    ProgramRun r = RunSolver(std::string(EXAMPLES_DIR) + "/left07-corners.json");
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json j = nlohmann::json::parse(r.out);
    const auto& summary = j["summary"];
    const std::string start = summary["start"];
    EXPECT_TRUE(start == "estimate" || start == "homography") << start;
    EXPECT_GT(int(summary["steps"]), 0);
    EXPECT_TRUE(summary["converged"].get<bool>());
    EXPECT_GT(float(summary["firstErrorPixels"]), float(summary["lastErrorPixels"]));
    EXPECT_EQ(float(summary["lastErrorPixels"]), float(j["error"]["pixels"]));

    r = RunSolver(std::string(EXAMPLES_DIR) + "/left07.json");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(nlohmann::json::parse(r.out)["summary"]["start"], "selected camera");
}

TEST(LensfitSolve, BothPhotographsSolveFromTheirCornersAlone) {
    for (const char* name : {"left01", "left07"}) {
        SCOPED_TRACE(name);
        ProgramRun r = RunSolver(std::string(CHESSBOARD_DIR) + "/" + name + "-corners.json");
        ASSERT_EQ(r.status, 0) << r.out;
        nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_LT(float(j["error"]["pixels"]), 1.0f);
        EXPECT_FALSE(j["summary"]["mirrored"].get<bool>());
        // In front of the board (its corners at z = 0, the camera on -z).
        EXPECT_LT(float(j["camera"]["position"][2]), -5.0f);
    }
}

TEST(LensfitSolve, PointsThatFixNoCameraAreAFailureWithoutNumbers) {
    // Each of these once answered code 1 with a camera of no numbers.
    struct Spoilt {
        const char* name;
        const char* points;
    };
    const Spoilt cases[] = {
        {"pixels never placed",
         R"([{"world":[0,0,0],"pixel":[320,240]},{"world":[4,0,0],"pixel":[320,240]},{"world":[0,3,0],"pixel":[320,240]},
            {"world":[4,3,0],"pixel":[320,240]},{"world":[0,0,2],"pixel":[320,240]},{"world":[2,1.5,1],"pixel":[320,240]}])"},
        {"one world position",
         R"([{"world":[1,2,3],"pixel":[100,200]},{"world":[1,2,3],"pixel":[300,100]},{"world":[1,2,3],"pixel":[400,300]},
            {"world":[1,2,3],"pixel":[500,220]},{"world":[1,2,3],"pixel":[200,420]},{"world":[1,2,3],"pixel":[10,20]}])"},
    };
    for (const Spoilt& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = testing::TempDir() + "/spoilt.json";
        FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, R"({"width": 640, "height": 480, "points": %s})", c.points);
        std::fclose(f);
        ProgramRun r = RunSolver(file);
        EXPECT_EQ(r.status, 1) << r.out;
        nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_LT(int(j["code"]), 0);
        EXPECT_TRUE(j["message"].is_string());
        EXPECT_TRUE(j["camera"].is_null());
        EXPECT_EQ(r.out.find("nan"), std::string::npos);
    }
}

}  // namespace

// "lensDistortion": the report also holds the lens fitted to the solved
// camera; without it there is no "lens" at all.
TEST(LensfitSolve, LensDistortionReportsTheLensAndItsError) {
    std::FILE* in = std::fopen((std::string(EXAMPLES_DIR) + "/left07-corners.json").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    nlohmann::json doc = nlohmann::json::parse(in);
    std::fclose(in);
    doc["lensDistortion"] = true;
    char name[] = "/tmp/zt_lens_solve_XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    std::string text = doc.dump();
    ASSERT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
    close(fd);
    ProgramRun r = RunSolver(name);
    std::remove(name);
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json j = nlohmann::json::parse(r.out);
    ASSERT_TRUE(j["lens"].is_object()) << r.out;
    EXPECT_NEAR(double(j["lens"]["k1"]), -0.358, 0.005);
    EXPECT_NEAR(double(j["lens"]["k2"]), 0.357, 0.01);
    EXPECT_NEAR(double(j["lens"]["errorPixels"]), 0.2246, 0.002);
    EXPECT_LT(double(j["lens"]["errorPixels"]), double(j["error"]["pixels"]));

    ProgramRun plain = RunSolver(std::string(EXAMPLES_DIR) + "/left07-corners.json");
    EXPECT_FALSE(nlohmann::json::parse(plain.out).contains("lens"));
}
