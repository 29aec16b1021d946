#pragma once
// The level menu: one level button per level clip, shown open, locked or completed from the
// stored flags, a finger tip over the first level not yet completed, the pages arranged by the
// configured layout. It reports a tapped level with "t_levelSelected" (the current item is set
// first) and the home button with "t_goBack" (after asking the host for a scene-change ad).
#include <memory>
#include <string>
#include <vector>

#include "runtime/input/MouseEvent.h"
#include "src/game/t/LevelItem.h"
#include "src/game/t/LevelsSceneUI.h"
#include "src/game/t/PageItem.h"
#include "src/game/t/levelslayout/ILayout.h"

namespace kit {

class LevelsSceneBase : public LevelsSceneUI {
public:
    static constexpr double TIP_SCALE = 0.6;

    // "该布局类型不支持:" + type
    static std::string unsupportedLayoutMessage(int type);

    // The screens are made by the concrete class's create(), which runs build().
    explicit LevelsSceneBase(std::shared_ptr<rt::MovieClip> art) : LevelsSceneUI(std::move(art)) {}

    // Re-reads every level's state and puts the tip on the first level not completed.
    virtual void refreshUI();
    const std::vector<std::shared_ptr<LevelItem>>& levels() const { return _levels; }
    const std::vector<std::shared_ptr<PageItem>>& pages() const { return _pages; }
    std::shared_ptr<LevelItem> currentLevelItem() const { return _currentLevelItem; }
    // 0 while no level is current.
    int currentLevelIndex() const { return _currentLevelItem ? _currentLevelItem->levelIndex() : 0; }
    std::shared_ptr<PageItem> currentPage() const { return layout_->currentPage(); }
    // The first item numbered n becomes current; without one the current item stays.
    void setCurrentLevelIndex(int n);

protected:
    // Binds the art, picks the layout (throws std::logic_error for an unsupported type) and runs
    // init().
    void build();
    virtual void init();
    virtual void layoutUI();
    virtual std::shared_ptr<LevelItem> getFirstUncompletedLevel() const;

private:
    static std::unique_ptr<ILayout> makeLayout(int type);
    void makeTip();
    void placeTip(const LevelItem& item);
    void onLevelSelected(rt::Event& e);
    void onHome(rt::MouseEvent& e);

    std::unique_ptr<ILayout> layout_;
    std::shared_ptr<rt::Sprite> tip_;
    std::vector<std::shared_ptr<LevelItem>> _levels;
    std::vector<std::shared_ptr<PageItem>> _pages;
    std::shared_ptr<LevelItem> _currentLevelItem;
};

}  // namespace kit
