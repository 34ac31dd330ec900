// The resource compiler's preprocessor and parser under libFuzzer: any
// script text must end in a table or a diagnostic naming a file and line,
// never a crash, a hang or undefined behaviour; a script that compiles must
// also emit its source.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "emitter.h"
#include "parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // A folder that does not exist, so that includes and images named by the
    // input find nothing beside the script (absolute names still may).
    zrc::ParseResult r = zrc::ParseScript(zrc::PreprocessText(text, "/nonexistent/zrc_fuzz/input.rc", {}), "input.rc");
    if (r.ok) {
        std::string source = zrc::EmitSource(r.script);
        if (source.empty()) std::abort();
    } else if (r.error.file.empty() || r.error.message.empty()) {
        std::abort();
    }
    return 0;
}
