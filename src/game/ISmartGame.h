#pragma once
// Marks the main class of a smart game. Such a class is also an event dispatcher (it derives
// from SmartGameBase), on which it reports its start, exit, success and failure as GameEvents.
namespace kit {

class ISmartGame {
public:
    virtual ~ISmartGame() = default;
};

}  // namespace kit
