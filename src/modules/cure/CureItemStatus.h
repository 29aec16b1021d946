/*
 * Names the states of a spot; CureItem stores them as strings.
 */
#pragma once

namespace kit {

struct CureItemStatus {
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* CLEANING = "cleaning";
    static constexpr const char* CLEANED = "cleaned";
};

}  // namespace kit
