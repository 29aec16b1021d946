/*
 * Mirrors a tool's status onto its clip: the base class handles the change first, then the frame
 * and pointer input follow.
 */
#include "src/modules/cure/MCToolItem.h"

#include "src/modules/cure/ToolItemStatus.h"

namespace kit {

MCToolItem::MCToolItem(std::shared_ptr<rt::MovieClip> clip, int flags) : ToolItem(clip, flags), toolMC_(clip) {}

void MCToolItem::init() {
    ToolItem::init();
    toolMC_->gotoAndStop(1);
}

void MCToolItem::setStatus(const std::string& status) {
    ToolItem::setStatus(status);
    // Input goes on for any status and off again only for "unavailable", so leaving that status
    // restores it.
    enablePointer(true);
    toolMC_->gotoAndStop(frameOf(status));
    if (status == ToolItemStatus::UNAVAILABLE) enablePointer(false);
}

int MCToolItem::frameOf(const std::string& status) {
    if (status == ToolItemStatus::UNAVAILABLE) return 2;
    if (status == ToolItemStatus::DRAGGING) return 3;
    if (status == ToolItemStatus::CLEANING) return 4;
    return 1;
}

void MCToolItem::enablePointer(bool on) {
    toolMC_->setMouseEnabled(on);
    toolMC_->setMouseChildren(on);
}

}  // namespace kit
