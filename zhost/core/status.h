// Status: the result of a host operation that can fail on bad input (a scene
// file, a plug-in library). Errors are values: the message names the file
// and what was wrong, ready to be shown to the user.
#pragma once

#include <string>
#include <utility>

namespace zhost {

class Status {
public:
    Status() = default;
    static Status Ok() { return Status(); }
    static Status Error(std::string message) { return Status(std::move(message)); }
    // "<file>: <what>", the form every loader uses.
    static Status FileError(const std::string& file, const std::string& what) { return Status(file + ": " + what); }

    bool ok() const { return !failed; }
    const std::string& message() const { return text; }

private:
    explicit Status(std::string message) : failed(true), text(std::move(message)) {}
    bool failed = false;
    std::string text;
};

}  // namespace zhost
