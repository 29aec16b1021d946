#include "runtime/content/LibraryDocument.h"

#include <iterator>

#include "runtime/content/LibraryLimits.h"

namespace rt {

using nlohmann::json;

namespace {

// Hands the text to the parser a character at a time and counts how far it has read, so that a
// nesting refused while the document is built has a position.
class CountingInput {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingInput(const char* at, std::size_t* read) : at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    CountingInput& operator++() {
        ++at_;
        ++*read_;
        return *this;
    }
    CountingInput operator++(int) {
        CountingInput was = *this;
        ++*this;
        return was;
    }
    bool operator==(const CountingInput& other) const { return at_ == other.at_; }

private:
    const char* at_;
    std::size_t* read_;
};

// nlohmann's document builder, refusing to open an object or a list deeper than the limit and
// keeping where the parser stopped and why.
class LimitedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    LimitedBuilder(json& root, const std::size_t& read) : json_sax_dom_parser(root, false), read_(read) {}

    bool start_object(std::size_t size) { return deeper() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return deeper() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return --depth_, json_sax_dom_parser::end_object(); }
    bool end_array() { return --depth_, json_sax_dom_parser::end_array(); }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) {
        byte_ = byte;
        reason_ = e.what();
        return false;
    }

    std::size_t byte() const { return byte_; }
    const std::string& reason() const { return reason_; }

private:
    bool deeper() {
        if (++depth_ <= library_limits::MAX_JSON_DEPTH) return true;
        byte_ = read_;
        reason_ = "objects and lists nested more than " + std::to_string(library_limits::MAX_JSON_DEPTH) + " deep";
        return false;
    }

    const std::size_t& read_;
    int depth_ = 0;
    std::size_t byte_ = 0;
    std::string reason_;
};

// `byte`: how many characters were read when the problem was found (1 = the first).
std::string lineAndColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') ++line, column = 1;
        else ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message without its "[json.exception.parse_error.101] parse error at ...: " prefix:
// the position is given on its own.
std::string withoutPrefix(std::string what) {
    if (auto id = what.find("] "); what.starts_with("[json.exception.") && id != std::string::npos) what.erase(0, id + 2);
    if (auto colon = what.find(": "); what.starts_with("parse error") && colon != std::string::npos) what.erase(0, colon + 2);
    return what;
}

}  // namespace

std::optional<json> parseLibraryDocument(std::string_view text, ContentProblems& problems) {
    std::size_t read = 0;
    json doc;
    LimitedBuilder builder(doc, read);
    if (json::sax_parse(CountingInput(text.data(), &read), CountingInput(text.data() + text.size(), &read), &builder,
                        json::input_format_t::json, true, true))
        return doc;
    problems.add("", lineAndColumn(text, builder.byte()), withoutPrefix(builder.reason()));
    return std::nullopt;
}

}  // namespace rt
