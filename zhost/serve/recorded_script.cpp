#include "zhost/serve/recorded_script.h"

#include "zhost/script/script_lexer.h"

namespace zhost {

void RecordedScript::Add(const std::string& line) {
    lines.push_back(line);
    while (lines.size() > limit) {
        lines.pop_front();
        ++dropped;
    }
}

void RecordedScript::AnswerBox(size_t mark, const std::string& caption, const std::string& answer) {
    // The box's buttons belong to the box's window, which the router names
    // by its caption.
    std::string ownClick = "button-click " + QuoteScriptWord(caption) + " ";
    size_t at = mark > dropped ? mark - dropped : 0;
    if (at > lines.size()) at = lines.size();
    for (size_t i = at; i < lines.size();)
        if (lines[i].compare(0, ownClick.size(), ownClick) == 0)
            lines.erase(lines.begin() + long(i));
        else
            ++i;
    lines.insert(lines.begin() + long(at), "msgbox-answer " + answer);
}

}  // namespace zhost
