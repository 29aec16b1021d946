#pragma once
// The numbers that name the level-select layouts in the game's configuration.
namespace kit {

class LayoutTypes {
public:
    LayoutTypes() = delete;

    static constexpr int FIX_SCREEN = 1;
    static constexpr int CENTER = 2;
    static constexpr int MULTIPLE_SCENE = 3;
    static constexpr int CARD = 4;
    static constexpr int CARD4001 = 4001;
    static constexpr int CARD4002 = 4002;
    static constexpr int SKYSCRAPER = 5;

    // The layouts that correct the proportions of the whole page; their level buttons then need no
    // correction of their own, which would squeeze them a second time.
    static constexpr bool fixesWholePage(int type) { return type == CENTER || type == SKYSCRAPER; }
};

}  // namespace kit
