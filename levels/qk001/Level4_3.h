#pragma once
// The desk's panel (room spot "cw_3"): a duster, then a cloth, then a vase, each waiting for the
// one before; when the desk is clean its clip "desk" shows its tidy frame.
#include <memory>

#include "levels/qk001/CarePanel.h"

namespace qk001 {

class Level4_3 : public CarePanel {
public:
    static constexpr const char* SYMBOL = "Assets_level4_3";
    static constexpr int TIDY_FRAME = 2;

    static std::shared_ptr<Level4_3> create();

    struct Passkey {
    private:
        friend class Level4_3;
        Passkey() = default;
    };
    explicit Level4_3(Passkey) {}

private:
    void beforeComplete() override;
};

}  // namespace qk001
