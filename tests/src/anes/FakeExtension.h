#pragma once
// A native extension for tests: registered under an id, it records the calls it gets, answers
// from a table and lets the test send status reports.
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/system/ExtensionContext.h"

namespace testing_extension {

struct Call {
    std::string name;
    rt::ValueList args;
};

class FakeExtension {
public:
    std::vector<Call> calls;
    std::map<std::string, rt::Value> answers;
    rt::ExtensionContext::StatusReporter report;

    // The fake must outlive every context made of it.
    void registerAs(const std::string& id) {
        rt::ExtensionContext::registerExtension(id, [this](const std::string&, rt::ExtensionContext::StatusReporter r) {
            report = std::move(r);
            return [this](const std::string& name, const rt::ValueList& args) {
                calls.push_back({name, args});
                auto it = answers.find(name);
                return it == answers.end() ? rt::Value() : it->second;
            };
        });
    }
};

}  // namespace testing_extension
