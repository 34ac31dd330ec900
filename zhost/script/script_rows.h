// The rows a script's for-each loop runs over: the elements of a JSON array
// or the lines of a CSV file, each as named fields.
//
// A JSON element that is an object gives one field per member, nested
// members and array elements joined with dots ("pixel.0", "board.rows");
// an element that is not an object gives the field "" (the loop variable
// itself). Strings are given without quotes, numbers as written in the
// file, true/false/null as words; a member that is an object or array is
// also given as its JSON text. A CSV file's first line names the fields;
// fields are separated by commas, a field in double quotes may hold commas
// and "" for a quote; blanks around unquoted fields are dropped.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zhost {

using ScriptRow = std::vector<std::pair<std::string, std::string>>;

// Reads the rows of a file, a JSON file (".json") or a CSV file (any other
// name). For JSON, member names the array by its path of member names
// joined with dots (empty: the whole file is the array). Answers false with
// why set to a message naming the file and the fault.
bool ReadScriptRows(const std::string& path, const std::string& member, std::vector<ScriptRow>& rows, std::string& why);
// The same, from text already read; path only names it in messages.
bool ParseJsonRows(const std::string& text, const std::string& member, const std::string& path,
                   std::vector<ScriptRow>& rows, std::string& why);
bool ParseCsvRows(const std::string& text, const std::string& path, std::vector<ScriptRow>& rows, std::string& why);

}  // namespace zhost
