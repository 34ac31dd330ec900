// lensfit-solve run as a program: the examples solve, bad input is refused
// with a message naming the field and a non-zero exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
};

// Runs the program on a file, capturing standard output and error together.
ProgramRun RunSolver(const std::string& file) {
    ProgramRun r;
    std::string command = std::string("\"") + LENSFIT_SOLVE + "\" \"" + file + "\" 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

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
        {"iterations-too-many.json", "iterations: expected an integer from 0 to 10000"},
        {"rotation-two-rows.json", "camera.rotation: expected three rows"},
        {"target-at-eye.json", "camera: target must differ from position"},
        {"no-such-file.json", "cannot read"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.file);
        ProgramRun r = RunSolver(std::string(BAD_INPUT_DIR) + "/" + c.file);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

}  // namespace
