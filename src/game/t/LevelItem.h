#pragma once
// One level button over a level clip of the level-select art. The clip shows the level open on
// frame 1, locked on frame 2 and completed on frame 3 (clips with fewer frames show what they can).
// A tap selects the level ("t_levelSelected" on the item) unless the clip is locked or the pointer
// moved 20 stage units or more between press and release, so a drag across the button selects
// nothing. A "getFree_mc" badge of some size takes the first tap for an ad.
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/MovieClip.h"
#include "runtime/input/MouseEvent.h"

namespace kit {

class LevelItem : public rt::EventDispatcher {
public:
    static constexpr int OPEN_FRAME = 1;
    static constexpr int LOCKED_FRAME = 2;
    static constexpr int COMPLETED_FRAME = 3;
    // Stage units between press and click from which a tap counts as a drag.
    static constexpr double TAP_DISTANCE = 20;
    static constexpr const char* GET_FREE_BADGE = "getFree_mc";

    // The level number is taken from the digits that end the clip's name. Throws std::logic_error
    // when the level table has no entry for a level the clip would show locked or open.
    explicit LevelItem(std::shared_ptr<rt::MovieClip> ui);
    ~LevelItem() override;

    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }
    int levelIndex() const { return _levelIndex; }
    // The stored completion flag of this level.
    virtual bool completed() const;
    // Whether a get-free badge gates the button.
    virtual bool canUnlockByVideo() const { return getFreeUI_ != nullptr; }

    // Shows the frame for the level's state. Called by the level-select screen at every refresh.
    virtual void refreshUI();

    // The property id of the badge of level `n`.
    static std::string getFreeId(int n);
    // The message for a level without a table entry.
    static std::string missingEntryMessage(int n);
    // The number formed by the digits that end `name` (0 without any).
    static int numberAtEnd(const std::string& name);
    // Whether level `n` is stored as completed.
    static bool isCompleted(int n);

private:
    void attachBadge();
    bool lockedByProgression() const;
    bool locked() const { return _ui->currentFrame() == LOCKED_FRAME; }
    void onPress(rt::MouseEvent& e);
    void onClick(rt::MouseEvent& e);

    std::shared_ptr<rt::MovieClip> _ui;
    std::shared_ptr<rt::DisplayObject> getFreeUI_;
    int _levelIndex;
    std::optional<rt::Point> pressPoint_;
};

}  // namespace kit
