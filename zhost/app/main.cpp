// zhost: the stand-in host program. Loads the plug-ins, runs a script (a
// file, standard input, or a session typed at a terminal), then unloads
// everything. Exit status 0 when every statement succeeded, 1 when one
// failed, 2 for bad program arguments, a missing plug-in folder or a script
// that cannot be read; an interactive session ends with 0 unless its input
// could not be read.
#include <unistd.h>

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "winlayer/automation.h"
#include "winlayer/message_box.h"
#include "zhost/app/program_paths.h"
#include "zhost/core/host_folders.h"
#include "zhost/core/plugin_loader.h"
#include "zhost/script/interactive_session.h"
#include "zhost/script/interpreter.h"
#include "zhost/script/script_files.h"
#include "zhost/serve/serve_session.h"
#include "zhost/ui/host_interface.h"

#ifndef ZT_VERSION
#define ZT_VERSION "unknown"
#endif

namespace {

const char* const ABOUT =
    "zhost: the stand-in host for the Zentrax plug-ins. It loads the plug-in\n"
    "libraries of a folder and runs a script of commands that build a scene,\n"
    "drive the plug-ins' panels and dialogs as a user would, render viewports\n"
    "to PNG files and check what they print. Without --script it reads the\n"
    "script from standard input; on a terminal it is an interactive session\n"
    "(\"help\" lists the commands, \"help <command>\" shows one, \"quit\" ends).";

const char* const FOOTER =
    "Documents: docs/zhost.md (the program and the scene commands),\n"
    "docs/script-language.md (variables, loops, include, expect) and the other\n"
    "pages of docs/ in the source tree; installed, under share/doc/zentrax.\n"
    "Environment: ZT_OUT, when set, is created as a folder before the script runs.";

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

// Script tests write their files under ZT_OUT; it may not exist yet.
void MakeFolders(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0777);
    }
}

// The folder asked for, or the first default one that has plug-ins.
bool ChoosePluginFolder(std::string& folder) {
    if (!folder.empty()) {
        std::string why = zhost::CheckPluginFolder(folder);
        if (why.empty()) return true;
        std::cerr << "zhost: " << why << "\n";
        return false;
    }
    std::vector<std::string> tried = zhost::DefaultPluginFolders(zhost::ProgramFolder());
    for (const std::string& f : tried) {
        if (zhost::CheckPluginFolder(f).empty()) {
            folder = f;
            return true;
        }
    }
    std::cerr << "zhost: no plug-in folder found beside the program; tried:\n";
    for (const std::string& f : tried) std::cerr << "  " << zhost::CheckPluginFolder(f) << "\n";
    std::cerr << "Name one with --plugins <folder>.\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit is reported as a failed save, not a killed host.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{ABOUT, "zhost"};
    app.footer(FOOTER);
    std::string plugins, script;
    std::vector<std::string> folders;
    bool keepGoing = false, interactive = false;
    app.add_option("--plugins", plugins, "folder of plug-in libraries (default: the plugins folder beside the program)")
        ->option_text("<folder>");
    app.add_option("--script", script, "script file to run (default: standard input)")->option_text("<file>");
    app.add_flag("--keep-going", keepGoing, "a failed expect does not stop the script; all are listed at the end");
    app.add_flag("-i,--interactive", interactive, "a session with a prompt even when standard input is not a terminal");
    app.add_option("--folder", folders, "a host folder plug-ins ask for, by number (9, 12); may repeat")
        ->option_text("<id>=<path>");
    bool serve = false;
    zhost::ServeOptions serveOptions;
    app.add_flag("--serve", serve,
                 "after the script (if any), serve a live page of the host to a web browser; the address with its "
                 "access token is printed");
    app.add_option("--port", serveOptions.port, "the page's port (default 7878; 0 takes any free port)")
        ->option_text("<n>")
        ->check(CLI::Range(0, 65535));
    app.add_option("--address", serveOptions.address, "the address the page is served on (default 127.0.0.1)")
        ->option_text("<address>");
    app.set_version_flag("--version", std::string("zhost ") + ZT_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "zhost: " << e.what() << "\nRun zhost --help for the options.\n";
        return 2;
    }

    if (!ChoosePluginFolder(plugins)) return 2;
    // The host's folders exist before any plug-in asks for them. A default
    // that cannot be made is reported; a folder asked for must be made.
    if (zhost::Status s = zhost::StartHostFolders(); !s.ok()) std::cerr << "zhost: " << s.message() << "\n";
    for (const std::string& f : folders) {
        if (zhost::Status s = zhost::SetHostFolderFromText(f); !s.ok()) {
            std::cerr << "zhost: --folder " << f << ": " << s.message() << "\n";
            return 2;
        }
    }
    if (const char* out = std::getenv("ZT_OUT"); out && *out) MakeFolders(out);
    SetMessageBoxObserver(PrintMessageBox);

    // The user interface starts, and registers the Interface with the core,
    // before any plug-in is loaded.
    zhost::TheHostInterface();
    std::vector<zhost::Status> errors;
    zhost::Status s = zhost::ThePlugins().LoadFolder(plugins, &errors);
    if (!s.ok()) std::cerr << "zhost: " << s.message() << "\n";
    for (const zhost::Status& e : errors) std::cerr << "zhost: " << e.message() << "\n";

    int status;
    {
        zhost::ScriptRunner runner(std::cout, std::cerr);
        runner.SetKeepGoing(keepGoing);
        if (!script.empty())
            status = runner.RunFile(script);
        else if (serve)
            status = 0;
        else if (interactive || isatty(STDIN_FILENO))
            status = zhost::RunInteractiveSession(runner);
        else
            status = runner.Run(std::cin, "<stdin>");
    }
    if (serve && status == 0) {
        // The page may open the pictures and scenes of the working folder
        // and of the script's folder, and saves scenes in the first.
        char here[4096];
        if (getcwd(here, sizeof here)) serveOptions.folders.push_back(here);
        if (!script.empty()) serveOptions.folders.push_back(zhost::AbsoluteFolderOf(script));
        status = zhost::ServePage(serveOptions, std::cout, std::cerr);
    }
    std::cout.flush();
    Shutdown();
    return status;
}
