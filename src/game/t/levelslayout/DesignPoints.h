#pragma once
// Device-independent points in design units: n points are n x the density factor in screen
// pixels, which the stage's stretch turns into a different number of units on each axis.
namespace kit {

class DesignPoints {
public:
    DesignPoints() = delete;

    static double across(double points);
    static double down(double points);
    // The design stage.
    static double width();
    static double height();
};

}  // namespace kit
