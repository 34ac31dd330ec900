// Names in scene files.
#include "zhost/core/scene_names.h"

#include <algorithm>
#include <vector>

#include "zhost/core/scene_format.h"

namespace zhost::scenefile {

// Holds names in scene files to MAX_NAME bytes with no zero byte among them: CheckName tests a
// text before it is saved, and ReadName applies the same two tests to a chunk.
Status CheckName(const std::string& text, const std::string& what) {
    std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
    if (text.size() > MAX_NAME)
        return Status::Error(what + " (\"" + shown + "\") is " + std::to_string(text.size()) +
                             " bytes long; a scene file holds names of at most " + std::to_string(MAX_NAME));
    if (text.find('\0') != std::string::npos) return Status::Error(what + " holds a zero byte");
    return Status::Ok();
}

std::string ReadName(ChunkReader& r, std::string& text, const std::string& where, const char* what, const char* label) {
    uint32_t len = r.CurrentChunkLength();
    // Tested before ReadAll, so an oversized chunk is refused without its data being read.
    if (len > MAX_NAME) return where + ": " + what + " of absurd length " + std::to_string(len);
    std::vector<uint8_t> buf;
    if (!r.ReadAll(buf, label ? label : what)) return r.Damage();
    if (std::find(buf.begin(), buf.end(), 0) != buf.end()) return where + ": " + what + " holds a zero byte";
    // The caller's text is touched only here, so a failure above leaves it as it was.
    text.assign(buf.begin(), buf.end());
    return "";
}

}  // namespace zhost::scenefile
