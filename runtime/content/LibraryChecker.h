#pragma once
// The cross-references of a library: every placed symbol exists and can be shown, making a
// symbol stays within bounds (SymbolNesting), and every picture and recorded sound names an art
// file of the right type.
#include <string>
#include <vector>

#include "runtime/content/ContentProblems.h"
#include "runtime/content/LibraryDefinition.h"

namespace rt {

void checkLibrary(const LibraryDefinition& lib, const std::vector<std::string>& artFiles, ContentProblems& problems);

}  // namespace rt
