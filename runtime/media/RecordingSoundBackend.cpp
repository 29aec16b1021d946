/*
 * Keeps a table of the voices now sounding and, when the log is on, an entry for each step. The
 * table is kept without the log too, so sounding() works either way. record() reads name and
 * volume from the table, so play and setVolume change it first, while stop, finished and stopAll
 * clear it afterwards.
 */
#include "runtime/media/RecordingSoundBackend.h"

#include "runtime/core/Scheduler.h"

namespace rt {

std::vector<RecordingSoundBackend::Voice> RecordingSoundBackend::sounding() const {
    std::vector<Voice> now;
    // The map runs by voice id, which is the starting order as long as ids are handed out rising.
    for (const auto& [id, voice] : voices_) now.push_back(voice);
    return now;
}

void RecordingSoundBackend::play(VoiceId voice, std::shared_ptr<const SoundData> data, int plays, double volume) {
    voices_[voice] = Voice{voice, data->name, volume};
    record(Action::PLAY, voice, plays);
}

void RecordingSoundBackend::setVolume(VoiceId voice, double volume) {
    auto it = voices_.find(voice);
    // An unknown voice leaves no entry here, whereas stop and finished log one with an empty name
    // and volume 0.
    if (it == voices_.end()) return;
    it->second.volume = volume;
    record(Action::VOLUME, voice);
}

void RecordingSoundBackend::stop(VoiceId voice) {
    record(Action::STOP, voice);
    voices_.erase(voice);
}

void RecordingSoundBackend::finished(VoiceId voice) {
    record(Action::END, voice);
    voices_.erase(voice);
}

void RecordingSoundBackend::stopAll() {
    record(Action::STOP_ALL, 0);
    voices_.clear();
}

void RecordingSoundBackend::record(Action action, VoiceId voice, int plays) {
    if (!keepLog_) return;
    auto it = voices_.find(voice);
    std::string sound = it == voices_.end() ? "" : it->second.sound;
    double volume = it == voices_.end() ? 0 : it->second.volume;
    log_.push_back(Entry{getTimer(), action, voice, std::move(sound), plays, volume});
}

std::ostream& operator<<(std::ostream& out, const RecordingSoundBackend::Entry& e) {
    // Indexed by the value of Action, so the order must follow the enum: STOP is 2 and prints
    // "stop".
    static const char* names[] = {"play", "volume", "stop", "end", "stopAll"};
    return out << e.time << "ms " << names[static_cast<int>(e.action)] << " #" << e.voice << " '" << e.sound
               << "' plays=" << e.plays << " volume=" << e.volume;
}

std::ostream& operator<<(std::ostream& out, const RecordingSoundBackend::Voice& v) {
    return out << "#" << v.voice << " '" << v.sound << "' volume=" << v.volume;
}

}  // namespace rt
