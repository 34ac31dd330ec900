// zhost: the stand-in host program.
//
//   zhost [--plugins <folder>] [--script <file>]
//
// Loads the plug-ins of the folder, runs the script (standard input when no
// file is given), then unloads everything. Exit status 0 when every line of
// the script succeeded, 1 when one failed, 2 for bad program arguments.
// Every message box is printed on standard error as it is shown.
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "winlayer/automation.h"
#include "winlayer/message_box.h"
#include "zhost/core/plugin_loader.h"
#include "zhost/script/interpreter.h"
#include "zhost/script/script_file.h"
#include "zhost/ui/host_interface.h"

namespace {

// Panels close (plug-ins get their end editing) before the scene and the
// libraries go away.
void Shutdown() {
    zhost::ShutdownUserInterface();
    zhost::ShutdownHost();
}

// One line a box, so that a failure a script did not expect is seen:
//   message box: <caption> | <text> | <answer>
// with line breaks in the text written as \n.
void PrintMessageBox(const MessageBoxRecord& box) {
    std::string text;
    for (char c : box.text) text += c == '\n' ? std::string("\\n") : std::string(1, c);
    std::cerr << "message box: " << box.caption << " | " << text << " | " << MessageBoxAnswerName(box.answer) << "\n";
}

int Usage() {
    std::cerr << "usage: zhost [--plugins <folder>] [--script <file>]\n";
    return 2;
}

// Script tests write their files under ZT_OUT; it may not exist yet.
void MakeFolders(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0777);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit is reported as a failed save, not a killed host.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string plugins, script;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--plugins") && i + 1 < argc)
            plugins = argv[++i];
        else if (!std::strcmp(argv[i], "--script") && i + 1 < argc)
            script = argv[++i];
        else
            return Usage();
    }
    if (const char* out = std::getenv("ZT_OUT"); out && *out) MakeFolders(out);
    SetMessageBoxObserver(PrintMessageBox);

    if (!plugins.empty()) {
        std::vector<zhost::Status> errors;
        zhost::Status s = zhost::ThePlugins().LoadFolder(plugins, &errors);
        if (!s.ok()) std::cerr << "zhost: " << s.message() << "\n";
        for (const zhost::Status& e : errors) std::cerr << "zhost: " << e.message() << "\n";
    }

    zhost::ScriptRunner runner(std::cout, std::cerr);
    int status;
    if (script.empty()) {
        status = runner.Run(std::cin, "<stdin>");
    } else {
        std::ifstream in;
        if (std::string why = zhost::OpenScriptFile(script, in); !why.empty()) {
            std::cerr << "zhost: " << script << ": " << why << "\n";
            Shutdown();
            return 2;
        }
        status = runner.Run(in, script);
    }
    std::cout.flush();
    Shutdown();
    return status;
}
