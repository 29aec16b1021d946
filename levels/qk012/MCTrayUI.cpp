/*
 * Turns a press on a fruit of the tray into one event for the level, which then fetches the
 * pressed item through currentTray.
 */
#include "MCTrayUI.h"

#include "QK001Musics.h"
#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "src/layout/GameInfo.h"
#include "src/layout/LayoutUtils.h"

namespace juice {

std::shared_ptr<MCTrayUI> MCTrayUI::create() {
    auto tray = std::make_shared<MCTrayUI>();
    tray->build();
    return tray;
}

void MCTrayUI::build() {
    ui = rt::contentLibrary().createSprite(SYMBOL);
    addChild(ui);
    kit::LayoutUtils::adjustHeightTo(*ui, kit::GameInfo::stageOriginalHeight() * HEIGHT_SHARE);
    for (const auto& child : ui->children()) {
        auto item = std::dynamic_pointer_cast<rt::MovieClip>(child);
        // Only clips whose name starts with "tool" react; other children stay plain decoration.
        if (!item || item->name().rfind("tool", 0) != 0) continue;
        // Makes the item itself, not a clip inside it, the target of the press.
        item->setMouseChildren(false);
        item->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MCTrayUI::click_Tray);
    }
}

void MCTrayUI::click_Tray(rt::MouseEvent& event) {
    QK001Musics::play(QK001Musics::FX_TOOLCLICK);
    auto* item = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!item) return;
    // Stored before the event goes out, as the listener reads it at once.
    _currentTray = item->self<rt::MovieClip>();
    dispatchEvent(rt::Event(CLICK_TRAY));
}

}  // namespace juice
