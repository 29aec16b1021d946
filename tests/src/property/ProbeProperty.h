#pragma once
// A property kind that writes down its life cycle, and can be told to fail in it.
#include <stdexcept>
#include <string>
#include <vector>

#include "src/property/inner/PropertyBase.h"

namespace propertytest {

class ProbeProperty : public kit::PropertyBase {
public:
    ProbeProperty(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    bool failInit = false;
    bool failDispose = false;
    int inits = 0;

    void init(kit::property_internal) override {
        ++inits;
        log_.push_back(name_ + ":init");
        if (failInit) throw std::runtime_error("init failed");
    }
    void dispose(kit::property_internal key) override {
        if (!attached()) return;
        log_.push_back(name_ + ":dispose");
        if (failDispose) throw std::runtime_error("dispose failed");
        PropertyBase::dispose(key);
    }
    const std::string& id() const { return _id; }
    void end() { disposeSelf(); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace propertytest
