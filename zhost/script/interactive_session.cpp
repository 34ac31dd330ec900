// RunInteractiveSession over libedit on a terminal, or plain lines.
#include "zhost/script/interactive_session.h"

#include <histedit.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "zhost/script/interpreter.h"
#include "zhost/script/session_completion.h"

namespace zhost {

namespace {

const char* const PROMPT = "zhost> ";
const char* const MORE_PROMPT = "...> ";
constexpr int HISTORY_SIZE = 1000;

// Where one line comes from: answers false at the end of input, with
// failed set when the input could not be read.
using LineReader = std::function<bool(const char* prompt, std::string& line, bool& failed)>;

bool ReadPlainLine(const char* prompt, std::string& line, bool& failed) {
    std::cout << prompt << std::flush;
    if (std::getline(std::cin, line)) return true;
    failed = std::cin.bad();
    return false;
}

// libedit's state for one session on a terminal.
class LineEditor {
public:
    LineEditor() {
        editor = el_init("zhost", stdin, stdout, stderr);
        history = history_init();
        if (!editor || !history) return;
        HistEvent event;
        ::history(history, &event, H_SETSIZE, HISTORY_SIZE);
        ::history(history, &event, H_SETUNIQUE, 1);
        if (const char* home = std::getenv("HOME"); home && *home) {
            historyFile = std::string(home) + "/.zhost_history";
            ::history(history, &event, H_LOAD, historyFile.c_str());
        }
        el_set(editor, EL_CLIENTDATA, this);
        el_set(editor, EL_PROMPT, &LineEditor::Prompt);
        el_set(editor, EL_EDITOR, "emacs");
        el_set(editor, EL_HIST, ::history, history);
        // The wide form keeps our own names; the narrow one copies them, and
        // libedit never frees the copies.
        el_wset(editor, EL_ADDFN, L"zhost-complete", L"completes a command, viewport, window or control",
                &LineEditor::Complete);
        el_set(editor, EL_BIND, "^I", "zhost-complete", nullptr);
        el_source(editor, nullptr);  // the user's ~/.editrc
    }
    ~LineEditor() {
        HistEvent event;
        if (history && !historyFile.empty()) ::history(history, &event, H_SAVE, historyFile.c_str());
        if (editor) el_end(editor);
        if (history) history_end(history);
    }
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    bool Ready() const { return editor && history; }

    bool Read(const char* prompt, std::string& line, bool& failed) {
        currentPrompt = prompt;
        int count = 0;
        const char* text = el_gets(editor, &count);
        if (!text) {
            failed = count < 0;
            return false;
        }
        line.assign(text, size_t(count));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) {
            HistEvent event;
            ::history(history, &event, H_ENTER, line.c_str());
        }
        return true;
    }

private:
    static LineEditor* Of(EditLine* e) {
        void* self = nullptr;
        el_get(e, EL_CLIENTDATA, &self);
        return static_cast<LineEditor*>(self);
    }
    static char* Prompt(EditLine* e) { return const_cast<char*>(Of(e)->currentPrompt); }

    // Tab: the one candidate (and a blank after it), else as much as all
    // candidates share, else the list of them under the line.
    static unsigned char Complete(EditLine* e, int) {
        const LineInfo* info = el_line(e);
        std::string before(info->buffer, size_t(info->cursor - info->buffer));
        Completion c = CompleteSessionWord(before);
        if (c.words.empty()) return CC_REFRESH_BEEP;
        const std::string typed = before.substr(c.wordStart);
        std::string insert = c.words.size() == 1 ? c.words[0] + " " : c.common;
        if (insert.size() > typed.size()) {
            el_deletestr(e, int(typed.size()));
            el_insertstr(e, insert.c_str());
            return CC_REDISPLAY;
        }
        std::fputc('\n', stdout);
        for (const std::string& w : c.words) std::fprintf(stdout, "%s\n", w.c_str());
        return CC_REDISPLAY;
    }

    EditLine* editor = nullptr;
    History* history = nullptr;
    std::string historyFile;
    const char* currentPrompt = PROMPT;
};

}  // namespace

int RunInteractiveSession(ScriptRunner& runner) {
    runner.SetInteractive(true);
    std::unique_ptr<LineEditor> editor;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        editor = std::make_unique<LineEditor>();
        if (!editor->Ready()) editor.reset();  // plain lines will do
    }
    bool quit = false, failed = false;
    auto read = [&](std::string& line) {
        if (quit) return false;
        const char* prompt = runner.Pending() ? MORE_PROMPT : PROMPT;
        if (!(editor ? editor->Read(prompt, line, failed) : ReadPlainLine(prompt, line, failed))) return false;
        quit = !runner.Pending() && (line == "quit" || line == "exit");
        return !quit;
    };
    // While a modal dialog is open, its loop asks for the next lines.
    runner.SetLineSource(read);
    std::string line;
    while (read(line)) runner.Feed(line);
    std::cout << "\n";
    // Reports a loop left open and the failed expects; a session's failed
    // lines were reported as they came and do not make its status.
    runner.Finish();
    return failed ? 2 : 0;
}

}  // namespace zhost
