#pragma once
#include <memory>

namespace rt {

// An object whose death can be observed: subscriptions and callbacks bound to it end with it,
// so nothing ever calls into a destroyed owner.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) : life_(std::make_shared<char>()) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    std::weak_ptr<void> lifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace rt
