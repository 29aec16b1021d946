#include "src/property/utils/DragableProperty.h"

#include <stdexcept>

#include "runtime/input/PointerInput.h"
#include "src/layout/LayoutUtils.h"
#include "src/property/PropertyEvent.h"

namespace kit {

namespace {
// The ends of a pointer that finish a drag: its release, or its loss.
constexpr const char* DRAG_END_TYPES[] = {rt::MouseEvent::MOUSE_UP, rt::PointerInput::POINTER_CANCEL};
}  // namespace

DragableProperty::DragableProperty(bool moveToStage, bool releaseAndBack, std::any dragData, bool zoominWhenStartDrag)
    : moveToStage(moveToStage),
      releaseAndBack(releaseAndBack),
      _dragData(std::move(dragData)),
      zoominWhenStartDrag(zoominWhenStartDrag) {}

std::shared_ptr<rt::Sprite> DragableProperty::sprite() const { return std::dynamic_pointer_cast<rt::Sprite>(ui()); }

void DragableProperty::init(property_internal) {
    auto target = sprite();
    if (!target) throw std::invalid_argument("DragableProperty drags sprites only: attach it to a Sprite or a MovieClip");
    target->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DragableProperty::onPress);
}

void DragableProperty::dispose(property_internal key) {
    if (!attached()) return;
    auto self = weak_from_this().lock();
    stopDragging(releaseAndBack);
    if (!attached()) return;  // a "dragRelease" listener has removed the property already
    _dragData.reset();
    ui()->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &DragableProperty::onPress);
    PropertyBase::dispose(key);
}

void DragableProperty::onPress(rt::MouseEvent& e) {
    auto target = sprite();
    auto stage = target ? target->stage() : nullptr;
    if (!stage) return;
    auto self = weak_from_this().lock();
    record(*target);
    if (moveToStage) liftOntoStage(*target, *stage, {e.stageX(), e.stageY()});
    if (zoominWhenStartDrag) zoomIn(target);
    _isDragging = true;
    target->startDrag(false);
    dragStage_ = stage;
    listenForDragEnd(true);
    dispatchEvent(PropertyEvent(PropertyEvent::DRAG_START));
}

void DragableProperty::record(rt::Sprite& sprite) {
    _originalParent = sprite.parent();
    _originalPosition = {sprite.x(), sprite.y()};
    _originalWidth = sprite.width();
    _originalHeight = sprite.height();
}

// A sprite dropped on the stage earlier carries the stretch correction already; correcting it
// again at every pick-up would shrink it a little more each time.
void DragableProperty::liftOntoStage(rt::Sprite& sprite, rt::Stage& stage, rt::Point pointer) {
    bool fromElsewhere = sprite.parent().get() != &stage;
    sprite.setX(pointer.x);
    sprite.setY(pointer.y);
    stage.addChild(sprite.self());
    if (fromElsewhere) LayoutUtils::adjustSize(sprite);
}

void DragableProperty::zoomIn(const std::shared_ptr<rt::Sprite>& sprite) {
    zoom_ = rt::Tween::to(sprite, ZOOM_SECONDS, {{"width", _originalWidth * ZOOM}, {"height", _originalHeight * ZOOM}},
                          {.ease = rt::Ease::backOut});
}

void DragableProperty::onDragEnd(rt::Event&) { stopDragging(releaseAndBack); }

void DragableProperty::stopDragging(bool back) {
    auto target = sprite();
    if (!target || !_isDragging) return;
    auto self = weak_from_this().lock();
    listenForDragEnd(false);
    target->stopDrag();
    // Tweens end first, so that none of them moves or resizes the sprite after it has been put
    // back: the zoom stops where it is, any other tween (a fade-in) jumps to its end.
    stopTweens(*target);
    if (back) putBack(*target);
    if (zoominWhenStartDrag) {
        target->setWidth(_originalWidth);
        target->setHeight(_originalHeight);
    }
    _isDragging = false;
    dispatchEvent(PropertyEvent(PropertyEvent::DRAG_RELEASE));
}

void DragableProperty::stopTweens(rt::Sprite& sprite) {
    if (auto zoom = zoom_.lock()) zoom->kill();
    zoom_.reset();
    rt::Tween::killTweensOf(&sprite, true);
}

// Back in its former parent, the sprite takes the size it had there, without the correction.
void DragableProperty::putBack(rt::Sprite& sprite) {
    if (auto parent = _originalParent.lock(); moveToStage && parent) {
        parent->addChild(sprite.self());
        sprite.setWidth(_originalWidth);
        sprite.setHeight(_originalHeight);
    }
    sprite.setX(_originalPosition.x);
    sprite.setY(_originalPosition.y);
}

void DragableProperty::listenForDragEnd(bool listen) {
    auto stage = dragStage_.lock();
    if (!listen) dragStage_.reset();
    if (!stage) return;
    for (const char* type : DRAG_END_TYPES) {
        if (listen) stage->addEventListener(type, this, &DragableProperty::onDragEnd);
        else stage->removeEventListener(type, this, &DragableProperty::onDragEnd);
    }
}

}  // namespace kit
