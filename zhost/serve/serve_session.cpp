/*
 * Turns queued page events into routed input or script lines, runs them, and publishes pictures
 * with a JSON state once something may have changed. Run starts the server, installs the hooks and
 * loops over Turn, which gives back one script line at a time for RunLine; while a line runs, the
 * runner can call Turn again through its line source. The Session object holds what these steps
 * share, and its stale marks and counters decide when a publication is due. The quit callback
 * touches only the atomic flag and the event queue.
 */
#include "zhost/serve/serve_session.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "winlayer/automation.h"
#include "winlayer/message_box.h"
#include "winlayer/message_queue.h"
#include "zhost/core/object_params.h"
#include "zhost/core/scene.h"
#include "zhost/core/text_format.h"
#include "zhost/script/interpreter.h"
#include "zhost/script/script_lexer.h"
#include "zhost/serve/access_token.h"
#include "zhost/serve/input_router.h"
#include "zhost/serve/page_files.h"
#include "zhost/serve/page_message_box.h"
#include "zhost/serve/page_server.h"
#include "zhost/serve/part_pictures.h"
#include "zhost/serve/recorded_script.h"
#include "zhost/serve/workspace.h"
#include "zhost/ui/host_interface.h"

namespace zhost {

namespace {

using nlohmann::json;

// The handler does nothing but set this flag, as little else is allowed in a signal handler;
// Stopping polls it between steps.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int) { stopSignal = 1; }

constexpr size_t SCRIPT_LINES_KEPT = 1000;
constexpr size_t OUTPUT_LINES_KEPT = 200;
// The wait given to TakeAll when no event is left over. The signal handler wakes nothing, so this
// is also about how long an idle session takes to notice a stop signal.
constexpr auto EVENT_WAIT = std::chrono::milliseconds(20);

// A path goes in quotes even when plain, as the page's lines always wrote it.
std::string Quoted(const std::string& path) {
    // Quotes are added only where QuoteScriptWord left the word bare, so a path it has already
    // quoted does not get a second pair.
    std::string word = QuoteScriptWord(path);
    return word.front() == '"' ? word : "\"" + word + "\"";
}

void Keep(std::deque<std::string>& lines, const std::string& line, size_t limit) {
    lines.push_back(line);
    while (lines.size() > limit) lines.pop_front();
}

// Describes the first four selected nodes at most, one line each: name and position, then "; name
// value" for each parameter when the node's object offers ObjectParams.
std::vector<std::string> SelectionLines() {
    std::vector<std::string> lines;
    Scene& scene = TheScene();
    SceneTime t = scene.Time();
    for (SceneNode* n : scene.Selection()) {
        if (lines.size() >= 4) break;
        std::string line = n->Name() + ": position " + FormatPoint(n->GetNodeTransform(t).GetTranslation());
        if (auto* params = dynamic_cast<ObjectParams*>(n->GetNodeObject()))
            for (auto& [name, value] : params->Params(t)) line += "; " + name + " " + value;
        lines.push_back(line);
    }
    return lines;
}

class Session {
public:
    Session(const ServeOptions& options, std::ostream& out, std::ostream& err)
        : options(options),
          out(out),
          err(err),
          runner(runnerOut, runnerOut),
          router(pictures, [this](const std::string& line) { script.Add(line); }) {}

    int Run();

private:
    bool Stopping() const { return quitRequested || stopSignal; }
    // One turn of the host's loop; answers true with a script line to run
    // (or, inside a modal dialog's loop, with "" once input was taken, so
    // the dialog sees whether it ended).
    bool Turn(std::string& line, bool modal);
    void TakeCommand(const PageEvent& e);
    void RunLine(const std::string& line);
    void CollectOutput();
    void Publish();
    // Whether anything may look different since the last publication.
    bool Stale() const;

    // Members are built in this order, and some are given earlier ones: runner writes to
    // runnerOut, router gets pictures, workspace gets options and files. The router's lambda uses
    // script, which is declared later, so it must not be called during construction.
    const ServeOptions& options;
    std::ostream& out;
    std::ostream& err;
    std::ostringstream runnerOut;
    ScriptRunner runner;
    PageEventQueue events;
    PublishedState state;
    PartPictures pictures;
    InputRouter router;
    std::atomic<bool> quitRequested{false};
    std::deque<PageEvent> backlog;  // taken, not yet handled (in order)
    std::deque<std::string> pendingLines;
    RecordedScript script{SCRIPT_LINES_KEPT};
    std::deque<std::string> output;
    std::vector<PageFile> files;
    Workspace workspace{options.folders.empty() ? "" : options.folders.front(), files};
    std::string notice;
    bool ended = false;
    // What the last publication saw; counters that moved since mean the
    // host drew its views or a window procedure ran (the worker threads'
    // results among them).
    PartPictures::Stale stale;
    // When the first input of the next publication was taken.
    std::chrono::steady_clock::time_point inputTaken;
    bool inputWaiting = false;
    unsigned long lastProcedureCalls = 0;
    // Starts at -1 so that even a redraw count of 0 differs from it at the first publication.
    int lastViewRedraws = -1;
};

int Session::Run() {
    PageServerOptions serverOptions;
    serverOptions.address = options.address;
    serverOptions.port = options.port;
    serverOptions.token = MakeAccessToken();
    // The flag is set before the wake, so a loop that comes out of its wait finds it already set.
    PageServer server(serverOptions, events, state, [this] {
        quitRequested = true;
        events.Wake();
    });
    // Listed and published before the server starts, so the first request finds a full state and
    // not the initial "{}".
    files = ListPageFiles(options.folders);
    Publish();
    std::string why;
    if (!server.Start(why)) {
        err << "zhost: " << why << "\n";
        return 2;
    }
    out << "zhost: the page is at " << PageAddress(options.address, server.Port(), serverOptions.token) << "\n"
        << "zhost: Ctrl+C (or the page's Quit) ends the session" << std::endl;

    // Installed only once the server has started, so the early return above leaves the process's
    // handlers alone; the old ones are put back at the end.
    auto oldInt = std::signal(SIGINT, OnStopSignal);
    auto oldTerm = std::signal(SIGTERM, OnStopSignal);
    runner.SetInteractive(true);
    // A command still running inside Feed asks for its next line here. This nested Turn works on
    // the same backlog and pending lines as the outer loop.
    runner.SetLineSource([this](std::string& line) { return Turn(line, true); });
    // A box shown to the person: its answer is a line of the session's
    // script, ahead of the action that showed it.
    SetMessageBoxAsker([this](const MessageBoxRecord& box) {
        size_t mark = script.Mark();
        int answer = AskWithMessageBoxDialog(box);
        script.AnswerBox(mark, box.caption, MessageBoxAnswerName(answer));
        return answer;
    });

    std::string line;
    while (!Stopping())
        if (Turn(line, false)) RunLine(line);

    // The asker captures this session, so it has to be removed before the session goes.
    SetMessageBoxAsker({});
    // The page's last state says the host has ended; its update streams
    // get a moment to carry it before the server stops.
    ended = true;
    Publish();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    server.Stop();
    std::signal(SIGINT, oldInt);
    std::signal(SIGTERM, oldTerm);
    out << "zhost: the page session ended" << std::endl;
    return 0;
}

// Each pass hands out a pending line if there is one; otherwise it takes events, works through the
// backlog and publishes. False comes back only when the session is stopping. Say a key, an
// accepted typed line and a click arrive together: the key is routed, the typed line becomes
// pending and is returned, and the click waits in the backlog until the next call, after the line
// has run.
bool Session::Turn(std::string& line, bool modal) {
    while (!Stopping()) {
        if (!pendingLines.empty()) {
            line = pendingLines.front();
            pendingLines.pop_front();
            // Recorded when handed out, not when queued, so the script lists it after the input
            // that was handled before it.
            script.Add(line);
            Keep(output, "> " + line, OUTPUT_LINES_KEPT);
            return true;
        }
        // With events left over the queue is only polled, so they are not held up by the wait.
        for (PageEvent& e : events.TakeAll(backlog.empty() ? EVENT_WAIT : std::chrono::milliseconds(0))) {
            // The clock starts at the first event since the last publication; later ones must not
            // move it, or the time reported would be too short.
            if (backlog.empty() && !inputWaiting) inputTaken = std::chrono::steady_clock::now();
            inputWaiting = true;
            backlog.push_back(std::move(e));
        }
        PumpUntilIdle();
        bool acted = !backlog.empty();
        // What the page is told of input it sent that did nothing lasts
        // until its next input.
        if (acted) notice.clear();
        // Stops as soon as a command yields a line: events behind it were sent later and have to
        // meet the scene as that line leaves it.
        while (!backlog.empty() && pendingLines.empty() && !Stopping()) {
            PageEvent e = std::move(backlog.front());
            backlog.pop_front();
            bool command = e.kind == PageEventKind::Background || e.kind == PageEventKind::OpenScene ||
                           e.kind == PageEventKind::SaveScene || e.kind == PageEventKind::Command ||
                           e.kind == PageEventKind::Line;
            if (command) {
                TakeCommand(e);
            } else {
                // Listed anew for each routed event, since handling the one before may have
                // changed which parts there are.
                pictures.ListParts();
                // HoldsView is read on both sides of Handle, so an event that begins or ends the
                // hold marks the views stale as well.
                bool viewBefore = router.HoldsView();
                std::string why = router.Handle(e);
                if (!why.empty()) notice = why;
                if (viewBefore || router.HoldsView() || e.part.compare(0, 4, "view") == 0 ||
                    e.kind == PageEventKind::Key)
                    stale.views = true;
            }
            stale.windows = true;
            PumpUntilIdle();
        }
        if (acted || Stale()) Publish();
        if (!pendingLines.empty()) continue;
        // Outside a modal loop, input alone does not end the turn; the loop goes on until there is
        // a line to run.
        if (modal && acted) {
            line.clear();
            return true;
        }
    }
    return false;
}

// Turns a page command into a pending line or a notice and runs nothing itself. Typed lines are
// dealt with before the dialog test, so they get through while a dialog is open; the other
// commands are refused then.
void Session::TakeCommand(const PageEvent& e) {
    // A typed line may answer a dialog, as a script's next line does.
    if (e.kind == PageEventKind::Line) {
        std::string why = Workspace::RefusedLine(e.text);
        if (!why.empty())
            notice = why;
        else if (!e.text.empty())
            pendingLines.push_back(e.text);
        return;
    }
    if (pictures.DialogShown()) {
        notice = "a dialog is open";
        return;
    }
    if (e.kind == PageEventKind::SaveScene || e.kind == PageEventKind::Command) {
        // A save request becomes the workspace's save-as command, with the name moved to text,
        // where Workspace::Command reads it.
        PageEvent asked = e;
        if (e.kind == PageEventKind::SaveScene) {
            asked.command = "save-as";
            asked.text = e.name;
        }
        WorkspaceAction action = workspace.Command(asked);
        if (!action.notice.empty()) notice = action.notice;
        if (!action.line.empty()) pendingLines.push_back(action.line);
        return;
    }
    // Valid indexes run from 0 to files.size() - 1: with three files listed, both 3 and -1 end in
    // the notice.
    if (e.file < 0 || size_t(e.file) >= files.size()) {
        notice = "no such file in the listing";
        return;
    }
    const PageFile& f = files[size_t(e.file)];
    if (e.kind == PageEventKind::OpenScene) {
        if (!f.scene) {
            notice = f.name + " is not a scene file";
            return;
        }
        pendingLines.push_back("open " + Quoted(f.path));
    } else {
        if (f.scene) {
            notice = f.name + " is not a picture";
            return;
        }
        pendingLines.push_back("viewport-background active " + Quoted(f.path) + " 2");
    }
}

void Session::RunLine(const std::string& line) {
    if (line.empty()) return;
    runner.Feed(line);
    CollectOutput();
    // The line may have written a file or changed anything drawn, so the folders are read again
    // and both views and windows count as stale.
    files = ListPageFiles(options.folders);
    stale.views = stale.windows = true;
    Publish();
}

void Session::CollectOutput() {
    std::string text = runnerOut.str();
    // Emptied after each reading, so the next call sees only new text and no line is shown twice.
    runnerOut.str("");
    if (text.empty()) return;
    out << text << std::flush;
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) Keep(output, l, OUTPUT_LINES_KEPT);
}

// Refreshes the stale pictures, describes the parts and the session as JSON, hands both over
// together and then resets the stale marks. The refresh has to come before Parts is read, so that
// the versions in the text belong to the pictures published with it.
void Session::Publish() {
    // A dialog's own lines print while it is open.
    CollectOutput();
    HostInterface& host = TheHostInterface();
    if (host.Viewports().Redraws() != lastViewRedraws) stale.viewsDrawn = true;
    if (WindowProcedureCalls() != lastProcedureCalls) stale.windows = true;
    auto drawStart = std::chrono::steady_clock::now();
    std::map<std::string, PartPicture> changed = pictures.Refresh(stale);
    auto drawEnd = std::chrono::steady_clock::now();
    json parts = json::array();
    std::set<std::string> shown;
    for (const ShownPart& p : pictures.Parts()) {
        // These names become the keep set of PublishedState::Publish: a part left out here loses
        // its stored picture there.
        shown.insert(p.name);
        const char* kind = p.kind == PartKind::View ? "view" : p.kind == PartKind::Panel ? "panel" : "window";
        json controls = json::array();
        for (const ControlBox& c : ControlsOf(p)) {
            json box = {{"id", c.id}, {"class", c.className}, {"text", c.text},    {"x", c.x},
                        {"y", c.y},   {"width", c.width},     {"height", c.height}};
            if (c.className == "ListBox") {
                box["top"] = c.topRow;
                box["rowHeight"] = c.rowHeight;
                box["rows"] = c.rows;
                box["selection"] = c.selection;
            }
            if (!c.items.empty()) {
                json items = json::array();
                for (const ControlBox::Item& i : c.items)
                    items.push_back(
                        {{"path", i.path}, {"x", i.x}, {"y", i.y}, {"width", i.width}, {"height", i.height}});
                box["items"] = std::move(items);
            }
            controls.push_back(std::move(box));
        }
        parts.push_back({{"name", p.name},
                         {"kind", kind},
                         {"title", p.title},
                         {"version", p.version},
                         {"width", p.width},
                         {"height", p.height},
                         {"controls", controls}});
    }
    // An event's file number is looked up in this same vector, so the index sent has to be the
    // position in it.
    json fileList = json::array();
    for (size_t i = 0; i < files.size(); ++i)
        fileList.push_back({{"index", i}, {"name", files[i].name}, {"scene", files[i].scene}});
    json s = {
        {"parts", parts},
        {"dialog", pictures.DialogShown()},
        {"active", host.Viewports().ActiveIndex()},
        {"selection", SelectionLines()},
        {"files", fileList},
        {"script", std::vector<std::string>(script.Lines().begin(), script.Lines().end())},
        {"output", std::vector<std::string>(output.begin(), output.end())},
        {"notice", notice},
        {"workspace", workspace.State()},
        {"ended", ended},
    };
    // Where a publication's time went, in microseconds: handling the input
    // taken since the last one, drawing the parts, writing this state.
    auto micros = [](auto d) { return std::chrono::duration_cast<std::chrono::microseconds>(d).count(); };
    // Without new input the time is given as 0, because inputTaken then still belongs to an
    // earlier publication.
    s["timing"] = {{"input", inputWaiting ? micros(drawStart - inputTaken) : 0},
                   {"draw", micros(drawEnd - drawStart)},
                   {"state", micros(std::chrono::steady_clock::now() - drawEnd)}};
    inputWaiting = false;
    // Window texts and program output may hold bytes that are not UTF-8; with replace they turn
    // into the replacement character, where the default would make dump throw.
    state.Publish(changed, shown, s.dump(-1, ' ', false, json::error_handler_t::replace));
    // Taken after the drawing and the controls' places, which call window
    // procedures themselves.
    stale = {};
    lastProcedureCalls = WindowProcedureCalls();
    lastViewRedraws = host.Viewports().Redraws();
}

// The flags carry what Turn and RunLine marked; the counters catch what happened without page
// input, such as a window procedure run while messages were pumped.
bool Session::Stale() const {
    return stale.views || stale.windows || WindowProcedureCalls() != lastProcedureCalls ||
           TheHostInterface().Viewports().Redraws() != lastViewRedraws;
}

}  // namespace

int ServePage(const ServeOptions& options, std::ostream& out, std::ostream& err) {
    // A signal left over from an earlier session in this process would otherwise end this one
    // before its first turn.
    stopSignal = 0;
    Session session(options, out, err);
    return session.Run();
}

}  // namespace zhost
