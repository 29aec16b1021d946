#pragma once
// What every level class does the same way. On its first arrival on the stage it measures the
// device for the 512 x 375 design stage (which only counts when the level runs on its own), lets
// its sound registry register its keys, starts its music ("<levelID>_sound_gameintro_bg" of its
// library) and builds its scene. It ends once, by Home (quit) or by being finished (finish):
// its Dispose runs first, then "ge_levelQuit" or "ge_levelComplete" goes out on it, and from then
// on none of its pending steps runs.
//
//   class QK004 : public lv::LevelFrame {
//   public:
//       QK004() : LevelFrame("QK004") {}
//   protected:
//       void initMusics() override { QK004Musics::instance().initMusics(); }
//       void buildScene() override {
//           auto scene = rt::contentLibrary().createMovieClip("QK_Animation_004");
//           addChild(scene);
//           setUpHome(scene->getChildByName("HomeBtn"), true);
//           addChild(placeAppStoreButton(home()));
//           ...  after(1500, [this] { finish(); });
//       }
//   };
#include <functional>
#include <memory>
#include <string>

#include "levels/frame/PendingSteps.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/input/MouseEvent.h"
#include "src/game/LevelBase.h"
#include "src/modules/ad/AppStoreButton.h"

namespace lv {

class LevelFrame : public kit::LevelBase {
public:
    static constexpr int DESIGN_WIDTH = 512;
    static constexpr int DESIGN_HEIGHT = 375;
    static constexpr const char* MUSIC_SUFFIX = "_sound_gameintro_bg";

    explicit LevelFrame(std::string levelID);

    // Fits the button to the stretched stage, gives it the press feedback (and, when asked, keeps
    // it out of stage snapshots) and makes its click quit the level. Throws std::invalid_argument
    // for none or an object that takes no pointer input.
    void setUpHome(const std::shared_ptr<rt::DisplayObject>& home, bool excludeSnapshot);
    // Home's click does nothing any more.
    void detachHome();
    const std::shared_ptr<rt::InteractiveObject>& home() const { return home_; }

    // An app-wall button sized from `reference` (a button already fitted to the stage): its icon
    // is four fifths of the reference's width, in points; it stands under the reference's origin,
    // its centre one button height above the bottom of the stage. The caller adds it.
    // Throws std::invalid_argument for none.
    std::shared_ptr<kit::AppStoreButton> placeAppStoreButton(const std::shared_ptr<rt::DisplayObject>& reference);

    // Ends the level: Dispose, then the event. Only the first of the two calls does anything.
    void quit();
    void finish();
    bool ended() const { return ended_; }

    // The level's own teardown, run just before it reports its end. An override calls this one,
    // which cancels every pending step.
    virtual void Dispose();

    // Steps owned by the level; none runs once it has ended (see PendingSteps).
    rt::Delay after(double ms, std::function<void()> step) { return steps_.after(ms, std::move(step)); }
    std::shared_ptr<rt::Timer> every(double ms, std::function<void()> step) {
        return steps_.every(ms, std::move(step));
    }
    std::shared_ptr<FrameCheck> eachFrame(const std::shared_ptr<rt::EventDispatcher>& object,
                                          std::function<bool()> check) {
        return steps_.eachFrame(object, std::move(check));
    }
    std::function<void()> untilEnd(std::function<void()> step) const { return steps_.guard(std::move(step)); }

protected:
    virtual void initMusics() = 0;
    virtual void buildScene() = 0;

private:
    void onAddedToStage(rt::Event&);
    void onHomeClick(rt::MouseEvent&);
    void end(const char* type);

    std::shared_ptr<rt::InteractiveObject> home_;
    PendingSteps steps_;
    bool ended_ = false;
};

}  // namespace lv
