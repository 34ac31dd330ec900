// The script of a page session: the lines the page's input and commands
// stand for, the newest kept, for the page to show. A message box's answer
// goes in ahead of the lines recorded while the box was open, as a replay
// needs it: before the action that showed it.
//
// Threads: the user-interface thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace zhost {

class RecordedScript {
public:
    explicit RecordedScript(size_t limit) : limit(limit) {}

    // Appends a line; the oldest go once there are more than the limit.
    void Add(const std::string& line);
    const std::deque<std::string>& Lines() const { return lines; }

    // A place between two lines, which stays put as old lines go.
    size_t Mark() const { return dropped + lines.size(); }
    // Puts "msgbox-answer <answer>" at the place marked (the front, when the
    // lines there have gone) and drops the click on the box's own button
    // ("button-click <caption> ...") recorded since: the answer is that
    // click.
    void AnswerBox(size_t mark, const std::string& caption, const std::string& answer);

private:
    size_t limit;
    std::deque<std::string> lines;
    size_t dropped = 0;  // lines that went from the front
};

}  // namespace zhost
