/*
 * Keeps a stack of sounds with their volumes and one channel that plays the top entry. A push and
 * the removal of the top both lead to startTop, while removing a lower entry leaves the channel
 * alone. The state is one static object shared by all callers. Its two vectors must change
 * together, since an index means the same entry in both.
 */
#include "src/game/GameBackgroundSoundManager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundMixer.h"

namespace kit {

namespace {

// As good as endless: the music loops until the stack stops it.
constexpr int ENDLESS = INT_MAX;

double checkedVolume(double volume, const char* what) {
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(volume >= 0 && volume <= 1))
        throw std::invalid_argument(std::string(what) + " must be between 0 and 1, got " + std::to_string(volume));
    return volume;
}

}  // namespace

struct GameBackgroundSoundManager::State {
    std::vector<std::shared_ptr<rt::Sound>> sounds;
    std::vector<double> volumes;
    std::shared_ptr<rt::SoundChannel> current;
    double volume = 1;

    // The smaller volume wins: music pushed at 0.5 plays at 0.5 under a game volume of 1, and at
    // 0.3 under 0.3. The stack must not be empty, since back() needs an element.
    double topVolume() const { return std::min(volumes.back(), volume); }
};

GameBackgroundSoundManager::State& GameBackgroundSoundManager::state() {
    static State s;
    return s;
}

double GameBackgroundSoundManager::volume() { return state().volume; }

void GameBackgroundSoundManager::setVolume(double volume) {
    State& s = state();
    s.volume = checkedVolume(volume, "music volume");
    // The music keeps its own volume as a ceiling, as when it started.
    if (s.current && !s.sounds.empty()) s.current->setVolume(s.topVolume());
}

std::shared_ptr<rt::SoundChannel> GameBackgroundSoundManager::getCurrentBackgroundSound() { return state().current; }

std::shared_ptr<rt::SoundChannel> GameBackgroundSoundManager::pushSound(std::shared_ptr<rt::Sound> sound,
                                                                        double volume) {
    if (!sound) throw std::invalid_argument("a background music needs a sound");
    checkedVolume(volume, "the volume of a background music");
    State& s = state();
    s.sounds.push_back(std::move(sound));
    s.volumes.push_back(volume);
    startTop();
    return s.current;
}

void GameBackgroundSoundManager::popSound(const std::shared_ptr<rt::Sound>& sound) {
    State& s = state();
    // Searches from the end, so a sound that was pushed twice loses its later entry first.
    auto found = std::find(s.sounds.rbegin(), s.sounds.rend(), sound);
    if (!sound || found == s.sounds.rend()) return;
    // base() points one past the found element, hence the minus one. For A in [A, B, A] the
    // distance is 3 and the index 2, which is the top because 2 + 1 equals the size.
    auto index = std::distance(s.sounds.begin(), found.base()) - 1;
    bool wasTop = index + 1 == static_cast<long>(s.sounds.size());
    s.sounds.erase(s.sounds.begin() + index);
    s.volumes.erase(s.volumes.begin() + index);
    if (!wasTop) return;
    // Needed although startTop stops the channel too, because startTop does not run once the stack
    // is empty.
    if (s.current) s.current->stop();
    s.current.reset();
    if (!s.sounds.empty()) startTop();
}

void GameBackgroundSoundManager::reset() {
    State& s = state();
    if (s.current) s.current->stop();
    s = State{};
}

void GameBackgroundSoundManager::startTop() {
    State& s = state();
    rt::SoundMixer::stopAll();
    if (s.current) s.current->stop();
    // Dropped before play, so an exception there leaves no stopped channel behind as the current
    // one.
    s.current.reset();
    // The stack outlives every module: its music must not end when the content file whose
    // removal restarted it is unloaded.
    rt::Domain::Scope programCode(rt::Domain::program());
    s.current = s.sounds.back()->play(ENDLESS, s.topVolume());
}

}  // namespace kit
