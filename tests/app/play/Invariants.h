#pragma once
// What must hold after every gesture of the random player, however it played:
//  1. with no finger on the screen nothing is held: the drag facility has no target (except the
//     followers that a level keeps on the pointer by design);
//  2. from the moment a level starts to leave, nothing of it moves, animates or sounds, and once it
//     is unloaded the stage holds the children it held before the level was entered;
//  3. one gesture, one action: at most one level entered, and per visit of a level at most one
//     completion, one quit, one photo screen and one album save;
//  4. every control shown on the screen on top takes a press over nearly all it paints (see
//     PressableControls).
// The watch is kept from the program's side: listeners of the level holders and references that
// outlive the content files safely.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "runtime/core/Trackable.h"
#include "runtime/core/TrackedRef.h"
#include "runtime/display/Stage.h"
#include "runtime/media/RecordingSoundBackend.h"
#include "tests/app/play/PressableControls.h"

namespace randomplay {

// Its listeners end with it (a Trackable), so it may live shorter than the game.
class Invariants : public rt::Trackable {
public:
    Invariants(GameMain& game, rt::Stage& stage, const rt::RecordingSoundBackend& sounds,
               std::filesystem::path album);

    // The breaks found since the last call; `fingerUp`: no finger is on the screen now.
    std::vector<std::string> afterStep(bool fingerUp);

    int levelsEntered() const { return entries_; }
    int screensChecked() const { return controls_.checks(); }

private:
    struct Pose {
        rt::TrackedRef<rt::DisplayObject> object;
        std::string name;
        std::vector<double> values;
    };

    void watch(const std::string& levelID);
    void onLevelEvent(rt::Event& e);
    void startVisit();
    void onExitStarts();

    void checkHeld(bool fingerUp, std::vector<std::string>& breaks) const;
    bool stillLeaving() const;
    void checkStillness(std::vector<std::string>& breaks);
    void checkStage(std::vector<std::string>& breaks);
    void checkOnePerGesture(std::vector<std::string>& breaks);

    bool heldByDesign(const rt::DisplayObject& held) const;
    std::string currentFile() const;
    std::vector<const void*> stageChildren() const;
    int photoScreensShown() const;
    int albumPictures() const;

    GameMain& game_;
    rt::Stage& stage_;
    const rt::RecordingSoundBackend& sounds_;
    std::filesystem::path album_;
    PressableControls controls_;

    std::map<std::string, int> stepEvents_;
    std::map<std::string, int> visitEvents_;
    int entries_ = 0;
    int albumAtVisit_ = 0;

    rt::TrackedRef<rt::DisplayObject> leaving_;  // the content of the level that started to leave
    std::vector<Pose> poses_;
    std::size_t soundsAtExit_ = 0;
    std::vector<const void*> stageBeforeEntry_;
    bool levelWasOn_ = false;
    double stageCheckDue_ = -1;
};

}  // namespace randomplay
