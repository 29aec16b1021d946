#pragma once
// What making each display symbol takes: a symbol is made by making the symbols it places, so a
// symbol may not contain itself, may hold symbols at most library_limits::MAX_NESTING deep, and
// may be made of at most library_limits::MAX_OBJECTS display objects at once (its largest frame,
// each placed clip at its own largest). Each fault is reported once, where it starts: the
// symbols that place the faulty one are not reported again.
#include "runtime/content/ContentProblems.h"
#include "runtime/content/LibraryDefinition.h"

namespace rt {

void checkNesting(const LibraryDefinition& lib, ContentProblems& problems);

}  // namespace rt
