/*
 * Sets itself up once after first reaching the stage, then waits, if need be, for the remote
 * configuration before deciding whether to appear. Without an openable link it stays hidden and
 * takes no taps. With one it shows the built-in picture at once and swaps in the logo when its
 * download completes; both go through setContent, which places the picture and attaches the
 * effects.
 */
#include "src/modules/ad/MiniGame.h"

#include <stdexcept>

#include "runtime/display/Bitmap.h"
#include "runtime/system/SystemServices.h"
#include "src/ConfigData.h"
#include "src/MainLibrary.h"
#include "src/api/UtilsAPI.h"
#include "src/layout/GameInfo.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ClickSoundProperty.h"
#include "src/property/effect/BreatheProperty.h"
#include "src/utils/CallLater.h"

namespace kit {

std::shared_ptr<MiniGame> MiniGame::create(int iconSize) {
    auto button = std::make_shared<MiniGame>(iconSize);
    button->excludeFromSnapshots();
    return button;
}

MiniGame::MiniGame(int iconSize) : PromotionSquare(iconSize) {
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &MiniGame::onFirstAddedToStage);
}

MiniGame::~MiniGame() {
    // ConfigData is a shared instance that can outlive the button, so a button dropped while
    // waiting must take its listener away or a later COMPLETE would call into a destroyed object.
    if (waitingForConfiguration_) ConfigData::instance().removeEventListener(rt::Event::COMPLETE, this, &MiniGame::onConfiguration);
}

void MiniGame::onFirstAddedToStage(rt::Event& e) {
    if (e.target() != this) return;
    // Removed on the first addition, so moving the button off and back onto the stage does not
    // queue init again.
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &MiniGame::onFirstAddedToStage);
    CallLater::instance().callLater(this, &MiniGame::init);
}

void MiniGame::init() {
    if (GameInfo::debug()) return showDebugSquare();
    UtilsAPI::track(TRACK_INIT, {}, true);
    setScaleX(1);
    setScaleY(1);
    removeChildren();
    // Remote data already present is used directly; waiting for COMPLETE then could mean waiting
    // for an event that has passed.
    if (ConfigData::instance().isRemoteData()) return showContent();
    waitingForConfiguration_ = true;
    ConfigData::instance().addEventListener(rt::Event::COMPLETE, this, &MiniGame::onConfiguration);
}

void MiniGame::onConfiguration(rt::Event&) {
    waitingForConfiguration_ = false;
    ConfigData::instance().removeEventListener(rt::Event::COMPLETE, this, &MiniGame::onConfiguration);
    showContent();
}

std::string MiniGame::openableLink() {
    auto link = ConfigData::instance().miniGameLink.value_or("");
    // A missing link and one for which the opener names no scheme both come out as "", so callers
    // need a single test.
    if (link.empty() || rt::SystemServices::instance().addressOpener().schemeOf(link).empty()) return "";
    return link;
}

void MiniGame::showContent() {
    // Returning here leaves the button as the base constructor made it, hidden, and without a
    // click listener.
    if (openableLink().empty()) return;
    setVisible(true);
    setContent(MainLibrary::library().createSprite(DEFAULT_PICTURE));
    addEventListener(rt::MouseEvent::CLICK, this, &MiniGame::onClick);
    useRemoteAssets(ConfigData::instance().miniGameLogo.value_or(""));
}

void MiniGame::useRemoteAssets(const std::string& address) {
    if (address.empty()) return;
    // Replacing the loader destroys the earlier one, so only the latest address has a loader here.
    // The listener goes on before load so that completion is not missed.
    logoLoader_ = std::make_unique<rt::PictureLoader>();
    logoLoader_->addEventListener(rt::Event::COMPLETE, this, &MiniGame::onLogoLoaded);
    logoLoader_->load(address);
}

void MiniGame::onLogoLoaded(rt::Event&) { setContent(std::make_shared<rt::Bitmap>(logoLoader_->bitmapData(), true)); }

void MiniGame::setContent(std::shared_ptr<rt::DisplayObject> content) {
    // The old picture leaves first, so just one is a child at a time. The new one goes in at index
    // 0, beneath any other children.
    if (content_) removeChild(content_);
    content_ = std::move(content);
    addChildAt(content_, 0);
    layout();
    auto me = self<MiniGame>();
    // setContent runs again for each new picture, so the flags keep a property from being added
    // twice.
    if (!clickSoundAttached_) {
        clickSoundAttached_ = true;
        PropertyManager::addProperty(me, std::make_shared<ClickSoundProperty>());
    }
    // Breathing waits for a Bitmap, which is what onLogoLoaded passes in.
    if (std::dynamic_pointer_cast<rt::Bitmap>(content_) && !breatheAttached_) {
        breatheAttached_ = true;
        PropertyManager::addProperty(me, std::make_shared<BreatheProperty>());
    }
}

void MiniGame::layout() {
    if (content_) fitToSquare(*content_);
}

void MiniGame::onClick(rt::MouseEvent&) {
    // The link is read again at the tap, so a configuration that changed after the picture
    // appeared decides what opens. The click is tracked before the attempt and therefore counts
    // even if opening throws.
    auto link = openableLink();
    if (link.empty()) return;
    UtilsAPI::track(TRACK_CLICK, rt::Record().set("url", link), true);
    try {
        rt::SystemServices::instance().addressOpener().open(link);
    } catch (const std::exception&) {
        // The desktop has no opener: the tap stays a tap, as on a device without a browser.
    }
}

}  // namespace kit
