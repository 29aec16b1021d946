#pragma once
// A whole symbol library as read from its document: symbols by name and the inline shapes and
// texts they use.
#include <map>
#include <string>
#include <vector>

#include "runtime/content/ShapeDefinition.h"
#include "runtime/content/SymbolDefinition.h"
#include "runtime/content/TextDefinition.h"

namespace rt {

struct LibraryDefinition {
    std::vector<SymbolDefinition> symbols;
    std::map<std::string, std::size_t, std::less<>> byName;
    std::vector<ShapeDefinition> shapes;
    std::vector<TextDefinition> texts;

    const SymbolDefinition* find(std::string_view name) const {
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : &symbols[it->second];
    }
};

}  // namespace rt
