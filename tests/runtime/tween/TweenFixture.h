#pragma once
// A puppet to animate and a log that completion callbacks write into, on a clock already one frame in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/runtime/tween/Puppet.h"

namespace tweentest {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { frames(1); }
    std::shared_ptr<Puppet> p = std::make_shared<Puppet>();
    std::vector<std::string> log;
    std::function<void()> note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

}  // namespace tweentest
