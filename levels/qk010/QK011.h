#pragma once
// The puppy care level, in two passes (a bath, then the doctor): six tools in each, each usable
// once the one before it has cleaned all its spots. When the first pass is clean the panel slides
// out and back with the second set of tools while the second set of spots appears; the level ends
// as soon as the second pass is clean.
#include <memory>

#include "levels/frame/LevelFrame.h"
#include "runtime/display/Sprite.h"
#include "src/modules/cure/CureEvent.h"
#include "src/modules/cure/CureModule.h"

namespace lv {

class QK011 : public LevelFrame {
public:
    static constexpr const char* LEVEL_ID = "QK011";
    static constexpr double PANEL_SLIDE_S = 0.5;
    static constexpr double PANEL_RETURN_DELAY_S = 0.8;
    // The panel keeps this much of itself past the left edge when it fits the stage.
    static constexpr double PANEL_LEFT = -3;

    QK011();
    void Dispose() override;

protected:
    void initMusics() override;
    void buildScene() override;

private:
    void placeCharacter();
    void placeToolPanel();
    void setUpCare();
    void setUpSecondPass();
    void onToolAllDirtyCleaned(kit::CureEvent& e);
    void onModuleAllDirtyCleaned(kit::CureEvent& e);
    void stopListening();

    std::shared_ptr<kit::CureModule> cureModule;
    // True until the first pass is clean.
    bool firstBoo = true;
    std::shared_ptr<rt::DisplayObjectContainer> character_;
    std::shared_ptr<rt::DisplayObjectContainer> panel_;
};

}  // namespace lv
