/*
 * Cuts the field texts out of the descriptor with plain substring searches, each starting again
 * from the top of the document, so the order of the tags there does not matter.
 */
#include "src/layout/AppDescriptorFields.h"

namespace kit {

AppDescriptorFields AppDescriptorFields::parse(std::string_view descriptor) {
    AppDescriptorFields fields;
    fields.id = between(descriptor, "<id>", "</id>");
    if (!fields.id) return fields;
    fields.aspectRatio = between(descriptor, "aspectRatio>", "</aspectRatio");
    if (!fields.aspectRatio) return fields;
    fields.versionNumber = between(descriptor, "<versionNumber>", "</versionNumber>");
    return fields;
}

std::optional<std::string> AppDescriptorFields::between(std::string_view text, std::string_view open,
                                                        std::string_view close) {
    // An open without its close on the same line is skipped and the search resumes one character
    // later. Adjacent tags give an empty string, which counts as found, unlike nullopt.
    for (auto start = text.find(open); start != std::string_view::npos; start = text.find(open, start + 1)) {
        auto from = start + open.size();
        auto lineEnd = text.find_first_of("\r\n", from);
        auto line = text.substr(from, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - from);
        auto end = line.find(close);
        if (end != std::string_view::npos) return std::string(line.substr(0, end));
    }
    return std::nullopt;
}

}  // namespace kit
