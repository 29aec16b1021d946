#pragma once
// Typed reading of one JSON object of a symbol library. A field of the wrong type, out of range
// or unknown is reported with its JSON pointer and read as its default, so reading goes on and
// every problem of a document is found in one pass.
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "runtime/content/ContentProblems.h"

namespace rt {

class JsonFields {
public:
    JsonFields(const nlohmann::json& node, std::string pointer, std::string symbol, ContentProblems& problems);

    // False (and reported) when the node is not an object; the readers then give defaults.
    bool isObject() const { return node_.is_object(); }
    const nlohmann::json* get(const char* key) const;
    bool has(const char* key) const { return get(key) != nullptr; }
    // The JSON pointer of a field ("~" and "/" in its name escaped).
    std::string at(const std::string& key) const;
    const std::string& pointer() const { return pointer_; }
    const std::string& symbol() const { return symbol_; }
    ContentProblems& problems() const { return problems_; }

    double number(const char* key, double otherwise) const;
    double number(const char* key, double otherwise, double min, double max) const;
    bool flag(const char* key, bool otherwise) const;
    std::string text(const char* key, const std::string& otherwise) const;
    // "#rgb", "#rrggbb" or a number 0xRRGGBB.
    std::uint32_t color(const char* key, std::uint32_t otherwise) const;
    void problem(const std::string& where, const std::string& message) const {
        problems_.add(symbol_, where, message);
    }
    // Reports every field not in the list: a misspelt field would otherwise be ignored silently.
    void allowOnly(std::initializer_list<const char*> keys) const;

    static std::optional<std::uint32_t> parseColor(const nlohmann::json& value);

private:
    const nlohmann::json& node_;
    std::string pointer_;
    std::string symbol_;
    ContentProblems& problems_;
};

}  // namespace rt
