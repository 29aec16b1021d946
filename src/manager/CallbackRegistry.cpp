/*
 * Stores each callback in an Entry bound to a domain and calls them in rounds. Dropping an entry
 * empties its callback but leaves the object alive, so a round that already holds the entry skips
 * it.
 */
#include "src/manager/CallbackRegistry.h"

#include <vector>

#include "runtime/core/ErrorContainment.h"

namespace kit {

class CallbackRegistry::Entry : public rt::DomainBound {
public:
    explicit Entry(Callback callback) : callback_(std::move(callback)) {}

    bool holds() const { return static_cast<bool>(callback_); }
    void drop() { callback_ = nullptr; }

    void call() {
        if (!callback_ || frozen()) return;
        // A copy, so a callback that unregisters itself does not destroy the code it is running.
        Callback running = callback_;
        rt::runIn(domain(), running);
    }

protected:
    void cancelForUnload() override { drop(); }

private:
    Callback callback_;
};

void CallbackRegistry::registerCallback(const std::string& name, Callback callback) {
    auto& slot = entries_[name];
    // A round in progress may still hold the old entry; emptying it keeps the replaced callback
    // from running.
    if (slot) slot->drop();
    slot = std::make_shared<Entry>(std::move(callback));
}

void CallbackRegistry::unRegisterCallback(const std::string& name) {
    auto found = entries_.find(name);
    // The entry stays in the map, so size() still counts the name while holdsCallback() says
    // false.
    if (found != entries_.end()) found->second->drop();
}

void CallbackRegistry::clear() {
    for (auto& [name, entry] : entries_) entry->drop();
    entries_.clear();
}

void CallbackRegistry::callAll() {
    // Callbacks may register or clear during the round, which would invalidate iterators over
    // entries_.
    std::vector<std::shared_ptr<Entry>> round;
    round.reserve(entries_.size());
    for (auto& [name, entry] : entries_) round.push_back(entry);
    for (auto& entry : round) entry->call();
}

bool CallbackRegistry::holdsCallback(const std::string& name) const {
    auto found = entries_.find(name);
    return found != entries_.end() && found->second->holds();
}

}  // namespace kit
