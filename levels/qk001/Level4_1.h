#pragma once
// The cat bed's panel (room spot "cw_1"): three tool groups offered one after the other, "tools1",
// then "tools2", then "tools3"; every tool shrinks into the first dirt it catches and is gone.
#include <memory>
#include <set>
#include <string>

#include "levels/qk001/CarePanel.h"

namespace qk001 {

class Level4_1 : public CarePanel {
public:
    static constexpr const char* SYMBOL = "Assets_level4_1";

    static std::shared_ptr<Level4_1> create();

    struct Passkey {
    private:
        friend class Level4_1;
        Passkey() = default;
    };
    explicit Level4_1(Passkey) {}

private:
    void onToolAllDirtyCleaned(rt::Event& e);
    bool finished(std::initializer_list<const char*> keys) const;
    void offer(const char* group);

    std::set<std::string> finishedTools_;
};

}  // namespace qk001
