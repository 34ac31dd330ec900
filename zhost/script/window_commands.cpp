// Script commands that drive and inspect the Windows-shaped user interface:
// windows by title, controls by id or label, message boxes. See
// docs/script-window-commands.md. Every command works through winlayer's
// automation API; the host pumps the message queue after each command.
#include "zhost/script/control_lookup.h"
#include "zhost/script/script_command.h"

#include "winlayer/automation.h"
#include "winlayer/canvas.h"
#include "winlayer/message_box.h"
#include "winlayer/message_queue.h"
#include "winlayer/render.h"
#include "winlayer/resources.h"
#include "winlayer/window.h"

namespace zhost {
namespace {

// Lets a script work windows, controls and message boxes through static registrar objects, each
// holding a command's name, usage, help and handler. A typical handler checks the argument count,
// finds the window by title and the control within it, and passes the handle to an automation call
// whose status becomes the command's result. The lookup helpers report their own failures, so a
// handler that gets null or false from them just returns false. Message box answers are queued
// before the boxes appear, and the boxes shown are then checked one after another. That queue and
// that record outlast a single command, until msgbox-clear empties them.
bool ArgCount(ScriptContext& ctx, const ScriptArgs& args, size_t least, size_t most, const char* usage) {
    if (args.size() < least || args.size() > most) return ctx.Fail(std::string("usage: ") + usage);
    return true;
}

// The window of a title, or a failure that lists the titles there are.
HWND WindowOf(ScriptContext& ctx, const std::string& title) {
    // A null result has already been reported when it reaches the caller, which must return false
    // without a message of its own.
    HWND w = FindWindowByTitle(title);
    if (w) return w;
    std::string known;
    // Builds a quoted list with commas between the titles, such as "Main", "Options", so that a
    // mistyped title can be corrected from the message alone.
    for (const std::string& t : WindowTitles()) known += (known.empty() ? "" : ", ") + ("\"" + t + "\"");
    ctx.Fail("no window titled \"" + title + "\"" +
             (known.empty() ? std::string(" (no windows)") : " (windows: " + known + ")"));
    return nullptr;
}

// A control by its id or its label (control_lookup.h).
HWND ControlOf(ScriptContext& ctx, const std::string& title, const std::string& key) {
    HWND w = WindowOf(ctx, title);
    if (!w) return nullptr;
    // The lookup fills this with the end of a sentence, which is why the message below breaks off
    // after "has".
    std::string why;
    HWND c = FindControlByKey(w, key, nullptr, why);
    if (!c) ctx.Fail("window \"" + title + "\" has " + why);
    return c;
}

// A row by its number (from 0) or by its text.
bool RowOf(ScriptContext& ctx, HWND list, const std::string& key, int& row) {
    // A key made of digits is always a row number, so a row whose text is "3" cannot be reached by
    // that text. The number is not compared with the length of the list here; it goes on to the
    // list call as it is.
    if (IsWholeNumber(key)) return ParseInt(ctx, key, row);
    row = FindListRow(list, key);
    // A negative row means that no text matched. Fail runs only then, because || stops at a true
    // left side.
    return row >= 0 || ctx.Fail("the list has no row \"" + key + "\"");
}

// Turns an automation status into a handler's result, passing the status message on as the
// script's error.
bool Done(ScriptContext& ctx, const WinStatus& s) { return s.ok ? true : ctx.Fail(s.message); }

ScriptCommandRegistrar windowFind({"window-find", "window-find <title>",
                                   "prints 1 when a window or dialog with the title exists, else 0",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       if (!ArgCount(ctx, a, 1, 1, "window-find <title>")) return false;
                                       // Calls the search directly and not WindowOf, since a
                                       // missing window is a valid answer here and must not fail
                                       // the command.
                                       ctx.Print(FindWindowByTitle(a[0]) ? "1" : "0");
                                       return true;
                                   }});

ScriptCommandRegistrar windowList({"window-list", "window-list",
                                   "prints the title of every window and dialog, oldest first",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       if (!ArgCount(ctx, a, 0, 0, "window-list")) return false;
                                       // One Print for each title, so with no windows open the
                                       // command prints nothing and still succeeds.
                                       for (const std::string& t : WindowTitles()) ctx.Print(t);
                                       return true;
                                   }});

ScriptCommandRegistrar buttonClick({"button-click", "button-click <title> <control>",
                                    "clicks a control of the window as the user would",
                                    [](ScriptContext& ctx, const ScriptArgs& a) {
                                        if (!ArgCount(ctx, a, 2, 2, "button-click <title> <control>")) return false;
                                        HWND c = ControlOf(ctx, a[0], a[1]);
                                        // ClickControl runs only with a control in hand; for a
                                        // null one the lookup has already given the reason.
                                        return c && Done(ctx, ClickControl(c));
                                    }});

ScriptCommandRegistrar checkSet({"check-set", "check-set <title> <control> 0|1",
                                 "sets a check box by clicking it when its state differs",
                                 [](ScriptContext& ctx, const ScriptArgs& a) {
                                     if (!ArgCount(ctx, a, 3, 3, "check-set <title> <control> 0|1")) return false;
                                     // The value is checked before the lookup, so anything but 0
                                     // or 1 is reported as such even when the window does not
                                     // exist either.
                                     if (a[2] != "0" && a[2] != "1")
                                         return ctx.Fail("check-set wants 0 or 1, not " + a[2]);
                                     HWND c = ControlOf(ctx, a[0], a[1]);
                                     // Passes the state wanted, not a toggle, so giving the same
                                     // command twice leaves the box as the first one set it.
                                     return c && Done(ctx, SetCheckState(c, a[2] == "1"));
                                 }});

// Does the work of both list commands. The caller passes its own usage text, so that a wrong
// argument count is answered with the syntax of the command that was typed.
bool ChooseRow(ScriptContext& ctx, const ScriptArgs& a, bool twice, const char* usage) {
    if (!ArgCount(ctx, a, 3, 3, usage)) return false;
    HWND c = ControlOf(ctx, a[0], a[1]);
    int row = 0;
    // The control must be tested first, because RowOf searches that list when the row is given by
    // its text.
    if (!c || !RowOf(ctx, c, a[2], row)) return false;
    return Done(ctx, twice ? DoubleClickListRow(c, row) : SelectListRow(c, row));
}

ScriptCommandRegistrar listSelect({"list-select", "list-select <title> <control> <row>",
                                   "selects a list row (from 0) as the user would",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       return ChooseRow(ctx, a, false, "list-select <title> <control> <row>");
                                   }});

ScriptCommandRegistrar listDoubleClick({"list-dblclick", "list-dblclick <title> <control> <row>",
                                        "double-clicks a list row (from 0)",
                                        [](ScriptContext& ctx, const ScriptArgs& a) {
                                            return ChooseRow(ctx, a, true, "list-dblclick <title> <control> <row>");
                                        }});

ScriptCommandRegistrar editType({"edit-type", "edit-type <title> <control> <text>",
                                 "types the text into an edit field (replacing it) and presses Enter",
                                 [](ScriptContext& ctx, const ScriptArgs& a) {
                                     // The count is exact, so a text with spaces has to arrive as
                                     // a single argument.
                                     if (!ArgCount(ctx, a, 3, 3, "edit-type <title> <control> <text>")) return false;
                                     HWND c = ControlOf(ctx, a[0], a[1]);
                                     return c && Done(ctx, TypeIntoControl(c, a[2]));
                                 }});

// A control's text as the terminal and the scripts read it: texts that are
// UTF-8 already (file names, say) stay; other 8-bit texts are the window
// character set's (a plug-in's "\xB0" for the degree sign) and become UTF-8.
std::string PrintableText(const std::string& text) {
    // Stays true only while the bytes follow the UTF-8 pattern from the start of the text. The
    // decision is for the whole text: one byte out of place and all of it is converted below.
    bool utf8 = true;
    for (size_t i = 0; i < text.size() && utf8;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length of the sequence: 0x41 stands alone, 0xC3
        // starts two bytes, 0xE2 three and 0xF0 four. Any other byte cannot start a character and
        // gives 0, as the lone degree sign 0xB0 does.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Also catches a sequence cut off by the end of the text, so the loop below never reads
        // past it.
        if (n == 0 || i + n > text.size()) {
            utf8 = false;
            break;
        }
        // Each following byte must have 10 as its top two bits, that is, lie from 0x80 to 0xBF. A
        // mismatch clears the flag, which ends the outer loop at its next test.
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) utf8 = false;
        i += n;
    }
    // Plain ASCII and empty texts leave here unchanged as well, since they are valid UTF-8.
    if (utf8) return text;
    std::string out;
    // Each byte is taken as the character with that same number, from 0 to 255, so no conversion
    // table is needed.
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Numbers from 0x80 to 0xFF take two bytes: the top two bits go into the first and the
            // low six into the second. 0xB0 becomes 0xC2 0xB0.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

ScriptCommandRegistrar controlPrint(
    {"control-print", "control-print <title> <control> text|enabled|checked|visible|class|rect|count|rows|selection",
     "prints a property of a control", [](ScriptContext& ctx, const ScriptArgs& a) {
         if (!ArgCount(ctx, a, 3, 3, "control-print <title> <control> <property>")) return false;
         HWND c = ControlOf(ctx, a[0], a[1]);
         if (!c) return false;
         std::vector<std::string> lines;
         // The property name is not checked here; one that cannot be answered comes back as a
         // failed status. The result is a list because a property such as rows can give more than
         // one line.
         WinStatus s = ControlProperty(c, a[2], lines);
         if (!s.ok) return ctx.Fail(s.message);
         // Converted line by line, so one row in the window character set does not affect another
         // that is UTF-8 already.
         for (const std::string& l : lines) ctx.Print(PrintableText(l));
         return true;
     }});

ScriptCommandRegistrar listPrint({"list-print", "list-print <title> <control> <row>",
                                  "prints the text of a list row (from 0)",
                                  [](ScriptContext& ctx, const ScriptArgs& a) {
                                      if (!ArgCount(ctx, a, 3, 3, "list-print <title> <control> <row>")) return false;
                                      HWND c = ControlOf(ctx, a[0], a[1]);
                                      int row = 0;
                                      // Takes only a number, unlike the two commands that choose a
                                      // row, since finding a row by its text just to print that
                                      // text would tell nothing.
                                      if (!c || !ParseInt(ctx, a[2], row)) return false;
                                      std::vector<std::string> rows;
                                      // Fetches all the rows and picks one, which also gives the
                                      // count for the range check and its message.
                                      WinStatus s = ControlProperty(c, "rows", rows);
                                      if (!s.ok) return ctx.Fail(s.message);
                                      // With three rows, 0 to 2 are valid. Negative numbers must
                                      // be stopped here, before the cast to size_t would turn them
                                      // into huge indexes.
                                      if (row < 0 || row >= static_cast<int>(rows.size()))
                                          return ctx.Fail("row " + a[2] + " is out of range (" +
                                                          std::to_string(rows.size()) + " rows)");
                                      ctx.Print(rows[static_cast<size_t>(row)]);
                                      return true;
                                  }});

ScriptCommandRegistrar windowPrint({"window-print", "window-print <title> text|enabled|visible|rect",
                                    "prints a property of the window itself",
                                    [](ScriptContext& ctx, const ScriptArgs& a) {
                                        if (!ArgCount(ctx, a, 2, 2, "window-print <title> <property>")) return false;
                                        HWND w = WindowOf(ctx, a[0]);
                                        if (!w) return false;
                                        std::vector<std::string> lines;
                                        // The same property call as for a control, given the
                                        // window's own handle.
                                        WinStatus s = ControlProperty(w, a[1], lines);
                                        if (!s.ok) return ctx.Fail(s.message);
                                        for (const std::string& l : lines) ctx.Print(l);
                                        return true;
                                    }});

ScriptCommandRegistrar windowTree({"window-tree", "window-tree <title>",
                                   "prints the window and all its controls, one line each",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       if (!ArgCount(ctx, a, 1, 1, "window-tree <title>")) return false;
                                       HWND w = WindowOf(ctx, a[0]);
                                       if (!w) return false;
                                       // The description comes as finished lines, and each is
                                       // printed on its own.
                                       for (const std::string& l : DescribeWindowTree(w)) ctx.Print(l);
                                       return true;
                                   }});

ScriptCommandRegistrar windowClose({"window-close", "window-close <title>",
                                    "asks the window to close, as its close box does (a dialog takes it as Cancel)",
                                    [](ScriptContext& ctx, const ScriptArgs& a) {
                                        if (!ArgCount(ctx, a, 1, 1, "window-close <title>")) return false;
                                        HWND w = WindowOf(ctx, a[0]);
                                        // Posted, not sent: the command returns before the window
                                        // has seen the message, which is handled when the queue is
                                        // next pumped. Success means that the request was queued,
                                        // not that the window has closed, so a script has to check
                                        // that with a later command.
                                        return w && PostMessageA(w, WM_CLOSE, 0, 0);
                                    }});

ScriptCommandRegistrar windowPng({"window-png", "window-png <title> <file.png>",
                                  "draws the window and its controls into a PNG file",
                                  [](ScriptContext& ctx, const ScriptArgs& a) {
                                      if (!ArgCount(ctx, a, 2, 2, "window-png <title> <file.png>")) return false;
                                      HWND w = WindowOf(ctx, a[0]);
                                      if (!w) return false;
                                      std::string error = winlayer::TextFontProblem();
                                      // Runs only when the text font is in order, so no file is
                                      // written with a known font problem. Both steps report
                                      // through the same string, where empty means success.
                                      if (error.empty()) error = DrawWindowToPng(w, ctx.ResolvePath(a[1]));
                                      return error.empty() ? true : ctx.Fail(error);
                                  }});

ScriptCommandRegistrar cursorPrint({"cursor-print", "cursor-print",
                                    "prints the current cursor: arrow, wait, ... or <module>:<number>",
                                    [](ScriptContext& ctx, const ScriptArgs& a) {
                                        if (!ArgCount(ctx, a, 0, 0, "cursor-print")) return false;
                                        ctx.Print(CursorName(GetCursor()));
                                        return true;
                                    }});

ScriptCommandRegistrar msgboxAnswer({"msgbox-answer", "msgbox-answer ok|cancel|yes|no|abort|retry|ignore ...",
                                     "queues answers for the next message boxes, in order",
                                     [](ScriptContext& ctx, const ScriptArgs& a) {
                                         // The number of answers is open, so there is no upper
                                         // limit to check, but giving none at all would do nothing
                                         // and is refused.
                                         if (a.empty())
                                             return ctx.Fail(
                                                 "usage: msgbox-answer ok|cancel|yes|no|abort|retry|ignore ...");
                                         // A first pass over all the words before any is queued,
                                         // so "ok maybe" fails without leaving the ok behind for
                                         // some later box.
                                         for (const std::string& word : a)
                                             if (!MessageBoxAnswerFromName(word))
                                                 return ctx.Fail("unknown message box answer '" + word + "'");
                                         // The second pass cannot fail on a name, and it keeps the
                                         // order in which the answers were typed.
                                         for (const std::string& word : a)
                                             QueueMessageBoxAnswer(MessageBoxAnswerFromName(word));
                                         return true;
                                     }});

ScriptCommandRegistrar msgboxList({"msgbox-list", "msgbox-list",
                                   "prints every message box shown: caption | text | style | answer",
                                   [](ScriptContext& ctx, const ScriptArgs& a) {
                                       if (!ArgCount(ctx, a, 0, 0, "msgbox-list")) return false;
                                       // Goes through the whole record of boxes and only reads it,
                                       // so listing them does not count as checking them.
                                       for (const MessageBoxRecord& box : MessageBoxesShown())
                                           ctx.Print(DescribeMessageBox(box));
                                       return true;
                                   }});

ScriptCommandRegistrar msgboxExpect({"msgbox-expect", "msgbox-expect <text> [<caption>] | msgbox-expect none",
                                     "checks the next message box shown (in order), or that no other box was shown",
                                     [](ScriptContext& ctx, const ScriptArgs& a) {
                                         if (!ArgCount(ctx, a, 1, 2,
                                                       "msgbox-expect <text> [<caption>] | msgbox-expect none"))
                                             return false;
                                         // The word is special only when it stands alone. A box
                                         // whose text really is "none" can be checked by giving
                                         // its caption as well.
                                         if (a.size() == 1 && a[0] == "none") {
                                             // Holds the boxes shown that no expectation has
                                             // accounted for yet. The failure gives their number
                                             // and describes the first, the one to look into.
                                             auto rest = UnexpectedMessageBoxes();
                                             if (rest.empty()) return true;
                                             return ctx.Fail("expected no further message box but " +
                                                             std::to_string(rest.size()) +
                                                             " were shown, first: " + DescribeMessageBox(rest.front()));
                                         }
                                         // The caption is passed as a pointer so that one left
                                         // out, a null, differs from one given as an empty string.
                                         return Done(ctx, ExpectMessageBox(a[0], a.size() > 1 ? &a[1] : nullptr));
                                     }});

ScriptCommandRegistrar msgboxClear({"msgbox-clear", "msgbox-clear", "forgets the boxes shown and the queued answers",
                                    [](ScriptContext& ctx, const ScriptArgs& a) {
                                        if (!ArgCount(ctx, a, 0, 0, "msgbox-clear")) return false;
                                        // Clears both the record and the queue, so that neither
                                        // old boxes nor unused answers carry over into the next
                                        // part of a script.
                                        ResetMessageBoxes();
                                        return true;
                                    }});

}  // namespace
}  // namespace zhost
