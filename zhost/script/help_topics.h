// The topics "help" groups the commands by, as the pages of docs/ describe
// them: each topic names its page and the commands it holds.
#pragma once

#include <string>
#include <vector>

namespace zhost {

struct HelpTopic {
    const char* title;
    const char* page;  // under docs/
    std::vector<std::string> commands;
};

const std::vector<HelpTopic>& HelpTopics();

// The lines of the "help" listing: each topic's title and page, then its
// registered commands by name, one "  <usage>  -- <summary>" a line; last,
// under "Other commands", any command no topic holds.
std::vector<std::string> HelpListing();

}  // namespace zhost
