#include "zhost/serve/page_html.h"

namespace zhost {

namespace {

// The page's files (zhost/serve/page/) joined into one document at build
// time.
constexpr char PAGE[] = {
#include "page_document.inc"
};

}  // namespace

const std::string& PageHtml() {
    static const std::string page(PAGE, sizeof PAGE);
    return page;
}

}  // namespace zhost
