#pragma once
// Flag bits of a dirt spot. Fields 1 and 2 after "$" in a spot's instance name set the first two;
// the others are set by code only.
namespace kit {

struct CureItemProperty {
    // Once caught, the animation plays on to its end even when the tool leaves.
    static constexpr int AUTO_CLEAN_WHEN_CATCHED = 1;
    // After completing, the spot is back on frame 1 and can be cleaned again.
    static constexpr int RESET_WHEN_CLEANED = 2;
    // Picking up a tool that targets the spot puts it back on frame 1.
    static constexpr int RESET_WHEN_AIMED = 4;
    // The animation pauses while the pointer rests and resumes when it moves again.
    static constexpr int STOP_CLEAN_WHEN_STAY = 8;

    static constexpr int NAME_FIELDS = 2;
};

}  // namespace kit
