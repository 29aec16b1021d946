#pragma once
// The three fields the game takes from its app descriptor. They are found by text patterns, not by
// parsing XML, so a descriptor that is not well formed still yields what it plainly states.
#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct AppDescriptorFields {
    std::optional<std::string> id;
    std::optional<std::string> aspectRatio;
    std::optional<std::string> versionNumber;

    // Looks for the id, then the aspect ratio, then the version; the first one missing leaves it
    // and every later field empty.
    static AppDescriptorFields parse(std::string_view descriptor);

    // The text between the first `open` and the next `close` on the same line.
    static std::optional<std::string> between(std::string_view text, std::string_view open, std::string_view close);
};

}  // namespace kit
