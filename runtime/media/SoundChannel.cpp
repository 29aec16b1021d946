/*
 * Carries one play from start to end: begin() enters the channel in SoundMixer, starts the backend
 * voice and schedules the end. Either finish() runs at that time or stop() cancels it first; both
 * clear playing_, tell the backend and then leave the mixer.
 */
#include "runtime/media/SoundChannel.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "runtime/media/SoundMixer.h"

namespace rt {

namespace {
double checkedVolume(double volume) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(volume >= 0 && volume <= 1)) {
        std::ostringstream message;
        message << "sound volume must be between 0 and 1, got " << volume;
        throw std::invalid_argument(message.str());
    }
    return volume;
}
}  // namespace

SoundChannel::SoundChannel(Key, std::shared_ptr<const SoundData> data, double volume)
    : data_(std::move(data)), volume_(checkedVolume(volume)) {}

std::shared_ptr<SoundChannel> SoundChannel::start(std::shared_ptr<const SoundData> data, int loops, double volume) {
    if (loops < 0) throw std::invalid_argument("loop count must not be negative, got " + std::to_string(loops));
    auto channel = std::make_shared<SoundChannel>(Key{}, std::move(data), volume);
    // Started while its domain unloads: it never sounds.
    if (!channel->cancelledByUnload()) channel->begin(std::max(loops, 1));
    return channel;
}

void SoundChannel::begin(int plays) {
    voice_ = SoundMixer::add(self());
    playing_ = true;
    SoundMixer::backend().play(voice_, data_, plays, volume_);
    auto& clock = Scheduler::instance();
    // The waiting task must not keep the channel alive, so it holds a weak reference.
    std::weak_ptr<SoundChannel> weak = self();
    // A 500 ms sound with 3 plays begun at 2000 ends at 3500.
    end_ = clock.schedule(clock.now() + data_->length() * plays, [weak] {
        if (auto channel = weak.lock()) channel->finish();
    });
}

void SoundChannel::setVolume(double volume) {
    // A bad value throws before the assignment, so the old volume stays.
    volume_ = checkedVolume(volume);
    if (playing_) SoundMixer::backend().setVolume(voice_, volume_);
}

void SoundChannel::stop() {
    // A second stop, or one after the end, does nothing, so the backend is not told twice.
    if (!playing_) return;
    auto keepAlive = self();  // the mixer may hold the last reference
    halt();
    SoundMixer::backend().stop(voice_);
    SoundMixer::remove(voice_);
}

void SoundChannel::finish() {
    auto keepAlive = self();
    // The task is already running, so it is dropped rather than cancelled.
    end_.reset();
    playing_ = false;
    SoundMixer::backend().finished(voice_);
    SoundMixer::remove(voice_);
    // Sent last, so that a listener finds playing() false and the voice already given up.
    Event complete(SOUND_COMPLETE);
    dispatchEvent(complete);
}

void SoundChannel::halt() {
    playing_ = false;
    Scheduler::instance().cancel(end_);
    end_.reset();
}

void SoundChannel::cancelForUnload() { stop(); }

std::shared_ptr<SoundChannel> SoundChannel::self() { return std::static_pointer_cast<SoundChannel>(shared_from_this()); }

}  // namespace rt
