/*
 * Keeps a single process-wide State behind static accessors. The stored stage doubles as the mark
 * that init has run: while it is set, further init calls return at once. The accessors only read
 * the State, so before init they hand out default metrics and null registries. Through reset the
 * State returns to that condition and a new init can measure again.
 */
#include "src/layout/GameInfo.h"

#include <stdexcept>

#include "runtime/core/Domain.h"
#include "runtime/system/SystemServices.h"
#include "src/data/IO.h"
#include "src/layout/GameInfo_internal.h"

namespace kit {

struct GameInfo::State {
    std::shared_ptr<rt::Stage> stage;
    DeviceMetrics metrics;
    bool debug = false;
    std::shared_ptr<TimerManager> timerManager;
    std::shared_ptr<EnterFrameManager> enterFrameManager;
};

GameInfo::State& GameInfo::state() {
    // Never destroyed: the registries' timer and listener must not be torn down after the
    // scheduler and the stage at exit.
    static State* s = new State;
    return *s;
}

void GameInfo::init(std::shared_ptr<rt::Stage> stage, int width, int height, bool debug) {
    // Tested here as well as in the other overload, so that a repeated call does not query the
    // platform. A null stage passes on to the other overload, which throws.
    if (state().stage) return;
    init(std::move(stage), width, height, debug, platformFacts());
}

void GameInfo::init(std::shared_ptr<rt::Stage> stage, int width, int height, bool debug, const DeviceFacts& facts) {
    if (!stage) throw std::invalid_argument("GameInfo::init needs the stage");
    State& s = state();
    if (s.stage) return;
    s.stage = stage;
    {
        // The registries serve the whole run, even when a level happens to measure first.
        rt::Domain::Scope program(rt::Domain::program());
        // Both registries must be made inside this block, because the program scope ends at its
        // closing brace.
        s.timerManager = std::make_shared<TimerManager>();
        s.enterFrameManager = std::make_shared<EnterFrameManager>(stage);
    }
    s.metrics = DeviceMetrics::measure(facts, width, height);
    s.debug = debug;
    if (debug) IO::deleteAllData();
}

DeviceFacts GameInfo::platformFacts() {
    auto& services = rt::SystemServices::instance();
    const auto& caps = services.capabilities();
    DeviceFacts facts;
    facts.osString = caps.os;
    facts.dpi = caps.screenDPI;
    facts.fullScreenWidth = caps.screenResolutionX;
    facts.fullScreenHeight = caps.screenResolutionY;
    facts.language = caps.language;
    facts.appDescriptor = services.appDescriptor();
    facts.packagePrefix = PACKAGE_PREFIX;
    return facts;
}

std::shared_ptr<rt::Stage> GameInfo::stage() { return state().stage; }
const DeviceMetrics& GameInfo::metrics() { return state().metrics; }
bool GameInfo::debug() { return state().debug; }
const std::shared_ptr<TimerManager>& GameInfo::timerManager() { return state().timerManager; }
const std::shared_ptr<EnterFrameManager>& GameInfo::enterFrameManager() { return state().enterFrameManager; }

void GameInfo_internal::reset() {
    auto& s = GameInfo::state();
    // Disposed explicitly because other holders of the shared pointers may keep the registries
    // alive after the State lets go of them. The null tests allow a reset before any init.
    if (s.timerManager) s.timerManager->dispose();
    if (s.enterFrameManager) s.enterFrameManager->dispose();
    // Assigns into the existing object, so references handed out earlier by metrics() stay valid
    // and now show the defaults.
    s = GameInfo::State{};
}

}  // namespace kit
