// Rows of JSON arrays and CSV files for the script's loops.
#include "zhost/script/script_rows.h"

#include <nlohmann/json.hpp>

#include "zhost/script/script_files.h"

namespace zhost {

namespace {

using nlohmann::json;

// Deeper files are refused: the reader and the flattening recurse.
constexpr int MAX_JSON_DEPTH = 64;

std::string Scalar(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

void Flatten(const json& v, const std::string& name, ScriptRow& row) {
    if (!v.is_object() && !v.is_array()) {
        row.emplace_back(name, Scalar(v));
        return;
    }
    if (!name.empty()) row.emplace_back(name, v.dump());
    std::string prefix = name.empty() ? "" : name + ".";
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) Flatten(*it, prefix + it.key(), row);
    } else {
        for (size_t i = 0; i < v.size(); ++i) Flatten(v[i], prefix + std::to_string(i), row);
    }
}

// Splits one CSV line; answers false at an unterminated quote.
bool SplitCsv(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    size_t i = 0, n = line.size();
    auto trim = [](std::string s) {
        size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    };
    for (;;) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::string field;
        if (i < n && line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                field += line[i++];
            }
            if (!closed) return false;
            while (i < n && line[i] != ',') ++i;
        } else {
            size_t comma = line.find(',', i);
            size_t end = comma == std::string::npos ? n : comma;
            field = trim(line.substr(i, end - i));
            i = end;
        }
        fields.push_back(field);
        if (i >= n) return true;
        ++i;  // the comma
    }
}

}  // namespace

bool ParseJsonRows(const std::string& text, const std::string& member, const std::string& path,
                   std::vector<ScriptRow>& rows, std::string& why) {
    json doc;
    try {
        doc = json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > MAX_JSON_DEPTH)
                throw std::runtime_error("nested more than " + std::to_string(MAX_JSON_DEPTH) + " deep");
            return true;
        });
    } catch (const std::exception& e) {
        why = path + ": not valid JSON: " + e.what();
        return false;
    }
    const json* array = &doc;
    std::string walked;
    size_t at = 0;
    while (at < member.size()) {
        size_t dot = member.find('.', at);
        std::string key = member.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        walked += (walked.empty() ? "" : ".") + key;
        if (!array->is_object() || !array->contains(key)) {
            why = path + ": has no member \"" + walked + "\"";
            return false;
        }
        array = &(*array)[key];
        at = dot == std::string::npos ? member.size() : dot + 1;
    }
    if (!array->is_array()) {
        why = path + ": " + (member.empty() ? "the file" : "\"" + member + "\"") + " is not an array";
        return false;
    }
    rows.clear();
    for (const json& element : *array) {
        ScriptRow row;
        if (element.is_object() || element.is_array()) row.emplace_back("", element.dump());
        Flatten(element, "", row);
        rows.push_back(std::move(row));
    }
    return true;
}

bool ParseCsvRows(const std::string& text, const std::string& path, std::vector<ScriptRow>& rows, std::string& why) {
    rows.clear();
    std::vector<std::string> names, fields;
    size_t start = 0;
    int lineNo = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (!SplitCsv(line, fields)) {
            why = path + ":" + std::to_string(lineNo) + ": unterminated quote";
            return false;
        }
        if (names.empty()) {
            names = fields;
            continue;
        }
        if (fields.size() != names.size()) {
            why = path + ":" + std::to_string(lineNo) + ": " + std::to_string(fields.size()) +
                  " fields, but the first line names " + std::to_string(names.size());
            return false;
        }
        ScriptRow row;
        row.emplace_back("", line);
        for (size_t i = 0; i < names.size(); ++i) row.emplace_back(names[i], fields[i]);
        rows.push_back(std::move(row));
    }
    if (names.empty()) {
        why = path + ": is empty (the first line must name the fields)";
        return false;
    }
    return true;
}

bool ReadScriptRows(const std::string& path, const std::string& member, std::vector<ScriptRow>& rows,
                    std::string& why) {
    std::string text;
    if (!ReadScriptFile(path, text, why)) return false;
    bool isJson = path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0;
    if (isJson) return ParseJsonRows(text, member, path, rows, why);
    if (!member.empty()) {
        why = path + ": a member (\"" + member + "\") is only for JSON files";
        return false;
    }
    return ParseCsvRows(text, path, rows, why);
}

}  // namespace zhost
