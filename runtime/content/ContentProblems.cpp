/*
 * Turns the collected problems into one ContentError, and does nothing when there are none.
 */
#include "runtime/content/ContentProblems.h"

#include "runtime/content/ContentError.h"

namespace rt {

void ContentProblems::throwIfAny() const {
    if (!list_.empty()) throw ContentError(list_);
}

}  // namespace rt
