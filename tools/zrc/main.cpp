// zrc: the resource compiler. Turns a resource script into a C++ source
// with the module's resource table.
//
//   zrc <script.rc> -o <out.cpp> [-I <folder>]... [--depfile <file>]
//
// Errors are printed as "file:line: error: message" and end the program with
// status 1, which fails the build.
#include "emitter.h"
#include "file_text.h"
#include "parser.h"
#include "winlayer/file_replace.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// An output already holding the text is left alone, so the build does not
// recompile what did not change. Only a regular file is compared: a device
// such as /dev/full would read without end.
std::string WriteIfChanged(const std::string& path, const std::string& text) {
    std::string old;
    if (zrc::IsRegularFile(path) && zrc::ReadWholeFile(path, old) && old == text) return "";
    return winlayer::ReplaceFileContent(path, text.data(), text.size());
}

int Usage() {
    std::fprintf(stderr, "usage: zrc <script.rc> -o <out.cpp> [-I <folder>]... [--depfile <file>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit is reported as a failed write, not a killed build.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string input, output, depfile;
    std::vector<std::string> includeDirs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "-o" || a == "-I" || a == "--depfile") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "-o")
                output = v;
            else if (a == "-I")
                includeDirs.push_back(v);
            else
                depfile = v;
        } else if (a.rfind("-I", 0) == 0 && a.size() > 2) {
            includeDirs.push_back(a.substr(2));
        } else if (!a.empty() && a[0] != '-' && input.empty()) {
            input = a;
        } else {
            return Usage();
        }
    }
    if (input.empty() || output.empty()) return Usage();
    zrc::ParseResult result = zrc::CompileFile(input, includeDirs);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.error.Format().c_str());
        return 1;
    }
    if (std::string why = WriteIfChanged(output, zrc::EmitSource(result.script)); !why.empty()) {
        std::fprintf(stderr, "%s:0: error: cannot write %s: %s\n", input.c_str(), output.c_str(), why.c_str());
        return 1;
    }
    if (std::string why = depfile.empty() ? "" : WriteIfChanged(depfile, zrc::EmitDepfile(result.script, output));
        !why.empty()) {
        std::fprintf(stderr, "%s:0: error: cannot write %s: %s\n", input.c_str(), depfile.c_str(), why.c_str());
        return 1;
    }
    return 0;
}
