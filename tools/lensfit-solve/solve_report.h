// The command-line solver's run: the file's points as the registry would
// hold them, the solve with its checks, and the result as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "solve_input.h"

// Solves the input and answers the report; code receives the solve's result
// code (1 for a camera).
nlohmann::ordered_json SolveAndReport(const SolveInput& input, int& code);
