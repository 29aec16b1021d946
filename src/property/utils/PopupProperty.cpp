/*
 * Opens a modal popup on the stage and closes it with an animation. init builds a dim layer, then
 * a container centred on the stage that takes the object in, and keeps only weak pointers to both.
 * A close event or an outside click goes through disposeSelf, and dispose finds the two again
 * through those pointers. The closing tween owns them until it ends, so it can clear the stage
 * even after the property is gone.
 */
#include "src/property/utils/PopupProperty.h"

#include <cmath>
#include <stdexcept>

#include "runtime/core/Domain.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/tween/Tween.h"
#include "src/api/AdAPI.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace kit {

namespace {
void removeFromParent(const std::shared_ptr<rt::DisplayObject>& object) {
    if (auto parent = object->parent()) parent->removeChild(object);
}
}  // namespace

PopupProperty::PopupProperty(bool removeWhenClickOutside, std::shared_ptr<rt::Sound> sound, double scaleNum)
    : removeWhenClickOutside_(removeWhenClickOutside), sound_(std::move(sound)), scaleNum_(scaleNum) {}

// The stage is checked before anything is built, so a failed opening leaves nothing behind on it.
// The dim layer is added before the container and therefore lies beneath it. fit has to come
// before growIn, which takes the fitted size as its goal.
void PopupProperty::init(property_internal) {
    auto object = ui();
    auto stage = GameInfo::stage();
    if (!stage) throw std::logic_error("A popup needs the stage: call GameInfo::init first.");
    auto dim = makeDimLayer();
    stage->addChild(dim);
    auto container = makeContainer(object);
    object->addEventListener(CLOSE, this, &PopupProperty::onClose);
    fit(*container);
    container->setX(GameInfo::stageOriginalWidth() / 2);
    container->setY(GameInfo::stageOriginalHeight() / 2);
    stage->addChild(container);
    growIn(container);
    if (sound_) sound_->play();
    hideBanner();
}

std::shared_ptr<rt::Sprite> PopupProperty::makeDimLayer() {
    auto dim = rt::Sprite::create();
    dim->graphics().beginFill(0x000000, DIM_ALPHA);
    dim->graphics().drawRect(0, 0, GameInfo::stageOriginalWidth(), GameInfo::stageOriginalHeight());
    dim->graphics().endFill();
    if (removeWhenClickOutside_) dim->addEventListener(rt::MouseEvent::CLICK, this, &PopupProperty::onClickOutside);
    mask_ = dim;
    return dim;
}

std::shared_ptr<rt::Sprite> PopupProperty::makeContainer(const std::shared_ptr<rt::InteractiveObject>& object) {
    auto container = rt::Sprite::create();
    container->addChild(object);
    // The bounds are measured in the container's coordinates, and their centre is moved onto its
    // origin, so the popup grows and shrinks about its middle. With bounds starting at x 10 and
    // 100 wide, an object at x 10 moves by 60 to -50.
    rt::Rectangle bounds = object->getBounds(container.get());
    object->setX(object->x() - (bounds.width / 2 + bounds.x));
    object->setY(object->y() - (bounds.height / 2 + bounds.y));
    uiContainer_ = container;
    return container;
}

void PopupProperty::fit(rt::Sprite& container) const {
    double w = GameInfo::stageOriginalWidth(), h = GameInfo::stageOriginalHeight();
    // The side that fills the larger share of the stage is the one that gets set. On an 800 by 600
    // stage, a 400 by 150 container compares 0.5 with 0.25, so at a scaleNum_ of 0.6 its width
    // becomes 480.
    if (container.width() / w > container.height() / h)
        LayoutUtils::adjustWidthTo(container, w * scaleNum_);
    else
        LayoutUtils::adjustHeightTo(container, h * scaleNum_);
}

void PopupProperty::growIn(const std::shared_ptr<rt::Sprite>& container) {
    // The goal must be read before the size is set to zero below.
    double w = std::floor(container->width()), h = std::floor(container->height());
    container->setAlpha(0);
    container->setWidth(0);
    container->setHeight(0);
    rt::Tween::to(container, OPEN_SECONDS, {{"width", w}, {"height", h}, {"alpha", 1.0}});
}

void PopupProperty::hideBanner() {
    // Remembered before hiding, so that dispose brings back only a banner that was showing.
    bannerAdVisible_ = AdAPI::bannerAdIsVisible();
    if (bannerAdVisible_) AdAPI::hideBannerAd();
}

void PopupProperty::dispose(property_internal key) {
    auto container = uiContainer_.lock();
    // No container means the popup never opened or has already left the stage.
    if (!container) return;
    auto dim = mask_.lock();
    if (auto object = ui()) object->removeEventListener(CLOSE, this, &PopupProperty::onClose);
    if (dim) dim->removeEventListener(rt::MouseEvent::CLICK, this, &PopupProperty::onClickOutside);
    shrinkOut(container, dim);
    if (bannerAdVisible_) AdAPI::showBannerAd();
    PropertyBase::dispose(key);
}

// The close belongs to the program, whichever code closed the popup: a level left within the
// 0.3 s must not take the closing tween, and with it the removal of the dim layer, along.
void PopupProperty::shrinkOut(const std::shared_ptr<rt::Sprite>& container, const std::shared_ptr<rt::Sprite>& dim) {
    rt::Domain::Scope programCode(rt::Domain::program());
    closing_ = true;
    // An opening tween still running would pull the size and alpha the other way.
    rt::Tween::killTweensOf(container.get());
    rt::Tween::to(container, CLOSE_SECONDS,
                  {{"width", container->width() * CLOSED_SCALE}, {"height", container->height() * CLOSED_SCALE}, {"alpha", 0.0}},
                  {.onComplete = [container, dim] {
                      // The captured shared pointers keep both sprites alive up to this point. The
                      // dim layer's own fade lasts equally long and needs no completion handler.
                      removeFromParent(container);
                      if (dim) removeFromParent(dim);
                  }});
    if (!dim) return;
    rt::Tween::killTweensOf(dim.get());
    rt::Tween::to(dim, CLOSE_SECONDS, {{"alpha", 0.0}});
}

// Dropped while open, without its dispose (the code that opened it unloaded, its object gone):
// nothing is left to close it later, so the popup leaves the stage now.
PopupProperty::~PopupProperty() {
    // Once closing has begun, the tween takes both sprites off, and removing them here would cut
    // the animation short.
    if (closing_) return;
    if (auto container = uiContainer_.lock()) removeFromParent(container);
    if (auto dim = mask_.lock()) removeFromParent(dim);
}

void PopupProperty::onClose(rt::Event&) { disposeSelf(); }

void PopupProperty::onClickOutside(rt::Event&) { disposeSelf(); }

}  // namespace kit
