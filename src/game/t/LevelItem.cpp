/*
 * Makes a level clip into a button whose state is the frame the clip stands on. refreshUI() picks
 * that frame from the stored flags and the level table, and the press and click handlers read it
 * back through locked(), so they are only as current as the last refresh. A press stores its
 * point, and the click measures against it before the selection is sent.
 */
#include "src/game/t/LevelItem.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "src/data/IO.h"
#include "src/game/t/GameBaseEvent.h"
#include "src/game/t/GameConfigBase.h"
#include "src/game/t/levelslayout/LayoutTypes.h"
#include "src/layout/LayoutUtils.h"
#include "src/property/PropertyManager.h"
#include "src/property/core/ClickSoundProperty.h"
#include "src/property/core/GetFreeToUnlockLevelProperty.h"

namespace kit {

// _levelIndex is computed from _ui, which must stay declared before it, since members are
// initialised in declaration order.
LevelItem::LevelItem(std::shared_ptr<rt::MovieClip> ui) : _ui(std::move(ui)), _levelIndex(numberAtEnd(_ui->name())) {
    PropertyManager::addProperty(_ui, std::make_shared<ClickSoundProperty>());
    if (!LayoutTypes::fixesWholePage(GameConfigBase::LEVELS_LAYOUT_TYPE)) LayoutUtils::adjustSize(*_ui);
    attachBadge();
    refreshUI();
    _ui->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelItem::onPress);
    _ui->addEventListener(rt::MouseEvent::CLICK, this, &LevelItem::onClick);
}

LevelItem::~LevelItem() {
    // The clip is shared and can outlive this item, so the listeners must go first.
    _ui->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelItem::onPress);
    _ui->removeEventListener(rt::MouseEvent::CLICK, this, &LevelItem::onClick);
}

std::string LevelItem::getFreeId(int n) { return "level_" + std::to_string(n) + "_getFree"; }

std::string LevelItem::missingEntryMessage(int n) {
    return "请配置第" + std::to_string(n) + "关的数据(GameConfig.LEVELS)！";
}

// Walks back from the end over the digits: "level_12" gives 12.
int LevelItem::numberAtEnd(const std::string& name) {
    auto start = name.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    return start == name.size() ? 0 : std::stoi(name.substr(start));
}

bool LevelItem::isCompleted(int n) {
    auto flag = IO::readData("level" + std::to_string(n) + "_completed");
    return flag.isBool() && flag.asBool();
}

bool LevelItem::completed() const { return isCompleted(_levelIndex); }

void LevelItem::attachBadge() {
    auto badge = _ui->getChildByName(GET_FREE_BADGE);
    // A badge drawn with no size is a leftover in the art, not an offer.
    if (!badge || !(badge->width() > 0) || !(badge->height() > 0)) return;
    getFreeUI_ = badge;
    PropertyManager::addProperty(_ui, std::make_shared<GetFreeToUnlockLevelProperty>(badge), getFreeId(_levelIndex));
}

// Completion is tested before the lock, so a finished level never shows locked and needs no table
// entry; with two frames it stays on the open one.
void LevelItem::refreshUI() {
    if (_ui->totalFrames() == 1) return;
    _ui->gotoAndStop(OPEN_FRAME);
    if (completed()) {
        if (_ui->totalFrames() > 2) _ui->gotoAndStop(COMPLETED_FRAME);
        return;
    }
    if (lockedByProgression()) _ui->gotoAndStop(LOCKED_FRAME);
}

// With "enabled" false, level 3 stays locked until level 2 is stored as completed; level 1 has no
// predecessor and is open.
bool LevelItem::lockedByProgression() const {
    const auto& levels = GameConfigBase::LEVELS;
    if (_levelIndex < 1 || static_cast<std::size_t>(_levelIndex) > levels.size())
        throw std::logic_error(missingEntryMessage(_levelIndex));
    const auto& enabled = levels[_levelIndex - 1]["enabled"];
    bool waitsForPredecessor = enabled.isBool() && !enabled.asBool();
    return waitsForPredecessor && _levelIndex > 1 && !isCompleted(_levelIndex - 1);
}

void LevelItem::onPress(rt::MouseEvent& e) {
    if (locked()) return;
    pressPoint_ = rt::Point{e.stageX(), e.stageY()};
}

void LevelItem::onClick(rt::MouseEvent& e) {
    if (locked() || !pressPoint_) return;
    // A move of 12 units across and 16 down makes exactly 20 and already counts as a drag.
    double distance = std::hypot(e.stageX() - pressPoint_->x, e.stageY() - pressPoint_->y);
    if (distance >= TAP_DISTANCE) return;
    GameBaseEvent selected(GameBaseEvent::LEVEL_SELECTED);
    dispatchEvent(selected);
}

}  // namespace kit
