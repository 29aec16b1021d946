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
};

}  // namespace kit
