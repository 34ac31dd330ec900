/*
 * Turns a request body into a checked PageEvent and carries such events from one thread to
 * another. ParsePageEvent reads the kind first, and the kind decides which fields are read next;
 * the field readers fill one member each and leave a reason in why when they refuse. Parsing keeps
 * no state between calls, while PageEventQueue shares its deque and wake flag under one mutex.
 * Push returns without waiting for room, and TakeAll drains the whole queue in one go.
 */
#include "zhost/serve/page_events.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zhost {

namespace {

using nlohmann::json;

// Applies to both signs, since a drag may leave the picture to the left or above: -5 is accepted,
// -32768 is not.
constexpr int PIXEL_LIMIT = 32767;

struct KindName {
    const char* name;
    PageEventKind kind;
};
const KindName KINDS[] = {
    {"press", PageEventKind::Press},
    {"move", PageEventKind::Move},
    {"release", PageEventKind::Release},
    {"dblclick", PageEventKind::DoubleClick},
    {"wheel", PageEventKind::Wheel},
    {"key", PageEventKind::Key},
    {"background", PageEventKind::Background},
    {"open-scene", PageEventKind::OpenScene},
    {"save-scene", PageEventKind::SaveScene},
    {"command", PageEventKind::Command},
    {"line", PageEventKind::Line},
};

constexpr size_t COMMAND_TEXT_LIMIT = 128;
constexpr size_t LINE_LIMIT = 1000;

const char* const NAMED_KEYS[] = {"Enter", "Backspace", "Escape", "Tab"};

// A whole number within [lo, hi]. The reader keeps numbers past the signed
// range as unsigned: those are out of range, never wrapped to negatives.
bool WholeNumber(const json& v, int lo, int hi, int& out) {
    // A number written as 3.0 is a float to the JSON reader and is refused here, though its value
    // is whole.
    if (!v.is_number_integer()) return false;
    // The parser keeps non-negative integers as unsigned and negative ones as signed, so 80 takes
    // this branch and -80 the one below.
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        // A negative hi is tested first, because its cast to unsigned would become a huge bound.
        // Once u is at most hi it fits a long long, so the comparison with lo is exact.
        if (hi < 0 || u > static_cast<unsigned long long>(hi) || static_cast<long long>(u) < lo) return false;
        out = int(u);
        return true;
    }
    long long n = v.get<long long>();
    if (n < lo || n > hi) return false;
    out = int(n);
    return true;
}

// Tests type and range apart so the reason tells them apart: a missing field or "12" in quotes
// must be a whole number, while 5000000 as a file index is out of range. On failure out is left as
// it was.
bool IntField(const json& j, const char* name, int lo, int hi, int& out, std::string& why) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) {
        why = std::string("\"") + name + "\" must be a whole number";
        return false;
    }
    if (!WholeNumber(*it, lo, hi, out)) {
        why = std::string("\"") + name + "\" is out of range";
        return false;
    }
    return true;
}

// The parts the page shows: the four views, the panel and the open
// windows, numbered from 0 as they open.
bool IsKnownPart(const std::string& name) {
    if (name == "panel") return true;
    // Exactly one digit from 0 to 3 may follow: view3 passes, view4 does not.
    if (name.size() == 5 && name.compare(0, 4, "view") == 0) return name[4] >= '0' && name[4] <= '3';
    const std::string window = "window";
    // One to nine digits must follow the word, so the number would still fit an int.
    if (name.size() <= window.size() || name.size() > window.size() + 9 || name.compare(0, window.size(), window) != 0)
        return false;
    // Leading zeros are refused so that a window has one spelling: window0 and window10 pass,
    // window01 does not.
    if (name[window.size()] == '0' && name.size() > window.size() + 1) return false;
    for (size_t i = window.size(); i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// Optional, unlike the other readers: an absent field leaves out at its default and counts as
// success, while a present value of another type, such as 1, is refused.
bool BoolField(const json& j, const char* name, bool& out, std::string& why) {
    auto it = j.find(name);
    if (it == j.end()) return true;
    if (!it->is_boolean()) {
        why = std::string("\"") + name + "\" must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool StringField(const json& j, const char* name, std::string& out, std::string& why) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_string()) {
        why = std::string("\"") + name + "\" must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// A single character means a single byte of printable ASCII, the space included. A letter that
// takes two bytes in UTF-8 fails the size test.
bool IsKey(const std::string& key) {
    for (const char* k : NAMED_KEYS)
        if (key == k) return true;
    return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x20 && static_cast<unsigned char>(key[0]) < 0x7f;
}

// Printable ASCII only: what the page sends becomes words of a script line.
bool PlainText(const std::string& text, size_t limit) {
    if (text.size() > limit) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
    return true;
}

// Only the command word is required. The other fields are checked when present and otherwise keep
// the event's defaults, such as -1 for file and view, so whoever runs the command has to test for
// the ones it needs.
bool CommandFields(const json& j, PageEvent& event, std::string& why) {
    if (!StringField(j, "command", event.command, why)) return false;
    const auto& names = PageCommandNames();
    if (std::find(names.begin(), names.end(), event.command) == names.end()) {
        // The word is quoted back in the reply, cut to 32 bytes to keep the reply short.
        why = "unknown command \"" + event.command.substr(0, 32) + "\"";
        return false;
    }
    if (j.contains("text")) {
        if (!StringField(j, "text", event.text, why)) return false;
        if (!PlainText(event.text, COMMAND_TEXT_LIMIT)) {
            why = "\"text\" must be printable and at most 128 characters";
            return false;
        }
    }
    if (j.contains("file") && !IntField(j, "file", 0, 1 << 20, event.file, why)) return false;
    if (j.contains("view") && !IntField(j, "view", 0, 3, event.view, why)) return false;
    if (j.contains("x") && !IntField(j, "x", -PIXEL_LIMIT, PIXEL_LIMIT, event.x, why)) return false;
    if (j.contains("y") && !IntField(j, "y", -PIXEL_LIMIT, PIXEL_LIMIT, event.y, why)) return false;
    return true;
}

}  // namespace

// Built at the first call and shared from then on. The language makes that initialisation
// thread-safe, so several threads may parse at once.
const std::vector<std::string>& PageCommandNames() {
    static const std::vector<std::string> names = {
        "new",    "open", "merge",  "save",    "save-as", "undo",  "redo",
        "delete", "tab",  "create", "utility", "camera",  "orbit", "pan",
    };
    return names;
}

// Checks the form only; whether the page has such a part is for IsKnownPart to say. No slash or
// dot can occur in an accepted name.
bool IsPartName(const std::string& name) {
    if (name.empty() || name.size() > 24) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// The length is tested first because the comparison of the ending starts at size - 4. The shortest
// name is one character and the ending: a.ztx passes, .ztx does not. No separator is in the
// allowed set, so a name cannot lead into another folder.
bool IsSceneFileName(const std::string& name) {
    if (name.size() < 5 || name.size() > 64 || name[0] == '.') return false;
    if (name.compare(name.size() - 4, 4, ".ztx") != 0) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.'))
            return false;
    return true;
}

// Fields are written into event as they are read and views are appended, so a failed call may
// leave it half filled. Pass a fresh event and drop it when the answer is false.
bool ParsePageEvent(const std::string& body, PageEvent& event, std::string& why) {
    // With exceptions turned off, a syntax error gives a discarded value. The next test catches it
    // together with valid JSON of another shape, such as [1,2].
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "the body is not a JSON object";
        return false;
    }
    std::string kind;
    if (!StringField(j, "kind", kind, why)) return false;
    bool known = false;
    for (const KindName& k : KINDS)
        if (kind == k.name) event.kind = k.kind, known = true;
    if (!known) {
        why = "unknown kind \"" + kind.substr(0, 32) + "\"";
        return false;
    }
    // Kinds that belong to no picture return from here with their own fields. The pointer, wheel
    // and key kinds go on to the part and modifier checks they share.
    switch (event.kind) {
        case PageEventKind::Background:
        case PageEventKind::OpenScene:
            return IntField(j, "file", 0, 1 << 20, event.file, why);
        case PageEventKind::SaveScene:
            if (!StringField(j, "name", event.name, why)) return false;
            if (!IsSceneFileName(event.name)) {
                why = "a scene is saved under a plain name ending in .ztx";
                return false;
            }
            return true;
        case PageEventKind::Command:
            return CommandFields(j, event, why);
        case PageEventKind::Line:
            if (!StringField(j, "text", event.text, why)) return false;
            if (!PlainText(event.text, LINE_LIMIT)) {
                why = "a line is printable text of at most 1000 characters";
                return false;
            }
            return true;
        default:
            break;
    }
    if (!StringField(j, "part", event.part, why)) return false;
    if (!IsPartName(event.part) || !IsKnownPart(event.part)) {
        why = "unknown part";
        return false;
    }
    if (!BoolField(j, "shift", event.shift, why) || !BoolField(j, "ctrl", event.ctrl, why)) return false;
    // A key has no position, so it returns before x and y are demanded.
    if (event.kind == PageEventKind::Key) {
        if (!StringField(j, "key", event.key, why)) return false;
        if (!IsKey(event.key)) {
            why = "unknown key";
            return false;
        }
        return true;
    }
    if (event.kind == PageEventKind::Wheel && !IntField(j, "delta", -100, 100, event.delta, why)) return false;
    // The order of the list is kept, because a position's index is all that ties it to a view.
    if (auto views = j.find("views"); views != j.end()) {
        if (!views->is_array() || views->size() > 8) {
            why = "\"views\" must be a list of at most 8 positions";
            return false;
        }
        for (const json& v : *views) {
            int x = 0, y = 0;
            // The types are tested ahead of WholeNumber so that a malformed pair and an
            // out-of-range one get different reasons.
            if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) {
                why = "a view position is [x, y]";
                return false;
            }
            if (!WholeNumber(v[0], -PIXEL_LIMIT, PIXEL_LIMIT, x) || !WholeNumber(v[1], -PIXEL_LIMIT, PIXEL_LIMIT, y)) {
                why = "a view position is out of range";
                return false;
            }
            event.views.emplace_back(x, y);
        }
    }
    // The wheel needs a position as well. The && stops at the first failure, so why names that
    // field.
    return IntField(j, "x", -PIXEL_LIMIT, PIXEL_LIMIT, event.x, why) &&
           IntField(j, "y", -PIXEL_LIMIT, PIXEL_LIMIT, event.y, why);
}

bool PageEventQueue::Push(PageEvent event) {
    {
        std::lock_guard lock(mutex);
        if (events.size() >= limit) return false;
        events.push_back(std::move(event));
    }
    // Notified after the lock is released, so the woken thread does not run into a mutex still
    // held here.
    ready.notify_one();
    return true;
}

std::vector<PageEvent> PageEventQueue::TakeAll(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex);
    // The condition is tested before sleeping too, so an event or a Wake that came earlier is not
    // missed. A timeout is no error: the result is then empty.
    ready.wait_for(lock, wait, [this] { return !events.empty() || woken; });
    // Cleared under the lock, so a Wake ends one wait even if it came before that wait began;
    // several in a row merge into one.
    woken = false;
    std::vector<PageEvent> out(std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    events.clear();
    return out;
}

void PageEventQueue::Wake() {
    {
        std::lock_guard lock(mutex);
        woken = true;
    }
    ready.notify_all();
}

}  // namespace zhost
