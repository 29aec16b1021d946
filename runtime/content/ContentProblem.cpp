/*
 * Joins a problem's fields into one line, leaving out the symbol and the place when empty.
 */
#include "runtime/content/ContentProblem.h"

namespace rt {

std::string ContentProblem::describe() const {
    std::string text = file;
    if (!symbol.empty()) text += ": symbol '" + symbol + "'";
    if (!where.empty()) text += " at " + where;
    return text + ": " + message;
}

}  // namespace rt
