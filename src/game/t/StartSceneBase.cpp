/*
 * Lays out the title screen and turns its clicks into actions. init() places the parts first, then
 * subscribes to the buttons and to the main object. A start click goes through the virtual
 * startGame() and leaves as an event on the screen. Named parts that the art lacks are null and
 * are skipped.
 */
#include "src/game/t/StartSceneBase.h"

#include "src/api/UtilsAPI.h"
#include "src/game/MainBase.h"
#include "src/game/SoundControllerButtonProperty.h"
#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/GameConfigBase_internal.h"
#include "src/game/t/Utils.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ButtonProperty.h"
#include "src/property/core/ClickSoundProperty.h"
#include "src/property/effect/BreatheProperty.h"

namespace kit {

namespace {

void fixAspectOfMarkedChildren(rt::DisplayObjectContainer& art) {
    // Only direct children are looked at; the mark may stand anywhere in the name, as in "bg_a_1".
    for (int i = 0; i < art.numChildren(); ++i) {
        auto child = art.getChildAt(i);
        if (child->name().find("_a_") != std::string::npos) LayoutUtils::adjustSize(*child);
    }
}

}  // namespace

void StartSceneBase::init() {
    layoutUI();
    if (startMC) startMC->addEventListener(rt::MouseEvent::CLICK, this, &StartSceneBase::onStart);
    if (rateMeMC) rateMeMC->addEventListener(rt::MouseEvent::CLICK, this, &StartSceneBase::onRateMe);
    if (auto main = GameConfigBase_internal::gameMain())
        main->addEventListener(GameBaseEvent::ALL_INITIALIZED, this, &StartSceneBase::onAllInitialized);
}

void StartSceneBase::layoutUI() {
    if (renMC) fitFigure();
    if (titleMC) LayoutUtils::adjustSize(*titleMC);
    if (startMC) {
        LayoutUtils::adjustSize(*startMC);
        startMC->setAlpha(FAINT_ALPHA);
    }
    Utils::Buttons column;
    // The first button added anchors the column, so the mute button takes that role when there is
    // no rate button.
    if (rateMeMC) {
        PropertyManager::addProperty(rateMeMC, std::make_shared<ButtonProperty>());
        column.push_back(rateMeMC);
    }
    if (muteMC) {
        PropertyManager::addProperty(muteMC, std::make_shared<SoundControllerButtonProperty>());
        column.push_back(muteMC);
    }
    Utils::layoutButtons(column);
    // Must follow the column's layout, because it reads the quadrant of the column's first button.
    Utils::layoutMiniGameAndAppStore(column, miniGame, appStore);
    fixAspectOfMarkedChildren(*ui);
}

// A figure that would come out nearly as wide as the stage is made exactly as wide instead.
void StartSceneBase::fitFigure() {
    const double W = GameInfo::stageOriginalWidth(), H = GameInfo::stageOriginalHeight();
    LayoutUtils::adjustHeightTo(*renMC, FIGURE_HEIGHT * H);
    // With W = 640 the limit is 608: a width of 620 is stretched to 640, while 800 is shrunk by a
    // factor of 0.8. The height takes the same factor, so the proportions hold.
    if (renMC->width() > FIGURE_MAX_WIDTH * W) {
        double factor = W / renMC->width();
        double height = renMC->height();
        renMC->setWidth(W);
        renMC->setHeight(height * factor);
    }
    // Moving by the difference between the wanted and the measured edges works wherever the
    // figure's registration point lies.
    auto r = renMC->getBounds(this);
    renMC->setY(renMC->y() + H - (r.y + r.height));
    renMC->setX(renMC->x() + W / 2 - (r.x + r.width / 2));
}

void StartSceneBase::startGame() { dispatchEvent(GameBaseEvent(GameBaseEvent::START_GAME)); }

void StartSceneBase::onStart(rt::MouseEvent&) { startGame(); }

void StartSceneBase::onRateMe(rt::MouseEvent&) { UtilsAPI::rateMe(); }

void StartSceneBase::onAllInitialized(rt::Event& e) {
    // Unsubscribing first keeps a repeated announcement from adding the properties twice.
    e.currentTarget()->removeEventListener(GameBaseEvent::ALL_INITIALIZED, this, &StartSceneBase::onAllInitialized);
    if (!startMC) return;
    startMC->setAlpha(1);
    PropertyManager::addProperty(startMC, std::make_shared<BreatheProperty>(BREATHE_FACTOR));
    PropertyManager::addProperty(startMC, std::make_shared<ClickSoundProperty>());
}

}  // namespace kit
