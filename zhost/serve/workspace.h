// The page's workspace: its menus (File, Edit, Views) and the command
// panel's tabs, each turned into the script line that does the same, and
// what the page needs to show them: the classes and utilities plug-ins
// registered, the undo and redo steps' names, the cameras, the command
// mode's prompt and the cursor. Nothing here opens a file by a name the
// page typed: files come from the listing by index, and a saved scene's
// name is a plain name in the working folder.
//
// Threads: the user-interface thread only.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "zhost/serve/page_events.h"
#include "zhost/serve/page_files.h"

namespace zhost {

struct WorkspaceAction {
    std::string line;    // the script line to run ("" for none)
    std::string notice;  // why nothing runs, for the page
};

class Workspace {
public:
    // The folder scenes are saved into and the listing files are chosen
    // from.
    Workspace(std::string saveFolder, const std::vector<PageFile>& files)
        : saveFolder(std::move(saveFolder)), files(files) {}

    WorkspaceAction Command(const PageEvent& e);
    // Why a line typed on the page may not run ("" when it may): a command
    // that reads or writes a file by the name typed is refused, as is a
    // line that names no command.
    static std::string RefusedLine(const std::string& line);
    // The workspace's part of the page's state.
    nlohmann::json State() const;
    // The scene's file, as the page shows it ("" before a save or open).
    const std::string& SceneName() const { return sceneName; }

private:
    WorkspaceAction FromListing(const PageEvent& e, bool merge);

    std::string saveFolder;
    const std::vector<PageFile>& files;
    std::string scenePath, sceneName;
};

}  // namespace zhost
