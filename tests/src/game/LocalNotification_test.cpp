/*
 * Follows a notification request from a module, through a five-second delay, to the messages the
 * host receives. That a module has asked is kept in storage, while the ids and the growing time to
 * the notification count from the start of the run; newRun() resets the second and keeps the
 * first. Time is moved by hand through the scheduler, and scheduled() turns the host's message log
 * into comparable records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/Scheduler.h"
#include "src/data/IO.h"
#include "src/game/GameModuleBase.h"
#include "src/game/GameModuleBase_internal.h"
#include "src/layout/GameInfo.h"
#include "src/layout/GameInfo_internal.h"
#include "tests/src/api/RecordingHost.h"
#include "tests/src/data/StoreFixture.h"

namespace {

using kit::GameModuleBase;

struct Notification {
    std::int64_t id;
    double seconds;
    std::string title;
    bool cancelledFirst;
    bool operator==(const Notification&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Notification& n) {
    return os << "#" << n.id << " in " << n.seconds << " s \"" << n.title << "\""
              << (n.cancelledFirst ? "" : " (not cancelled first)");
}

constexpr double DAY = 24 * 60 * 60;

class LocalNotificationTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        newRun();
    }
    void TearDown() override {
        testing_host::freshRun();
        // The debug test calls GameInfo::init, and its setting must not reach the tests after it.
        kit::GameInfo_internal::reset();
        StoreFixture::TearDown();
    }

    // The program starts again over the same storage folder.
    void newRun() {
        restart();
        testing_host::freshRun();
        kit::GameModuleBase_internal::reset();
        // The assignment destroys the old host before the new one is installed. The new message
        // log is separate, so scheduled() covers the current run alone.
        host = std::make_unique<testing_host::RecordingHost>();
        host->install();
    }

    void ask(const std::string& moduleID, const std::string& title) {
        // The module is a temporary, gone at the end of this statement, so the delayed request has
        // to work without it.
        GameModuleBase(moduleID).setLocalNotification(title, "Come back and play!");
    }

    // What the host was asked to schedule, each with whether the same id was cancelled just before.
    std::vector<Notification> scheduled() const {
        std::vector<Notification> out;
        const auto& got = host->received;
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i].name != "LUMIVO_BASE_ADD_LN") continue;
            const rt::Value& a = got[i].argument;
            bool cancelled = i > 0 && got[i - 1].name == "LUMIVO_BASE_CANCEL_LN" &&
                             got[i - 1].argument["id"] == a["id"];
            out.push_back({a["id"].asInt(), a["seconds"].asNumber(), a["title"].asText(), cancelled});
        }
        return out;
    }

    static void wait(double ms) { rt::Scheduler::instance().advance(ms); }

    std::unique_ptr<testing_host::RecordingHost> host;
};

TEST_F(LocalNotificationTest, EachModuleOfARunGetsTheNextIdAndOneMoreDay) {
    ask("QK003", "cat");
    // One millisecond short of the delay; the next wait completes 5000.
    wait(4999);
    EXPECT_EQ(scheduled(), std::vector<Notification>{});
    wait(1);
    EXPECT_EQ(scheduled(), (std::vector<Notification>{{101, DAY, "cat", true}}));
    wait(1000);
    ask("QK002", "bath");
    wait(5000);
    EXPECT_EQ(scheduled(), (std::vector<Notification>{{101, DAY, "cat", true}, {102, 2 * DAY, "bath", true}}));
    EXPECT_EQ(kit::IO::readData("_LevelBase_LN_set_QK003"), rt::Value(true));
}

TEST_F(LocalNotificationTest, ModulesAskingWithinTheDelayKeepIdsOfTheirOwn) {
    ask("QK003", "cat");
    wait(1000);
    ask("QK002", "bath");
    // Ends at 6000 ms in all: the first request falls due at 5000, the second, made at 1000, at
    // 6000.
    wait(5000);
    EXPECT_EQ(scheduled(), (std::vector<Notification>{{101, DAY, "cat", true}, {102, 2 * DAY, "bath", true}}));
}

TEST_F(LocalNotificationTest, AModuleAsksOncePerInstallation) {
    ask("QK003", "cat");
    // Asked again inside the delay: the first title stays and no second id is used.
    ask("QK003", "cat again");
    wait(5000);
    EXPECT_EQ(scheduled(), (std::vector<Notification>{{101, DAY, "cat", true}}));
    newRun();
    ask("QK003", "cat");
    ask("QK004", "toys");
    wait(5000);
    // QK003 is remembered from the earlier run and takes no id, so QK004 counts as the first of
    // this run and gets 101 and one day.
    EXPECT_EQ(scheduled(), (std::vector<Notification>{{101, DAY, "toys", true}}));
}

TEST_F(LocalNotificationTest, DebugCountsMinutesInsteadOfDays) {
    kit::GameInfo::init(rt::Stage::create(512, 375), 512, 375, true, kit::DeviceFacts{});
    ask("QK003", "cat");
    ask("QK002", "bath");
    wait(5000);
    // The ids run as usual; only the unit shrinks from 86400 to 60 seconds, so the second module
    // gets 2 * 60 = 120.
    EXPECT_EQ(scheduled(), (std::vector<Notification>{{101, 60, "cat", true}, {102, 120, "bath", true}}));
}

TEST_F(LocalNotificationTest, LevelUnloadedWithinTheDelayStillGetsItsNotification) {
    {
        rt::Domain file("swfs/QK_001.so");
        // The scope and the domain both end at the closing brace, long before the delay does, and
        // the pending request must not go with them.
        rt::Domain::Scope levelCode(file);
        ask("QK003", "cat");
    }
    wait(5000);
    EXPECT_EQ(scheduled(), (std::vector<Notification>{{101, DAY, "cat", true}}));
}

}  // namespace
