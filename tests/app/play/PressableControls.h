#pragma once
// Invariant 4 of the random player: every control shown on the screen on top takes a press over at
// least 90 % of what it paints (see tests/support/ControlCoverage.h).
//
// The screen on top is the popups over the game, down to the dim layer of the first modal one, or,
// without a popup, the top page of the screen stack, or the photo screen when one is open over the
// level. It is checked only while it stands still: while a page slides, its snapshot lies over the
// controls, and while a popup or the photo screen grows in or shrinks out, its dim layer or its
// picture does, by design. Controls that lie wholly off the stage (the level select's other pages)
// are not shown.
//
// A control that falls short is a fault once the shortfall is seen again, at least CONFIRM_MS
// later, with the control and whatever took its presses standing where they stood: something
// gliding over it on its way (a toy going back to its shelf over another) has moved on by then.
//
// Checking costs a hit test per sample point, so it is done on the first still step of each
// screen on top and then on every CHECK_EVERY-th still step (every one while a shortfall waits to
// be seen again). A control that lies wholly on the stage with nothing drawn over its box that
// could take the pointer is passed without sampling (what a control itself paints but does not
// take is the fixed tests' part); the others are sampled on a coarse grid, and only one that
// seems to fall short there is measured on the fine grid of the fixed tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace randomplay {

class PressableControls {
public:
    static constexpr int CHECK_EVERY = 16;
    // Sample points along a control's longer side on the first, coarse look.
    static constexpr int COARSE_SAMPLES_ACROSS = 10;
    // What passes on the coarse grid, whose points along a painted edge reach past it more often.
    static constexpr double COARSE_LEAST_SHARE = 0.8;
    static constexpr double CONFIRM_MS = 500;

    PressableControls(GameMain& game, rt::Stage& stage) : game_(game), stage_(stage) {}

    void check(std::vector<std::string>& breaks);

    // Screens checked so far.
    int checks() const { return checks_; }

private:
    // The roots whose controls must take presses now, top first; none while the screen moves.
    std::vector<std::shared_ptr<rt::DisplayObject>> screenOnTop() const;
    bool pageSlides() const;
    std::shared_ptr<rt::DisplayObject> topPageOrPhotoScreen() const;
    bool due(const std::vector<std::shared_ptr<rt::DisplayObject>>& roots);
    // A control seen falling short: since when, and where it and the takers of its presses stood.
    struct Shortfall {
        double since = 0;
        std::vector<rt::Point> places;
    };

    void checkControlsOf(const std::shared_ptr<rt::DisplayObject>& root,
                         std::map<const rt::DisplayObject*, Shortfall>& seen, std::vector<std::string>& breaks) const;
    bool passesACoarseLook(const rt::DisplayObject& control) const;
    static std::vector<rt::Point> placesOf(const rt::DisplayObject& control,
                                           const std::vector<std::shared_ptr<rt::DisplayObject>>& takers);

    GameMain& game_;
    rt::Stage& stage_;
    std::vector<const rt::DisplayObject*> lastRoots_;
    int stillSteps_ = 0;
    // Identities only, never followed: the controls may belong to a file unloaded since.
    std::map<const rt::DisplayObject*, Shortfall> pending_;
    int checks_ = 0;
};

// The photo screen of a level, which a level shows over its scene.
bool isPhotoScreen(const rt::DisplayObject& object);

}  // namespace randomplay
