/*
 * Shows one frame of the tray clip at a time and rebuilds the slot list from that frame's
 * children.
 */
#include "levels/qk002/MCTray.h"

#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace lv {

std::shared_ptr<MCTray> MCTray::create() {
    auto tray = std::make_shared<MCTray>();
    tray->torys = rt::contentLibrary().createMovieClip("WJ_Tray_005");
    tray->addChild(tray->torys);
    kit::LayoutUtils::adjustHeightTo(*tray->torys, 0.2 * kit::GameInfo::stageOriginalHeight());
    tray->setCurrentFrame(1);
    return tray;
}

void MCTray::setCurrentFrame(int frame) {
    torys->gotoAndStop(frame);
    _currentFrame = torys->currentFrame();
    // Must follow the frame change, since the children listed are those of the frame now shown.
    listSlots();
}

void MCTray::listSlots() {
    // Emptied in place, because holders share this very list.
    toyVector->clear();
    for (const auto& child : torys->children())
        if (auto slot = std::dynamic_pointer_cast<rt::MovieClip>(child)) toyVector->push_back(slot);
}

}  // namespace lv
