#pragma once
// An Ogg Vorbis file in memory, read through libvorbisfile: its length without decoding it, or
// all of its samples.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Without its callback tables, which every file including it would carry unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace rt {

class VorbisFile {
public:
    // Throws SoundError naming the sound when the bytes are not Ogg Vorbis.
    VorbisFile(const std::string& name, std::span<const std::uint8_t> bytes);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    // Frames at the file's own rate.
    std::int64_t frames() const { return frames_; }
    // Every sample, 16-bit, channels interleaved, at the file's rate and channel count.
    std::vector<std::int16_t> decode();

private:
    struct Reader {
        std::span<const std::uint8_t> bytes;
        std::size_t at = 0;
    };
    static std::size_t read(void* into, std::size_t size, std::size_t count, void* reader);
    static int seek(void* reader, ogg_int64_t offset, int whence);
    static long tell(void* reader);

    std::string name_;
    Reader reader_;
    OggVorbis_File file_{};
    int rate_ = 0, channels_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace rt
