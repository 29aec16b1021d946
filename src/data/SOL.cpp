/*
 * Guards a named shared object so that its exceptions end in a none value or a log line. The
 * constructor tries the object once and records the outcome; reads check that flag themselves,
 * while the changing methods hand their work to change, which checks and reports for them.
 */
#include "src/data/SOL.h"

#include <exception>
#include <iostream>

#include "runtime/system/SystemServices.h"

namespace kit {

SOL::SOL(std::string name) : name_(std::move(name)) {
    try {
        // The result is dropped: the call only shows whether the lookup throws.
        object();
        opened_ = true;
    } catch (const std::exception& e) {
        openError_ = e.what();
    }
}

rt::SharedObject& SOL::object() { return rt::SystemServices::instance().sharedObject(name_); }

void SOL::setData(const std::string& key, const rt::Value& value) {
    change("the value under '" + key + "'", [&] { object().setData(key, value); });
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
    change("the removal of every value", [&] { object().clear(); });
}

void SOL::clear(const std::string& key) {
    change("the removal of '" + key + "'", [&] { object().clear(key); });
}

void SOL::change(const std::string& what, const std::function<void()>& apply) {
    // Starts as the constructor's error; a failure of `apply` on an opened store replaces it.
    std::string reason = openError_;
    if (opened_) {
        try {
            apply();
            return;
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    // The last store: nothing else keeps the change, so its loss must not go unnoticed.
    std::cerr << "game: " << what << " is lost: the store '" << name_ << "' cannot keep it (" << reason << ")"
              << std::endl;
}

}  // namespace kit
