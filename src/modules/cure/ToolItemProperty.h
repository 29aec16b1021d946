#pragma once
// Flag bits of a care tool. Fields 1 to 5 after "$" in a tool's instance name set the first five,
// in this order; the last is set by code only.
namespace kit {

struct ToolItemProperty {
    // On catching a spot the drag ends where the tool is and the clip leaves its container.
    static constexpr int DISAPEAR_WHEN_CATCHED = 1;
    // When a caught spot completes, a running drag ends with the tool back at its start.
    static constexpr int GO_BACK_WHEN_CLEANED = 2;
    // On catching a spot the drag ends with the tool back at its start.
    static constexpr int GO_BACK_WHEN_CATCHED = 4;
    // Once every target has been cleaned the tool can no longer be picked up.
    static constexpr int UNAVAILABLE_WHEN_ALL_CLEANED = 8;
    // On catching a spot the tool shrinks onto it, fades out and then leaves its container.
    static constexpr int ZOOM_OUT_WHEN_CATCHED = 16;
    // On catching a spot the tool hides and goes back; it fades in when a caught spot completes.
    static constexpr int HIDE_UNTILL_CLEANED_WHEN_CATCHED = 32;

    // How many flags the instance name can carry.
    static constexpr int NAME_FIELDS = 5;
};

}  // namespace kit
