/*
 * Keeps a register of the objects bound to a domain, each with a serial number that rises in
 * creation order, and cancels or freezes them in that order. Objects made while a Scope is open
 * bind by default to that scope's domain through currentDomain, or to the program when none is
 * open.
 */
#include "runtime/core/Domain.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "runtime/core/Event.h"

namespace rt {

namespace {
Domain* currentDomain = nullptr;
}

Domain::Domain(std::string name) : name_(std::move(name)) {}

Domain::~Domain() { unload(); }

Domain& Domain::program() {
    static Domain* program = new Domain("program");  // never destroyed: static teardown order is unknown
    return *program;
}

Domain& Domain::current() { return currentDomain ? *currentDomain : program(); }

std::vector<std::pair<std::uint64_t, DomainBound*>> Domain::creationOrder() const {
    std::vector<std::pair<std::uint64_t, DomainBound*>> order;
    order.reserve(bound_.size());
    for (auto [b, serial] : bound_) order.emplace_back(serial, b);
    std::sort(order.begin(), order.end());
    return order;
}

void Domain::unload() {
    // Set first, so that anything bound during the cancellations is born cancelled and never
    // registered.
    unloaded_ = true;
    // Cancel in creation order. A cancellation may destroy other bound objects, so each is
    // looked up again before it is told.
    for (auto [serial, b] : creationOrder()) {
        auto it = bound_.find(b);
        // The serial tells an object from a newer one made at the same address after the first was
        // destroyed.
        if (it == bound_.end() || it->second != serial) continue;
        // Unregistered and marked before the call, since cancelForUnload may destroy b.
        bound_.erase(it);
        b->cancelled_ = true;
        b->cancelForUnload();
    }
    bound_.clear();
}

void Domain::freeze() {
    if (*frozen_ || unloaded_) return;
    *frozen_ = true;
    for (auto [serial, b] : creationOrder()) {
        auto it = bound_.find(b);
        if (it != bound_.end() && it->second == serial) b->freezeNow();
    }
}

bool Domain::heardWhenFrozen(const std::string& type) {
    static const std::unordered_set<std::string> heard = {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE,
                                                          Event::REMOVED_FROM_STAGE};
    return heard.count(type) > 0;
}

void Domain::attach(DomainBound* b) { bound_[b] = nextSerial_++; }

void Domain::detach(DomainBound* b) { bound_.erase(b); }

Domain::Scope::Scope(Domain& d) : previous_(currentDomain) { currentDomain = &d; }

Domain::Scope::~Scope() { currentDomain = previous_; }

DomainBound::DomainBound() : DomainBound(Domain::current()) {}

DomainBound::DomainBound(Domain& d) : domain_(&d) {
    if (d.unloaded())
        cancelled_ = true;  // made while an unloaded domain was current: it never runs
    else
        d.attach(this);
}

DomainBound::~DomainBound() {
    // A cancelled object does not touch its domain here, so it may outlive it.
    if (!cancelled_) domain_->detach(this);
}

}  // namespace rt
