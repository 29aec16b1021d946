// Linked into every test program: records the errors the runtime contains and fails the test in
// which any is left untaken.
#include "tests/support/ContainedErrors.h"

#include <gtest/gtest.h>

#include <utility>

#include "runtime/core/ContainedErrorEvent.h"
#include "runtime/core/ErrorContainment.h"

namespace testsupport {

namespace {

// Created on first use and never deleted, so the list stays usable whatever order static objects
// are built and destroyed in.
std::vector<ContainedError>& recorded() {
    static auto* errors = new std::vector<ContainedError>();
    return *errors;
}

class UntakenErrorsFail : public testing::EmptyTestEventListener {
    // Drops anything contained between tests, so that it is not charged to the test now starting.
    void OnTestStart(const testing::TestInfo&) override { recorded().clear(); }
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& e : takeContainedErrors()) ADD_FAILURE() << "the run contained an " << e;
    }
};

class ContainedErrorsEnvironment : public testing::Environment {
    void SetUp() override {
        rt::ErrorContainment::events().addEventListener(rt::ContainedErrorEvent::CONTAINED_ERROR, [](rt::Event& e) {
            auto& error = static_cast<rt::ContainedErrorEvent&>(e);
            recorded().push_back({error.where(), error.message()});
        });
        // GoogleTest owns the appended listener and calls end events in reverse order of
        // appending, so these failures are added before the default printer reports the test's
        // result.
        testing::UnitTest::GetInstance()->listeners().Append(new UntakenErrorsFail);
    }
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ContainedErrorsEnvironment);

}  // namespace

// Leaves an empty list behind, so a second call returns only what was contained since the first.
std::vector<ContainedError> takeContainedErrors() { return std::exchange(recorded(), {}); }

}  // namespace testsupport
