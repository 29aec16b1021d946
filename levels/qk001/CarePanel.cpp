/*
 * Carries a popup care task from its art to its closing. build() must run first, since it creates
 * the art and the care module whose events drive the rest. The cleaned event reports completion
 * and schedules close(), which the close button can reach sooner.
 */
#include "levels/qk001/CarePanel.h"

#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "src/layout/GameInfo.h"
#include "src/modules/cure/CureEvent.h"
#include "src/property/utils/PopupProperty.h"

namespace qk001 {

void CarePanel::build(const std::string& symbol) {
    art_ = rt::contentLibrary().createMovieClip(symbol);
    art_->setX(kit::GameInfo::stageOriginalWidth() / 2);
    art_->setY(kit::GameInfo::stageOriginalHeight() / 2);
    addChild(art_);
    cure_ = std::make_shared<kit::CureModule>();
    cure_->showTip = false;
    cure_->showCleanedEffect = true;
    cure_->addEventListener(kit::CureEvent::MODULE_ALL_DIRTY_CLEANED, this, &CarePanel::onAllDirtyCleaned);
    part(CLOSE_BUTTON)->addEventListener(rt::MouseEvent::CLICK, this, &CarePanel::onCloseClick);
}

void CarePanel::onAllDirtyCleaned(rt::Event&) {
    if (completed_ || closed_) return;
    completed_ = true;
    beforeComplete();
    dispatchEvent(rt::Event(rt::Event::COMPLETE));
    // If a listener of "complete" has already closed the panel, the steps are cancelled and this
    // delay is refused.
    steps_.after(CLOSE_DELAY_MS, [this] { close(); });
}

void CarePanel::onCloseClick(rt::MouseEvent&) { close(); }

void CarePanel::close() {
    if (closed_) return;
    // Set before beforeClose and the event, so a nested close() returns at once.
    closed_ = true;
    beforeClose();
    steps_.cancelAll();
    dispatchEvent(rt::Event(kit::PopupProperty::CLOSE));
}

}  // namespace qk001
