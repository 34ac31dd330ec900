// The page "zhost --serve" hands out: one HTML file with its style and
// script, no other assets. It shows the host's own pictures and sends the
// person's input back; it draws nothing of the host itself.
#pragma once

#include <string>

namespace zhost {

const std::string& PageHtml();

}  // namespace zhost
