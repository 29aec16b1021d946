#pragma once
// A silent backend that writes down what would be heard, with the program time of each step, so
// tests can assert what the player heard. Without its log it is the program's output when no
// audio device is open (a long run must not pile up entries nobody reads).
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/media/SoundBackend.h"

namespace rt {

class RecordingSoundBackend : public SoundBackend {
public:
    enum class Action { PLAY, VOLUME, STOP, END, STOP_ALL };
    struct Entry {
        std::int64_t time;  // getTimer() when it happened
        Action action;
        VoiceId voice;      // 0 for STOP_ALL
        std::string sound;  // "" for STOP_ALL
        int plays;          // PLAY only, else 0
        double volume;      // the voice's volume after the step; 0 for STOP_ALL
        bool operator==(const Entry&) const = default;
    };
    struct Voice {
        VoiceId voice;
        std::string sound;
        double volume;
        bool operator==(const Voice&) const = default;
    };

    explicit RecordingSoundBackend(bool keepLog = true) : keepLog_(keepLog) {}

    const std::vector<Entry>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // What sounds at this moment, in the order it started.
    std::vector<Voice> sounding() const;

    void play(VoiceId voice, std::shared_ptr<const SoundData> data, int plays, double volume) override;
    void setVolume(VoiceId voice, double volume) override;
    void stop(VoiceId voice) override;
    void finished(VoiceId voice) override;
    void stopAll() override;

private:
    void record(Action action, VoiceId voice, int plays = 0);

    bool keepLog_;
    std::vector<Entry> log_;
    std::map<VoiceId, Voice> voices_;
};

std::ostream& operator<<(std::ostream& out, const RecordingSoundBackend::Entry& entry);
std::ostream& operator<<(std::ostream& out, const RecordingSoundBackend::Voice& voice);

}  // namespace rt
