#pragma once
// The fish tank's panel (room spot "cw_2"). Nothing can be done until the tank is tapped: then
// the tank plays its opening; where it says "stopPlay" the care starts with the net and the
// scrubber; once both are done the tank plays its happy part and the fish food can be given.
// A tapping-hand hint points at the tank if it has not been tapped within 1 s.
#include <memory>
#include <set>
#include <string>

#include "levels/qk001/CarePanel.h"

namespace qk001 {

class Level4_2 : public CarePanel {
public:
    static constexpr const char* SYMBOL = "Assets_level4_2";
    static constexpr const char* HINT_NAME = "clickYuGang";
    static constexpr const char* HINT_PICTURE = "WJ004_gameGuide_handClick_normal";
    static constexpr double HINT_DELAY_MS = 1000;
    static constexpr int UNAVAILABLE_FRAME = 2;

    static std::shared_ptr<Level4_2> create();

    struct Passkey {
    private:
        friend class Level4_2;
        Passkey() = default;
    };
    explicit Level4_2(Passkey) {}

private:
    void setUp();
    void showHint();
    void onTankClick(rt::MouseEvent&);
    void onStopPlay(rt::Event&);
    void onToolAllDirtyCleaned(rt::Event& e);
    void beforeClose() override;

    // Clips in the tool group and in the tank's part.
    std::shared_ptr<rt::MovieClip> inTools(const std::string& name) const;
    std::shared_ptr<rt::MovieClip> inDirt(const std::string& name) const;
    void showFirstDirt(bool shown) const;

    std::shared_ptr<rt::MovieClip> tank_;
    std::set<std::string> finishedTools_;
    bool tapped_ = false;
};

}  // namespace qk001
