// The page's events as the server reads them from a request body: any
// bytes must give an event within its limits or a refusal, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "zhost/serve/page_events.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    zhost::PageEvent e;
    std::string why;
    if (zhost::ParsePageEvent(body, e, why)) {
        if (e.x < -32767 || e.x > 32767 || e.y < -32767 || e.y > 32767) std::abort();
        if (e.kind == zhost::PageEventKind::SaveScene && !zhost::IsSceneFileName(e.name)) std::abort();
        if (!e.part.empty() && !zhost::IsPartName(e.part)) std::abort();
    } else if (why.empty()) {
        std::abort();
    }
    return 0;
}
