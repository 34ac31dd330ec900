// Fuzz target of the initialisation-file parser: any bytes parse, and after
// an edit the file reads back what was written.
#include "winlayer/ini_document.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using winlayer::IniDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    IniDocument doc = IniDocument::Parse(bytes);
    for (const std::string& section : doc.SectionNames())
        for (const std::string& key : doc.KeyNames(section)) {
            std::string value;
            if (!doc.Get(section, key, value)) std::abort();  // a listed key must be found
        }
    // Names and values as the browser writes them.
    doc.Set("Object Directories", "Count", "2");
    doc.Set("UI", "Use Thumbnails", "1");
    IniDocument again = IniDocument::Parse(doc.Serialize());
    std::string value;
    if (!again.Get("object directories", "COUNT", value) || value != "2") std::abort();
    if (!again.Get("ui", "use thumbnails", value) || value != "1") std::abort();
    again.EmptySection("Object Directories");
    if (IniDocument::Parse(again.Serialize()).Get("Object Directories", "Count", value)) std::abort();
    return 0;
}
