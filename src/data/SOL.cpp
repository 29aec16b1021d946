#include "src/data/SOL.h"

#include <exception>

#include "runtime/system/SystemServices.h"

namespace kit {

SOL::SOL(std::string name) : name_(std::move(name)) {
    try {
        object();
        opened_ = true;
    } catch (const std::exception&) {
    }
}

rt::SharedObject& SOL::object() { return rt::SystemServices::instance().sharedObject(name_); }

void SOL::setData(const std::string& key, const rt::Value& value) {
    if (!opened_) return;
    try {
        object().setData(key, value);
    } catch (const std::exception&) {
    }
}

rt::Value SOL::getData(const std::string& key) {
    if (!opened_) return {};
    try {
        return object().getData(key);
    } catch (const std::exception&) {
        return {};
    }
}

void SOL::clear() {
    if (!opened_) return;
    try {
        object().clear();
    } catch (const std::exception&) {
    }
}

void SOL::clear(const std::string& key) {
    if (!opened_) return;
    try {
        object().clear(key);
    } catch (const std::exception&) {
    }
}

}  // namespace kit
