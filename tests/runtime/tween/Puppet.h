#pragma once
// A minimal tween target: a few named numbers, with every write recorded.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/Animatable.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Trackable.h"

namespace tweentest {

struct Puppet : rt::Animatable, rt::Trackable {
    std::map<std::string, double, std::less<>> values{{"x", 0}, {"y", 0}, {"alpha", 1}, {"scaleX", 1}};
    std::vector<std::pair<std::string, double>>* writes = nullptr;  // outlives the puppet when set

    std::optional<double> getNumber(std::string_view name) const override {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool setNumber(std::string_view name, double value) override {
        auto it = values.find(name);
        if (it == values.end()) return false;
        it->second = value;
        if (writes) writes->emplace_back(name, value);
        return true;
    }
    double operator[](const std::string& name) const { return values.at(name); }
};

// Advances the shared clock in milliseconds or frames, relative to wherever it stands.
inline void advance(double ms) { rt::Scheduler::instance().advance(ms); }
inline void frames(int n) { rt::Scheduler::instance().advanceFrames(n); }
inline double now() { return rt::Scheduler::instance().now(); }

}  // namespace tweentest
