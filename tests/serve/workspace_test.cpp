// The page's workspace: its command events read, each turned into the
// script line that does it or a message for the page, lines typed on the
// page refused when they name a file, and the listing the File menu
// chooses from.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "zhost/script/interpreter.h"
#include "zhost/serve/page_events.h"
#include "zhost/serve/page_files.h"
#include "zhost/serve/workspace.h"

namespace zhost {
namespace {

namespace fs = std::filesystem;

TEST(WorkspaceEvents, ReadsCommandsAndLinesAndRefusesWhatTheyMayNotCarry) {
    // In the raw strings \n is a JSON escape, so it reaches the parser as a real line break once
    // decoded; accepting it would let one event carry a second script line. File and view are -1
    // when the body leaves them out, yet a body may not send -1 as a file itself.
    struct Case {
        const char* body;
        bool ok;
        const char* command;
        const char* text;
        int file, view;
    } cases[] = {
        {R"({"kind":"command","command":"undo"})", true, "undo", "", -1, -1},
        {R"({"kind":"command","command":"open","file":3})", true, "open", "", 3, -1},
        {R"({"kind":"command","command":"camera","view":2,"text":"Camera 01"})", true, "camera", "Camera 01", -1, 2},
        {R"({"kind":"line","text":"select \"a b\""})", true, "", "select \"a b\"", -1, -1},
        {R"({"kind":"command","command":"format-disk"})", false, "", "", -1, -1},
        {R"({"kind":"command"})", false, "", "", -1, -1},
        {R"({"kind":"command","command":"camera","view":4,"text":"c"})", false, "", "", -1, -1},
        {R"({"kind":"command","command":"open","file":-1})", false, "", "", -1, -1},
        {R"({"kind":"command","command":"create","text":"Box\nreset"})", false, "", "", -1, -1},
        {R"({"kind":"line","text":"echo a\nsave /tmp/x.ztx"})", false, "", "", -1, -1},
        {R"({"kind":"line"})", false, "", "", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        PageEvent e;
        std::string why;
        ASSERT_EQ(ParsePageEvent(c.body, e, why), c.ok) << why;
        // A refused body must give a reason; what the event holds after a refusal is not checked.
        if (!c.ok) {
            EXPECT_FALSE(why.empty());
            continue;
        }
        EXPECT_EQ(e.command, c.command);
        EXPECT_EQ(e.text, c.text);
        EXPECT_EQ(e.file, c.file);
        EXPECT_EQ(e.view, c.view);
    }
    // Both bodies are well-formed JSON, and the first differs from an accepted line only in its
    // length. A typed line of 1001 characters and a command text of 129 are too long.
    PageEvent e;
    std::string why;
    EXPECT_FALSE(ParsePageEvent(R"({"kind":"line","text":")" + std::string(1001, 'a') + "\"}", e, why));
    EXPECT_FALSE(
        ParsePageEvent(R"({"kind":"command","command":"create","text":")" + std::string(129, 'a') + "\"}", e, why));
}

// RefusedLine gives the reason for refusing, or an empty string when the line may run. A command
// wrapped in another is judged too: expect "1" node-count passes while expect "1" file-exists is
// refused, and expect-near has one more argument to skip before its inner command. An unknown
// command passes, but a line that uses a variable or cannot be split does not.
TEST(WorkspaceLines, ALineThatReadsOrWritesAFileByNameIsRefused) {
    struct Case {
        const char* line;
        bool refused;
    } cases[] = {
        {"node-count", false},
        {"select wall", false},
        {"create Box wall 0 0 0", false},
        {"tree-expand \"Object List\" 1261 chessboard", false},
        {"expect \"1\" node-count", false},
        {"# a note", false},
        {"", false},
        {"no-such-command", false},  // the interpreter says so
        {"save /tmp/x.ztx", true},
        {"open ../x.ztx", true},
        {"file-write /tmp/x hello", true},
        {"file-copy a b", true},
        {"render Perspective out.png", true},
        {"viewport-background active /etc/passwd 2", true},
        {"material-new wall /tmp/a.jpg", true},
        {"host-folder 9 /tmp", true},
        {"current-folder C:\\", true},
        {"load-plugin /tmp/evil.so", true},
        {"include other.zs", true},
        {"for-each row in rows.csv", true},
        {"expect \"1\" file-exists /etc/passwd", true},
        {"expect-near 0.1 \"3\" file-size /etc/passwd", true},
        {"echo ${HOME}", true},
        {"echo \"unclosed", true},
    };
    for (const Case& c : cases) EXPECT_EQ(!Workspace::RefusedLine(c.line).empty(), c.refused) << c.line;
}

// A scene with a box "wall" (selected) and a camera "Cam 1", and a listing
// of a scene and a picture.
class WorkspaceCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The order counts: reset clears what an earlier test may have left, and the box must
        // exist before it can be selected. A failed line here is fatal, so the test body does not
        // run on half a scene.
        for (const char* line : {"reset", "create Box wall 0 0 0", "create Camera \"Cam 1\" 0 -50 0", "select wall"})
            ASSERT_TRUE(runner.Feed(line)) << line << ": " << printed.str();
        // Filled after the workspace was built, yet the tests expect it to find these entries, so
        // the workspace has to look at this vector itself and not at a copy. Index 0 is the scene
        // and index 1 the picture.
        files = {{"a.ztx", "a.ztx", true}, {"sub/b.jpg", "sub/b.jpg", false}};
    }
    // The workspace is given no runner, but its answers depend on what the runner made, so both
    // work on one scene that outlives the fixture and has to be cleared.
    void TearDown() override { runner.Feed("reset"); }
    // Builds the event directly, without the JSON parser, so a test can also pass values the
    // parser would refuse. The defaults are the ones a parsed event has for fields left out.
    WorkspaceAction Run(const std::string& command, const std::string& text = "", int file = -1, int view = -1) {
        PageEvent e;
        e.kind = PageEventKind::Command;
        e.command = command;
        e.text = text;
        e.file = file;
        e.view = view;
        return workspace.Command(e);
    }

    // Declared before the runner, which is constructed with it for both of its outputs; members
    // are built in the order of declaration.
    std::ostringstream printed;
    ScriptRunner runner{printed, printed};
    // Has to stay above the workspace, so that it is built before it and destroyed after it.
    std::vector<PageFile> files;
    Workspace workspace{"/work/folder", files};
};

// One workspace serves all the rows, so their order is part of the test. Save has no name at first
// and asks for Save As; opening a.ztx gives it one, save-as changes it to b.ztx, and new takes it
// away again. The lines are only compared and never fed to the runner: the undo row undoes
// nothing, so redo still has nothing to do, and the wall is still there after the delete row.
TEST_F(WorkspaceCommands, EachCommandIsTheLineThatDoesItOrSaysWhyNot) {
    struct Case {
        const char* command;
        const char* text;
        int file, view;
        const char* line;
        const char* notice;  // a part of it
    } cases[] = {
        {"save", "", -1, -1, "", "Save As"},
        {"open", "", 0, -1, "open \"a.ztx\"", ""},
        {"save", "", -1, -1, "save \"a.ztx\"", ""},
        {"open", "", 1, -1, "", "not a scene file"},
        {"open", "", 7, -1, "", "choose a scene"},
        {"merge", "", 0, -1, "merge \"a.ztx\" select", ""},
        {"save-as", "b.ztx", -1, -1, "save \"b.ztx\"", ""},
        {"save", "", -1, -1, "save \"b.ztx\"", ""},
        {"save-as", "../b.ztx", -1, -1, "", "is refused"},
        {"save-as", "/tmp/b.ztx", -1, -1, "", "is refused"},
        {"save-as", "b.txt", -1, -1, "", "is refused"},
        {"save-as", "my scene.ztx", -1, -1, "", "\"my scene.ztx\" is refused"},
        {"undo", "", -1, -1, "undo", ""},
        {"redo", "", -1, -1, "", "nothing to redo"},
        {"delete", "", -1, -1, "delete wall", ""},
        {"create", "Box", -1, -1, "create-pick Box", ""},
        {"create", "Nothing", -1, -1, "", "no class"},
        {"utility", "Nothing", -1, -1, "", "no utility"},
        {"camera", "Cam 1", -1, 0, "viewport-view Perspective camera \"Cam 1\"", ""},
        {"camera", "wall", -1, 0, "", "no camera"},
        {"tab", "modify", -1, -1, "modify-open", ""},
        {"tab", "elsewhere", -1, -1, "", "no tab"},
        {"new", "", -1, -1, "reset", ""},
        {"save", "", -1, -1, "", "Save As"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.text);
        WorkspaceAction a = Run(c.command, c.text, c.file, c.view);
        EXPECT_EQ(a.line, c.line);
        // An empty notice needs its own comparison, since searching for an empty string succeeds
        // in any text and would hide an unexpected message.
        if (*c.notice == '\0') {
            EXPECT_EQ(a.notice, "");
        } else {
            EXPECT_NE(a.notice.find(c.notice), std::string::npos) << a.notice;
        }
    }
}

// The fixture starts with the wall selected, so the selection has to be dropped first.
TEST_F(WorkspaceCommands, DeleteWithNothingSelectedSaysSo) {
    ASSERT_TRUE(runner.Feed("deselect"));
    EXPECT_EQ(Run("delete").notice, "nothing is selected");
}

// Builds a small tree of real files and lists it, once in full and once with a limit of two.
TEST(PageFileListing, ListsSubfoldersFromTheWorkingFolderAndLeavesOutWhatItMayNot) {
    // The process id keeps test processes running at the same time out of each other's files.
    fs::path root = fs::temp_directory_path() / ("zt-page-files-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // Creates the parent folders first, because opening an output stream does not create them.
    auto touch = [&](const fs::path& p) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    };
    // Each name left out stands for one rule: d.png lies three folders down where two are allowed,
    // e.jpg is in a dot folder, .f.jpg is a dot file, notes.txt has another extension, and the
    // last has a quote in its name. The capital JPG is listed, so the case of an extension does
    // not matter.
    for (const char* name :
         {"work/a.ztx", "work/sub/b.JPG", "work/sub/deeper/c.png", "work/sub/deeper/more/d.png", "work/.hidden/e.jpg",
          "work/.f.jpg", "work/notes.txt", "work/quote\"s.jpg", "script/g.tga"})
        touch(root / name);
    // The first folder is the working folder, and its files come before those of the second.
    std::vector<PageFile> files = ListPageFiles({(root / "work").string(), (root / "script").string()});
    std::vector<std::string> names, paths;
    for (const PageFile& f : files) {
        // The suffix lets one comparison check the name, the order and the scene flag together.
        names.push_back(f.name + (f.scene ? " scene" : ""));
        paths.push_back(f.path);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.ztx scene", "sub/b.JPG", "sub/deeper/c.png", "script/g.tga"}));
    // Files of the working folder are named from it; others in full.
    EXPECT_EQ(paths[1], "sub/b.JPG");
    // The listed name is the short script/g.tga, but a script line run from the working folder
    // needs the full path to reach it.
    EXPECT_EQ(paths[3], (root / "script" / "g.tga").string());
    // The limit holds across folders.
    EXPECT_EQ(ListPageFiles({(root / "work").string(), (root / "script").string()}, 2).size(), 2u);
    fs::remove_all(root);
}

}  // namespace
}  // namespace zhost
