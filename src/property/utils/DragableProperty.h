#pragma once
// Lets the player drag a sprite: a press on it picks it up, it follows the pointer keeping its
// offset, and the next release anywhere on the stage drops it (back where it was picked up, with
// releaseAndBack). A cancelled pointer (a touch taken away, the window losing focus) ends the drag
// as a release does, so a drag never outlives its pointer.
//
//   auto drag = std::make_shared<DragableProperty>(false, true);
//   PropertyManager::addProperty(tool, drag);
//   tool->addEventListener(PropertyEvent::DRAG_RELEASE, this, &Tool::onDrop);
//
// "dragStart" and "dragRelease" go first to the sprite, then to the property. "dragRelease" comes
// last in ending a drag, with the drag already marked over, so its listeners may detach, re-attach
// or remove the property.
#include <any>
#include <memory>

#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/Tween.h"
#include "src/property/inner/PropertyBase.h"

namespace kit {

class DragableProperty : public PropertyBase {
public:
    static constexpr double ZOOM = 1.3;
    static constexpr double ZOOM_SECONDS = 0.3;

    // moveToStage: at pick-up the sprite is lifted onto the top of the stage, its origin under the
    // pointer and its proportions corrected for the stage stretch. zoominWhenStartDrag: it grows
    // to 1.3 times its size while dragged.
    explicit DragableProperty(bool moveToStage = false, bool releaseAndBack = false, std::any dragData = {},
                              bool zoominWhenStartDrag = false);

    const std::any& dragData() const { return _dragData; }
    bool isDragging() const { return _isDragging; }
    // Ends a drag in progress, putting the sprite back when asked; nothing without a drag.
    void stopDragging(bool back);

    // Throws std::invalid_argument when the object is not a sprite.
    void init(property_internal key) override;
    // A drag in progress ends first, as a release would end it.
    void dispose(property_internal key) override;

protected:
    bool _isDragging = false;

private:
    void onPress(rt::MouseEvent& e);
    void onDragEnd(rt::Event& e);
    void record(rt::Sprite& sprite);
    void liftOntoStage(rt::Sprite& sprite, rt::Stage& stage, rt::Point pointer);
    void zoomIn(const std::shared_ptr<rt::Sprite>& sprite);
    void stopTweens(rt::Sprite& sprite);
    void putBack(rt::Sprite& sprite);
    void listenForDragEnd(bool listen);
    std::shared_ptr<rt::Sprite> sprite() const;

    bool moveToStage;
    bool releaseAndBack;
    std::any _dragData;
    bool zoominWhenStartDrag;

    std::weak_ptr<rt::DisplayObjectContainer> _originalParent;
    rt::Point _originalPosition;
    double _originalWidth = 0, _originalHeight = 0;
    std::weak_ptr<rt::Stage> dragStage_;
    std::weak_ptr<rt::Tween> zoom_;
};

}  // namespace kit
