#pragma once
// The mama-bear care level: a tool panel whose first group (tools 1 to 3) gives way to a second
// once those three are done; the level ends 2500 ms after every spot on the bear is clean, and
// Home is dead during that wait.
#include <memory>
#include <set>
#include <string>

#include "levels/frame/LevelFrame.h"
#include "runtime/display/Sprite.h"
#include "src/modules/cure/CureEvent.h"
#include "src/modules/cure/CureModule.h"

namespace lv {

class QK010 : public LevelFrame {
public:
    static constexpr const char* LEVEL_ID = "QK010";
    static constexpr double END_DELAY_MS = 2500;
    static constexpr double PANEL_SLIDE_S = 0.5;

    QK010();
    void Dispose() override;

protected:
    void initMusics() override;
    void buildScene() override;

private:
    void addBackground();
    void addCharacter();
    void addToolPanel();
    void showGuide();
    void setUpCare();
    void onToolAllDirtyCleaned(kit::CureEvent& e);
    void onModuleAllDirtyCleaned(kit::CureEvent& e);
    bool firstGroupDone() const;
    void changeGroup();
    void bringSecondGroup();

    std::shared_ptr<kit::CureModule> cureModule;
    // 1 while the first tool group is out, 2 once the second is.
    int setCurrentLevel = 1;
    // Keys of the tools that have cleaned all their spots.
    std::set<std::string> hasCleanedToolMap;
    std::shared_ptr<rt::Sprite> mami_;
    std::shared_ptr<rt::Sprite> panel_;
    std::shared_ptr<rt::DisplayObjectContainer> tools1_;
    std::shared_ptr<rt::DisplayObjectContainer> tools2_;
};

}  // namespace lv
