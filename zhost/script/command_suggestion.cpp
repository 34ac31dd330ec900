// Suggesting the command a mistyped name meant.
#include "zhost/script/command_suggestion.h"

#include <algorithm>
#include <vector>

#include "zhost/script/script_command.h"

namespace zhost {

size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string NearestCommand(const std::string& typed) {
    // Names are short; a long line pasted by mistake is not compared.
    if (typed.empty() || typed.size() > 64) return "";
    std::string best;
    size_t bestDistance = 0;
    for (const ScriptCommandInfo* c : AllScriptCommands()) {
        size_t d = EditDistance(typed, c->name);
        if (best.empty() || d < bestDistance) {
            best = c->name;
            bestDistance = d;
        }
    }
    // At most a third of the letters wrong, and at least one right.
    size_t allowed = std::max<size_t>(1, typed.size() / 3);
    return bestDistance <= allowed ? best : "";
}

}  // namespace zhost
