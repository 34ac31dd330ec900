// Completion of the word before the cursor in the interactive session: the
// first word of a line completes to a command; a later word to a viewport
// ("active" or a viewport's name), the title of an open window or dialog,
// or the label of a control of the window the line names before it.
// Candidates that hold blanks come in double quotes, as a script writes
// them. User-interface thread only.
#pragma once

#include <string>
#include <vector>

namespace zhost {

struct Completion {
    size_t wordStart = 0;            // where the word being completed starts in the line
    std::vector<std::string> words;  // the candidates, sorted, each as it would be typed
    std::string common;              // the longest text every candidate starts with
};

// line is the text before the cursor.
Completion CompleteSessionWord(const std::string& line);

}  // namespace zhost
