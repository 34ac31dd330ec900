// Script commands for the open-file dialogs and their controls: the drive
// and file-type boxes (combo boxes) and picking a file. The folder list and
// the path field are a list box and an edit field, driven by list-select,
// list-dblclick and edit-type. See docs/script-window-commands.md.
#include "zhost/script/control_lookup.h"
#include "zhost/script/script_command.h"

#include "winlayer/automation.h"
#include "winlayer/combo_box.h"
#include "winlayer/common_dialogs.h"
#include "winlayer/message_queue.h"
#include "winlayer/window.h"

#include <strings.h>

namespace zhost {
namespace {

// Drives combo boxes and open-file dialogs the way a user would, for scripts. Each command checks
// its word count, finds the window by title and then the control in it, and only then reads or
// changes anything. DialogOf and ComboOf report their own failure, so a command that gets null
// from them just answers false. Combo boxes are read with window messages, while typing and
// clicking go through the automation calls.
bool Usage(ScriptContext& ctx, const char* usage) { return ctx.Fail(std::string("usage: ") + usage); }

// Given to FindControlByKey as the kind, so a label leads to the first combo box after it, past
// other controls. Window class names ignore case, hence strcasecmp.
bool IsCombo(HWND w) {
    char name[32] = "";
    GetClassNameA(w, name, sizeof name);
    return strcasecmp(name, WC_COMBOBOX) == 0;
}

HWND DialogOf(ScriptContext& ctx, const std::string& title) {
    HWND w = FindWindowByTitle(title);
    if (!w) ctx.Fail("no window titled \"" + title + "\"");
    return w;
}

HWND ComboOf(ScriptContext& ctx, const std::string& title, const std::string& key) {
    HWND w = DialogOf(ctx, title);
    if (!w) return nullptr;
    std::string why;
    HWND c = FindControlByKey(w, key, IsCombo, why);
    // For a missing control, why starts with "no control", so the message reads: window "Open" has
    // no control 5.
    if (!c) ctx.Fail("window \"" + title + "\" has " + why);
    return c;
}

ScriptCommandRegistrar comboSelect(
    {"combo-select", "combo-select <title> <control> <row>",
     "picks a row of a combo box (by number from 0 or by its text) as the user would",
     [](ScriptContext& ctx, const ScriptArgs& a) {
         if (a.size() != 3) return Usage(ctx, "combo-select <title> <control> <row>");
         HWND combo = ComboOf(ctx, a[0], a[1]);
         if (!combo) return false;
         // A user could not reach such a box, so the script may not either. combo-print has no
         // such test and also reads hidden boxes.
         if (!IsWindowVisible(combo) || !IsWindowEnabled(combo))
             return ctx.Fail("the combo box " + a[1] + " is hidden or disabled");
         int row = -1;
         // A whole number is taken as a row number, never as text: a row that reads "12" has to be
         // picked by its position.
         if (IsWholeNumber(a[2])) {
             if (!ParseInt(ctx, a[2], row)) return false;
         } else {
             // A start of -1 searches from the first row. No match answers CB_ERR, which is -1 and
             // falls to the range check below.
             row = static_cast<int>(SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(a[2].c_str())));
         }
         int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
         // Covers both a text that was not found and a number out of range: with 3 rows, 0 to 2
         // pass.
         if (row < 0 || row >= count)
             return ctx.Fail("the combo box has no row " + a[2] + " (" + std::to_string(count) + " rows)");
         return SelectComboRow(combo, row) ? true : ctx.Fail("the combo box refused row " + a[2]);
     }});

ScriptCommandRegistrar comboPrint(
    {"combo-print", "combo-print <title> <control> rows|selection|text|count",
     "prints a combo box's rows, its selected row (-1 for none), the selected text or the count",
     [](ScriptContext& ctx, const ScriptArgs& a) {
         if (a.size() != 3) return Usage(ctx, "combo-print <title> <control> rows|selection|text|count");
         HWND combo = ComboOf(ctx, a[0], a[1]);
         if (!combo) return false;
         int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
         int selected = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
         if (a[2] == "rows") {
             for (int i = 0; i < count; ++i) ctx.Print(ComboRowText(combo, i));
         } else if (a[2] == "selection") {
             ctx.Print(std::to_string(selected));
         } else if (a[2] == "text") {
             ctx.Print(ComboRowText(combo, selected));
         } else if (a[2] == "count") {
             ctx.Print(std::to_string(count));
         } else {
             return ctx.Fail("unknown property '" + a[2] + "' (rows, selection, text, count)");
         }
         return true;
     }});

ScriptCommandRegistrar filePick(
    {"file-pick", "file-pick <title> <name>",
     "in an open-file dialog: types the file name (or a path) into its name field and presses OK",
     [](ScriptContext& ctx, const ScriptArgs& a) {
         if (a.size() != 2) return Usage(ctx, "file-pick <title> <name>");
         HWND dialog = DialogOf(ctx, a[0]);
         if (!dialog) return false;
         HWND name = GetDlgItem(dialog, edt1);
         HWND ok = GetDlgItem(dialog, IDOK);
         // The name field and the OK button are looked up by their standard dialog ids; a window
         // that lacks either is refused before anything is typed.
         if (!name || !ok) return ctx.Fail("\"" + a[0] + "\" is not an open-file dialog (no file name field)");
         // The name has to be in the field before OK is pressed, so a failed typing ends the
         // command with the dialog still unconfirmed.
         WinStatus typed = TypeIntoControl(name, a[1]);
         if (!typed.ok) return ctx.Fail(typed.message);
         WinStatus pressed = ClickControl(ok);
         return pressed.ok || ctx.Fail(pressed.message);
     }});

}  // namespace
}  // namespace zhost
