#pragma once
// The root of the display tree. Its size is the design size in units (for example 512 x 375),
// stretched onto the screen by the renderer; the screen's size in pixels is known separately.
#include <functional>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

class Stage : public DisplayObjectContainer {
public:
    Stage(double stageWidth, double stageHeight);
    ~Stage() override;
    static std::shared_ptr<Stage> create(double stageWidth, double stageHeight) {
        return std::make_shared<Stage>(stageWidth, stageHeight);
    }

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    // The whole screen in pixels (the design size until the window reports one).
    int fullScreenWidth() const { return screenWidth_; }
    int fullScreenHeight() const { return screenHeight_; }
    void setScreenSize(int widthPixels, int heightPixels);

    // Where the pointer last was, in stage units (set by pointer input).
    Point pointerPosition() const { return pointer_; }
    void setPointerPosition(Point p) { pointer_ = p; }

    // Every visual change of an object on this stage comes here. The handler (the renderer's)
    // hears the first change of each object until it clears the object's dirty flag, and every
    // object that leaves the stage (childLeft, with the container it left); hasChanges() stays
    // true until clearChanges().
    using ChangeHandler = std::function<void(DisplayObject& changed, DisplayObjectContainer* leftFrom)>;
    void setChangeHandler(ChangeHandler handler);
    void displayChanged(DisplayObject& object);
    // `object` was just taken out of `from`, a container on this stage.
    void childLeft(DisplayObject& object, DisplayObjectContainer& from);
    bool hasChanges() const { return changes_; }
    void clearChanges() { changes_ = false; }

private:
    double width_;
    double height_;
    int screenWidth_;
    int screenHeight_;
    Point pointer_;
    bool changes_ = true;
    ChangeHandler onChange_;
};

}  // namespace rt
