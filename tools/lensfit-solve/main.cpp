// lensfit-solve: solves a camera from control points in a JSON file with the
// same solver, the same pixel-to-screen conversion and the same messages as
// the camera-match utility, and prints the result as JSON.
//
// Exit status: 0 when a camera was computed, 1 when the solve failed (the
// output says why), 2 for unusable input or arguments.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "solve_report.h"

namespace {

bool ReadAll(const std::string& name, std::string& text) {
    std::ostringstream s;
    if (name == "-") {
        s << std::cin.rdbuf();
    } else {
        std::ifstream f(name, std::ios::binary);
        if (!f) return false;
        s << f.rdbuf();
    }
    text = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Solves a camera from control points: each point's position in the scene and where it lies\n"
        "in a photograph. Reads one JSON file and prints the camera, its error, each point's projection\n"
        "and a summary of the run (the start used, the steps, the first and last error) as JSON.\n"
        "Without a start camera in the file the solve starts from the points alone, and for points on\n"
        "one plane also from the plane's homography, keeping the better fit.\n",
        "lensfit-solve"};
    std::string input;
    app.add_option("INPUT", input, "the JSON file to solve, or - for standard input")->required();
    app.set_version_flag("--version", std::string("lensfit-solve ") + LENSFIT_SOLVE_VERSION);
    app.footer(
        "Exit status: 0 a camera was computed, 1 the solve failed (the output says why), 2 the input or the "
        "arguments cannot be used.\nThe input and output fields are described in docs/lensfit-solve.md.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version go to standard output with status 0; a mistake
        // is named on standard error.
        return app.exit(e) == 0 ? 0 : 2;
    }

    std::string text;
    if (!ReadAll(input, text)) {
        std::fprintf(stderr, "lensfit-solve: cannot read %s\n", input.c_str());
        return 2;
    }
    SolveInput in;
    std::string message;
    if (!ParseSolveInput(text, in, message)) {
        std::fprintf(stderr, "lensfit-solve: %s: %s\n", input.c_str(), message.c_str());
        return 2;
    }
    int code = 0;
    std::cout << SolveAndReport(in, code).dump(1) << "\n";
    return code == SOLVE_OK ? 0 : 1;
}
