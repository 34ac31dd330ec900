// CStr: the host's text string, an owned run of 8-bit characters with a
// terminating 0. data() is never null.
#pragma once

#include <cstddef>
#include <string>

class CStr {
public:
    CStr() = default;
    CStr(const char* s) : text(s ? s : "") {}
    CStr(const std::string& s) : text(s) {}

    const char* data() const { return text.c_str(); }
    operator const char*() const { return text.c_str(); }
    int Length() const { return int(text.size()); }
    bool IsEmpty() const { return text.empty(); }
    CStr& operator=(const char* s) {
        text = s ? s : "";
        return *this;
    }
    CStr& operator+=(const CStr& s) {
        text += s.text;
        return *this;
    }
    bool operator==(const CStr& s) const { return text == s.text; }
    bool operator==(const char* s) const { return text == (s ? s : ""); }
    // Replaces the text with the printf-style formatted result.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    const std::string& str() const { return text; }

private:
    std::string text;
};
using HostText = CStr;
