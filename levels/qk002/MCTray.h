#pragma once
// The tray the toys are sorted into: a clip whose frames are the successive trays. Each tray's
// slots are the timeline clips among its children, each named after the toy it takes.
#include <memory>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace lv {

class MCTray : public rt::Sprite {
public:
    using SlotList = std::vector<std::shared_ptr<rt::MovieClip>>;

    // A tray a fifth of the design height tall, on its first tray.
    static std::shared_ptr<MCTray> create();

    // The number of the tray shown, from 1. Setting it shows that tray and lists its slots.
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frame);
    // The slots of the tray shown: one list for the tray's whole life, refilled at every change,
    // so whoever holds it sees the tray shown now.
    const std::shared_ptr<SlotList>& toyTrayData() const { return toyVector; }

    std::shared_ptr<rt::MovieClip> torys;

private:
    void listSlots();

    int _currentFrame = 1;
    std::shared_ptr<SlotList> toyVector = std::make_shared<SlotList>();
};

}  // namespace lv
