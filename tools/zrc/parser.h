// Reads a preprocessed resource script into a ResourceScript.
//
// Statements: STRINGTABLE; DIALOG and DIALOGEX with STYLE, EXSTYLE,
// CAPTION, FONT, CLASS, MENU and the control lines CONTROL, PUSHBUTTON,
// DEFPUSHBUTTON, LTEXT, RTEXT, CTEXT, CHECKBOX, AUTOCHECKBOX, RADIOBUTTON,
// AUTORADIOBUTTON, STATE3, AUTO3STATE, GROUPBOX, LISTBOX, EDITTEXT,
// COMBOBOX; BITMAP, CURSOR and ICON naming an image file beside the script;
// VERSIONINFO; LANGUAGE (ignored); TEXTINCLUDE and DESIGNINFO blocks
// (skipped). Numbers may be expressions with | + - * / & ~ and parentheses;
// styles may remove default bits with NOT.
#pragma once

#include "preprocessor.h"
#include "script_model.h"

namespace zrc {

// How deeply BLOCKs may nest in a VERSIONINFO.
constexpr int MAX_VERSION_BLOCK_DEPTH = 16;

struct ParseResult {
    bool ok = true;
    Diagnostic error;
    ResourceScript script;
};

ParseResult ParseScript(const PreprocessResult& input, const std::string& sourceName);
// Preprocesses and parses a file; images are read beside the file that
// names them.
ParseResult CompileFile(const std::string& path, const std::vector<std::string>& includeDirs);

}  // namespace zrc
