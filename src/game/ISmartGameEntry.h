#pragma once
// What a level's holder offers the level for running a smart game over it.
#include <functional>
#include <optional>
#include <string>

namespace kit {

class ISmartGameEntry {
public:
    // Told once whether the smart game was won.
    using ResultCallback = std::function<void(bool)>;

    virtual ~ISmartGameEntry() = default;
    virtual void __enterSmartGame__(const std::string& gameID, ResultCallback callback = nullptr,
                                    std::optional<std::string> actionID = std::nullopt) = 0;
};

}  // namespace kit
