/*
 * Reads the fields of one JSON object into plain values and reports what is wrong without
 * stopping. The typed readers share one path: get finds the field, a missing one gives the
 * caller's default silently, and one of the wrong type adds a problem at its JSON pointer and
 * gives the default too. The problems go into the caller's collector, so a returned default alone
 * does not tell whether the field was absent or wrong.
 */
#include "runtime/content/JsonFields.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace rt {

using nlohmann::json;

// Keeps references to the node and the collector, so both must outlive this reader.
JsonFields::JsonFields(const json& node, std::string pointer, std::string symbol, ContentProblems& problems)
    : node_(node), pointer_(std::move(pointer)), symbol_(std::move(symbol)), problems_(problems) {
    if (!node_.is_object()) problem(pointer_, std::string("expected an object, found ") + node_.type_name());
}

std::string JsonFields::at(const std::string& key) const {
    std::string escaped;
    // Each character is escaped once, on its own: "a/b~c" becomes "a~1b~0c".
    for (char c : key) escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    return pointer_ + "/" + escaped;
}

// A field holding null is found, not missing, so has() is true for it and the typed readers report
// it as the wrong type.
const json* JsonFields::get(const char* key) const {
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
}

double JsonFields::number(const char* key, double otherwise) const {
    const json* v = get(key);
    if (!v) return otherwise;
    if (!v->is_number()) {
        problem(at(key), std::string("expected a number, found ") + v->type_name());
        return otherwise;
    }
    return v->get<double>();
}

double JsonFields::number(const char* key, double otherwise, double min, double max) const {
    // The default passes through the same test, so it must lie in the range itself, or a missing
    // field would be reported. Both bounds are allowed values.
    double v = number(key, otherwise);
    if (v >= min && v <= max) return v;
    std::ostringstream range;
    range << "must lie between " << min << " and " << max;
    problem(at(key), range.str());
    return otherwise;
}

bool JsonFields::flag(const char* key, bool otherwise) const {
    const json* v = get(key);
    if (!v) return otherwise;
    if (!v->is_boolean()) {
        problem(at(key), std::string("expected true or false, found ") + v->type_name());
        return otherwise;
    }
    return v->get<bool>();
}

std::string JsonFields::text(const char* key, const std::string& otherwise) const {
    const json* v = get(key);
    if (!v) return otherwise;
    if (!v->is_string()) {
        problem(at(key), std::string("expected a string, found ") + v->type_name());
        return otherwise;
    }
    return v->get<std::string>();
}

std::optional<std::uint32_t> JsonFields::parseColor(const json& value) {
    // Negative and fractional numbers and those above 0xFFFFFF fall through to the string test and
    // are refused there.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= 0xFFFFFF) return value.get<std::uint32_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string& s = value.get_ref<const std::string&>();
    if ((s.size() != 4 && s.size() != 7) || s[0] != '#') return std::nullopt;
    if (s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return std::nullopt;
    auto rgb = static_cast<std::uint32_t>(std::strtoul(s.c_str() + 1, nullptr, 16));
    if (s.size() == 7) return rgb;
    // Multiplying by 0x11 doubles a digit: "#f80" gives r = 0xF, g = 8 and b = 0, and so 0xFF8800.
    std::uint32_t r = (rgb >> 8) & 0xF, g = (rgb >> 4) & 0xF, b = rgb & 0xF;
    return (r * 0x11) << 16 | (g * 0x11) << 8 | b * 0x11;
}

std::uint32_t JsonFields::color(const char* key, std::uint32_t otherwise) const {
    const json* v = get(key);
    if (!v) return otherwise;
    if (auto c = parseColor(*v)) return *c;
    problem(at(key), "expected a colour such as \"#ff8800\", found " + v->dump());
    return otherwise;
}

void JsonFields::allowOnly(std::initializer_list<const char*> keys) const {
    if (!node_.is_object()) return;
    for (const auto& [key, value] : node_.items()) {
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (known) continue;
        std::string list;
        for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
        problem(at(key), "unknown field '" + key + "' (known: " + list + ")");
    }
}

}  // namespace rt
