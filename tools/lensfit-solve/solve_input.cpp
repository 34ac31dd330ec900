// Reading the command-line solver's JSON input. Every field is checked for
// its type and for finite values, so that the solver only sees numbers it
// can work with; the first problem found is reported with its field path.
#include "solve_input.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Walks the parsed document and copies it into a SolveInput. Each check returns false after
// setting the message, and callers return at once, so the first problem is the one kept. Paths
// grow on the way down, for example "points[2].pixel[0]".
struct Reader {
    std::string message;

    // Returns false so that a check can report and leave in one statement.
    bool Fail(const std::string& path, const std::string& what) {
        message = path + ": " + what;
        return false;
    }

    bool Float(const json& j, const std::string& path, float& out) {
        if (!j.is_number()) return Fail(path, "expected a number");
        double v = j.get<double>();
        if (!std::isfinite(v)) return Fail(path, "expected a finite number");
        // Compared as a double before narrowing: 1e39 is finite as a double but lies beyond the
        // largest float, about 3.4e38.
        if (std::fabs(v) > double(std::numeric_limits<float>::max())) return Fail(path, "number out of range");
        out = float(v);
        return true;
    }

    bool Int(const json& j, const std::string& path, int lo, int hi, int& out) {
        // A number written with a fraction is refused even when it is whole, such as 640.0.
        if (!j.is_number_integer()) return Fail(path, "expected an integer");
        // Unsigned values past the signed range would wrap when read as signed.
        long long v =
            j.is_number_unsigned() && j.get<unsigned long long>() > (1ull << 62) ? (1ll << 62) : j.get<long long>();
        // The range is checked in 64 bits, before the cast to int could lose anything. A huge
        // unsigned value arrives here as 2^62, which exceeds every int limit, and so is refused
        // and not read as negative.
        if (v < lo || v > hi)
            return Fail(path, "expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
        out = int(v);
        return true;
    }

    // The caller's array must have room for n values. After a failure, the elements before the bad
    // one have already been written.
    bool Vector(const json& j, const std::string& path, int n, float* out) {
        if (!j.is_array() || int(j.size()) != n)
            return Fail(path, "expected an array of " + std::to_string(n) + " numbers");
        for (int i = 0; i < n; ++i)
            if (!Float(j[i], path + "[" + std::to_string(i) + "]", out[i])) return false;
        return true;
    }

    bool Point(const json& j, const std::string& path, Point3& p) {
        float v[3];
        if (!Vector(j, path, 3, v)) return false;
        p = Point3(v[0], v[1], v[2]);
        return true;
    }

    // Null means absent, but a message is set only when the field is required, so callers may
    // simply return false in that case. A field holding JSON null counts as present and fails its
    // type check later. The pointer refers into the document and is valid only as long as that is.
    const json* Field(const json& obj, const std::string& path, const char* key, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(path.empty() ? key : path + "." + key, "missing");
            return nullptr;
        }
        return &*it;
    }

    bool ReadPoint(const json& j, const std::string& path, InputPoint& p) {
        if (!j.is_object()) return Fail(path, "expected an object");
        const json* world = Field(j, path, "world", true);
        if (!world || !Point(*world, path + ".world", p.world)) return false;
        const json* pixel = Field(j, path, "pixel", true);
        float px[2];
        if (!pixel || !Vector(*pixel, path + ".pixel", 2, px)) return false;
        p.pixelX = px[0];
        p.pixelY = px[1];
        // Without this field the point keeps the default of InputPoint.
        if (const json* used = Field(j, path, "used", false)) {
            if (!used->is_boolean()) return Fail(path + ".used", "expected true or false");
            p.used = used->get<bool>();
        }
        return true;
    }

    bool ReadCamera(const json& j, InputCamera& cam) {
        const std::string path = "camera";
        if (!j.is_object()) return Fail(path, "expected an object");
        const json* pos = Field(j, path, "position", true);
        if (!pos || !Point(*pos, path + ".position", cam.position)) return false;
        const json* fov = Field(j, path, "fov", true);
        if (!fov || !Float(*fov, path + ".fov", cam.fovDeg)) return false;
        // Both ends are excluded: the tangent of half the angle is zero at 0 degrees and has no
        // finite value at 180.
        if (!(cam.fovDeg > 0 && cam.fovDeg < 180)) return Fail(path + ".fov", "expected degrees between 0 and 180");

        const json* rows = Field(j, path, "rotation", false);
        const json* target = Field(j, path, "target", false);
        if (rows && target) return Fail(path, "give either rotation or target and up, not both");
        if (rows) {
            if (!rows->is_array() || rows->size() != 3) return Fail(path + ".rotation", "expected three rows");
            Point3 r[3];
            for (int i = 0; i < 3; ++i)
                if (!Point((*rows)[i], path + ".rotation[" + std::to_string(i) + "]", r[i])) return false;
            // The fourth row stays zero because the position is kept in its own field.
            cam.rotation = Matrix3(r[0], r[1], r[2], Point3(0, 0, 0));
            return true;
        }
        if (!target) return Fail(path, "missing rotation, or target and up");
        Point3 t, up;
        if (!Point(*target, path + ".target", t)) return false;
        const json* upField = Field(j, path, "up", true);
        if (!upField || !Point(*upField, path + ".up", up)) return false;
        // The camera looks along -Z, so Z points from the target to the eye.
        Point3 z = Normalize(cam.position - t);
        // With the eye at (0,0,10), the target at the origin and up (0,1,0), z is (0,0,1), x is
        // (1,0,0) and z ^ x is (0,1,0): the identity.
        Point3 x = Normalize(up ^ z);
        // An eye on the target gives no viewing direction, and an up vector along the view gives a
        // cross product without length.
        if (Length(z) == 0 || Length(x) == 0)
            return Fail(path, "target must differ from position and up must not point along the view");
        // The middle row is computed from the other two and not taken from up, so up may lean
        // toward the view and the rows are still perpendicular.
        cam.rotation = Matrix3(x, z ^ x, z, Point3(0, 0, 0));
        return true;
    }

    bool Read(const json& doc, SolveInput& in) {
        if (!doc.is_object()) return Fail("input", "expected a JSON object");
        const json* w = Field(doc, "", "width", true);
        if (!w || !Int(*w, "width", 2, 1000000, in.width)) return false;
        const json* h = Field(doc, "", "height", true);
        if (!h || !Int(*h, "height", 2, 1000000, in.height)) return false;

        // "corners" is the chessboard example's name for the points.
        const char* key = doc.contains("points") ? "points" : "corners";
        // "points" wins when both names are present. The field is read as optional so that, when
        // both are absent, the message names "points" and not "corners".
        const json* pts = Field(doc, "", key, false);
        if (!pts) return Fail("points", "missing");
        if (!pts->is_array()) return Fail(key, "expected an array");
        for (size_t i = 0; i < pts->size(); ++i) {
            InputPoint p;
            if (!ReadPoint((*pts)[i], std::string(key) + "[" + std::to_string(i) + "]", p)) return false;
            // An empty array passes, since no minimum number of points is checked here.
            in.points.push_back(p);
        }
        if (const json* cam = Field(doc, "", "camera", false)) {
            // Read into a local first, so in.camera is set only from a camera that passed every
            // check.
            InputCamera c;
            if (!ReadCamera(*cam, c)) return false;
            in.camera = c;
        }
        if (const json* it = Field(doc, "", "iterations", false))
            if (!Int(*it, "iterations", 0, 10000, in.settings.iterations)) return false;
        // The table pairs each JSON name with a member of the settings, so a switch added there is
        // read here without new code. Absent switches keep their defaults.
        for (const SettingsSwitch& s : kSettingsSwitches) {
            const json* on = Field(doc, "", s.name, false);
            if (!on) continue;
            if (!on->is_boolean()) return Fail(s.name, "expected true or false");
            in.settings.*s.field = on->get<bool>();
        }
        return true;
    }
};

}  // namespace

// On success the message is left as it was. Invalid JSON leaves the input untouched, while a bad
// field leaves it partly filled, so it is usable only after true.
bool ParseSolveInput(const std::string& text, SolveInput& input, std::string& message) {
    // The JSON library reports where and why parsing stopped by throwing;
    // that stays inside this function.
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        message = std::string("input is not valid JSON (") + e.what() + ")";
        return false;
    }
    Reader reader;
    // Points are appended while reading, so an input used before must be emptied first.
    input = SolveInput();
    if (!reader.Read(doc, input)) {
        message = reader.message;
        return false;
    }
    return true;
}
