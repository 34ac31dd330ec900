// Feeds arbitrary bytes to lensfit-solve's input reader and solves what it
// accepts, with the checks the command-line solver runs. Any input must end
// in a refusal or a result code; a success must carry a finite camera, a
// finite error and finite projections, and a failure no camera.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "solve_input.h"
#include "solve_report.h"

namespace {

// Keeps one run short: the iterations' cost grows with both, and what the
// checks see does not need thousands of either.
constexpr size_t kMostPoints = 64;
constexpr int kMostIterations = 100;

bool FiniteNumbers(const nlohmann::ordered_json& j) {
    if (j.is_number_float()) return std::isfinite(j.get<double>());
    if (j.is_array() || j.is_object()) {
        for (const auto& e : j)
            if (!FiniteNumbers(e)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SolveInput in;
    std::string message;
    if (!ParseSolveInput(std::string(reinterpret_cast<const char*>(data), size), in, message)) {
        if (message.empty()) std::abort();
        return 0;
    }
    if (in.points.size() > kMostPoints) in.points.resize(kMostPoints);
    if (in.settings.iterations > kMostIterations) in.settings.iterations = kMostIterations;
    int code = 0;
    nlohmann::ordered_json report = SolveAndReport(in, code);
    if (code == 1) {
        if (report["camera"].is_null() || !FiniteNumbers(report["camera"]) || !FiniteNumbers(report["error"]) ||
            !FiniteNumbers(report["points"]) || !FiniteNumbers(report["diagnosis"]))
            std::abort();
        // A flagged point is a used one, and the worst point is one too.
        const auto& d = report["diagnosis"];
        for (const char* key : {"worstPoint", "misplacedPoint"})
            if (!d[key].is_null() && !report["points"][d[key].get<size_t>()]["used"].get<bool>()) std::abort();
    } else {
        if (code >= 0 || report["message"].is_null() || !report["camera"].is_null()) std::abort();
    }
    return 0;
}
