/*
 * Shows pictures from the app wall one at a time and opens the wall on a tap. Reaching the stage
 * queues the one-time set-up and starts the rotation; set-up starts a poll, and the first
 * non-empty list ends the poll and starts the downloads. icons_ and loaders_ are filled in step,
 * so one index serves both. The rotation shows nothing until icons_ has entries. Leaving the stage
 * stops the rotation timer, while a poll or download under way goes on.
 */
#include "src/modules/ad/AppStoreButton.h"

#include <algorithm>

#include "runtime/tween/Tween.h"
#include "src/api/AppWallAPI.h"
#include "src/api/UtilsAPI.h"
#include "src/layout/GameInfo.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ClickSoundProperty.h"
#include "src/property/effect/BreatheProperty.h"
#include "src/utils/CallLater.h"

namespace kit {

std::shared_ptr<AppStoreButton> AppStoreButton::create(int iconSize) {
    auto button = std::make_shared<AppStoreButton>(iconSize);
    button->excludeFromSnapshots();
    return button;
}

AppStoreButton::AppStoreButton(int iconSize) : PromotionSquare(iconSize) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &AppStoreButton::onAddedToStage);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &AppStoreButton::onRemovedFromStage);
}

// An event with another target, such as a child, is ignored. A button taken off and put back
// before the queued set-up has run may queue it twice; init's own check makes the second run do
// nothing.
void AppStoreButton::onAddedToStage(rt::Event& e) {
    if (e.target() != this) return;
    if (!initialized_) CallLater::instance().callLater(this, &AppStoreButton::init);
    startRotation();
}

void AppStoreButton::onRemovedFromStage(rt::Event& e) {
    if (e.target() != this) return;
    rotationTimer_.reset();
}

void AppStoreButton::init() {
    if (initialized_) return;
    // Set before the debug branch, so a debug button that returns to the stage does not draw its
    // square again.
    initialized_ = true;
    if (GameInfo::debug()) return showDebugSquare();
    setScaleX(1);
    setScaleY(1);
    removeChildren();
    setVisible(true);
    UtilsAPI::track(TRACK_INIT, {}, true);
    AppWallAPI::hideLogo();
    drawFrame();
    pollTimer_ = std::make_unique<rt::Timer>(POLL_MS);
    pollTimer_->addEventListener(rt::Timer::TIMER, this, &AppStoreButton::onPoll);
    pollTimer_->start();
    addEventListener(rt::MouseEvent::CLICK, this, &AppStoreButton::onClick);
    auto me = self<AppStoreButton>();
    PropertyManager::addProperty(me, std::make_shared<ClickSoundProperty>());
    PropertyManager::addProperty(me, std::make_shared<BreatheProperty>());
    layout();
}

// The frame is a child as well as the mask, so it moves and scales with the button. Its 42-unit
// side is only a drawing size: layout stretches it, corners included, to the square.
void AppStoreButton::drawFrame() {
    frame_ = rt::Shape::create();
    frame_->graphics().beginFill(0xffffff);
    frame_->graphics().drawRoundRect(0, 0, FRAME_SIDE, FRAME_SIDE, FRAME_CORNER, FRAME_CORNER);
    frame_->graphics().endFill();
    setMask(frame_);
    addChild(frame_);
}

void AppStoreButton::onPoll(rt::Event&) {
    auto apps = AppWallAPI::getData();
    // A reply that is not a list, or an empty one, leaves the timer running for another try a
    // second later.
    if (!apps.isList() || apps.asList().empty()) return;
    pollTimer_.reset();
    loadIcons(apps.asList());
}

void AppStoreButton::loadIcons(const rt::ValueList& apps) {
    // Eight apps give 5 icons, three give 3.
    auto count = std::min<std::size_t>(MAX_ICONS, apps.size());
    for (std::size_t i = 0; i < count; ++i) {
        // An empty picture takes the slot at once, so the list order holds whatever order the
        // downloads finish in.
        icons_.push_back(std::make_shared<rt::Bitmap>());
        auto& loader = loaders_.emplace_back(std::make_unique<rt::PictureLoader>());
        loader->addEventListener(rt::Event::COMPLETE, this, &AppStoreButton::onIconLoaded);
        loader->load(apps[i]["icon"].toText());
    }
}

void AppStoreButton::onIconLoaded(rt::Event& e) {
    for (std::size_t i = 0; i < loaders_.size(); ++i) {
        if (loaders_[i].get() != e.target()) continue;
        icons_[i]->setBitmapData(loaders_[i]->bitmapData());
        icons_[i]->setSmoothing(true);
    }
    layout();
}

void AppStoreButton::layout() {
    // There is no frame before set-up or in a debug run, yet setIconSize may call this then.
    // Pictures without data are skipped until onIconLoaded calls again.
    if (!frame_) return;
    fitToSquare(*frame_);
    for (const auto& icon : icons_)
        if (icon->bitmapData()) fitToSquare(*icon);
}

// Calls showNext at once because the timer's first tick is a full interval away. On a return to
// the stage this moves on from the icon left there.
void AppStoreButton::startRotation() {
    showNext();
    if (!rotationTimer_) {
        rotationTimer_ = std::make_unique<rt::Timer>(ROTATION_MS);
        rotationTimer_->addEventListener(rt::Timer::TIMER, this, &AppStoreButton::onRotate);
    }
    rotationTimer_->reset();
    rotationTimer_->start();
}

void AppStoreButton::onRotate(rt::Event&) { showNext(); }

// A turn takes two passes: with an icon up it only starts the fade-out, whose end clears
// currentIcon_ and calls back here to fade the next one in.
void AppStoreButton::showNext() {
    if (icons_.empty()) return;
    if (currentIcon_) return fadeOutCurrent();
    currentIcon_ = icons_[currentIndex_];
    currentIcon_->setAlpha(0);
    addChild(currentIcon_);
    rt::Tween::to(currentIcon_, FADE_SECONDS, {{"alpha", 1.0}});
}

void AppStoreButton::fadeOutCurrent() {
    // A fade-in still running would pull alpha the other way.
    rt::Tween::killTweensOf(currentIcon_.get());
    // The callback holds the button weakly, so a fade under way does not keep a dropped button
    // alive.
    std::weak_ptr<AppStoreButton> alive = self<AppStoreButton>();
    rt::TweenOptions options;
    options.onComplete = [alive] {
        auto me = alive.lock();
        if (!me || !me->currentIcon_) return;
        me->removeChild(me->currentIcon_);
        me->currentIcon_.reset();
        // The index wraps: with five icons, 4 goes to (4 + 1) % 5 = 0. A single icon fades out and
        // comes back in.
        me->currentIndex_ = (me->currentIndex_ + 1) % me->icons_.size();
        me->showNext();
    };
    rt::Tween::to(currentIcon_, FADE_SECONDS, {{"alpha", 0.0}}, std::move(options));
}

void AppStoreButton::onClick(rt::MouseEvent&) {
    UtilsAPI::track(TRACK_CLICK, {}, true);
    AppWallAPI::open();
}

}  // namespace kit
