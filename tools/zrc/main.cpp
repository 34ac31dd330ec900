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

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool WriteIfChanged(const std::string& path, const std::string& text) {
    std::string old;
    if (zrc::ReadWholeFile(path, old) && old == text) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

int Usage() {
    std::fprintf(stderr, "usage: zrc <script.rc> -o <out.cpp> [-I <folder>]... [--depfile <file>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (!WriteIfChanged(output, zrc::EmitSource(result.script))) {
        std::fprintf(stderr, "%s:0: error: cannot write %s\n", input.c_str(), output.c_str());
        return 1;
    }
    if (!depfile.empty() && !WriteIfChanged(depfile, zrc::EmitDepfile(result.script, output))) {
        std::fprintf(stderr, "%s:0: error: cannot write %s\n", input.c_str(), depfile.c_str());
        return 1;
    }
    return 0;
}
