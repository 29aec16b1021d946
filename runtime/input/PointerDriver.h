#pragma once
// Pointer input for tests and headless runs: press, move and release at stage points, or at the
// centre of a named object's stage bounds.
#include <memory>
#include <string>

#include "runtime/input/PointerInput.h"

namespace rt {

class PointerDriver {
public:
    explicit PointerDriver(std::shared_ptr<Stage> stage);

    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void click(double x, double y);
    void cancel() { input_.cancel(); }

    // The first object with that instance name on the stage (depth first, parents before children).
    // Throws std::invalid_argument when there is none.
    std::shared_ptr<DisplayObject> find(const std::string& name) const;
    Point centreOf(const std::string& name) const;
    void pressOn(const std::string& name);
    void moveTo(const std::string& name);
    void releaseOn(const std::string& name);
    void clickOn(const std::string& name);

    PointerInput& input() { return input_; }

private:
    std::weak_ptr<Stage> stage_;
    PointerInput input_;
};

}  // namespace rt
