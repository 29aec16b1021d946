/*
 * Feeds libvorbisfile from a byte span through callbacks that act like fread, fseek and ftell on a
 * Reader. The constructor opens the stream and notes its rate, channels and length; decode then
 * reads the samples. The bytes are not copied, so they must outlive the object.
 */
#include "runtime/media/VorbisFile.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "runtime/media/SoundError.h"

namespace rt {

std::size_t VorbisFile::read(void* into, std::size_t size, std::size_t count, void* reader) {
    auto* r = static_cast<Reader*>(reader);
    // Whole items only, as fread does: with 10 bytes left and a size of 4, at most 2 items are
    // read.
    std::size_t n = size == 0 ? 0 : std::min(count, (r->bytes.size() - r->at) / size);
    std::memcpy(into, r->bytes.data() + r->at, n * size);
    r->at += n * size;
    return n;
}

int VorbisFile::seek(void* reader, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(reader);
    auto size = static_cast<ogg_int64_t>(r->bytes.size());
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at) : size;
    ogg_int64_t to = base + offset;
    // The end itself is a valid position; a refused seek leaves the old one in place.
    if (to < 0 || to > size) return -1;
    r->at = static_cast<std::size_t>(to);
    return 0;
}

long VorbisFile::tell(void* reader) { return static_cast<long>(static_cast<Reader*>(reader)->at); }

VorbisFile::VorbisFile(const std::string& name, std::span<const std::uint8_t> bytes) : name_(name) {
    reader_ = {bytes, 0};
    ov_callbacks callbacks{read, seek, nullptr, tell};
    if (ov_open_callbacks(&reader_, &file_, nullptr, 0, callbacks) != 0)
        throw SoundError("sound '" + name + "': bad OGG data: not an Ogg Vorbis stream");
    const vorbis_info* info = ov_info(&file_, -1);
    rate_ = static_cast<int>(info->rate);
    channels_ = info->channels;
    frames_ = ov_pcm_total(&file_, -1);
    if (frames_ < 0) {
        // The destructor does not run when a constructor throws, so the open stream is released
        // here.
        ov_clear(&file_);
        throw SoundError("sound '" + name + "': bad OGG data: its length cannot be read");
    }
}

VorbisFile::~VorbisFile() { ov_clear(&file_); }

std::vector<std::int16_t> VorbisFile::decode() {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames_ * channels_));
    // Rewinds, so decode can be called again.
    ov_pcm_seek(&file_, 0);
    std::size_t filled = 0;
    int section = 0;
    while (filled < samples.size()) {
        // The result counts bytes, and one call may give less than asked, hence the loop.
        long got = ov_read(&file_, reinterpret_cast<char*>(samples.data() + filled),
                           static_cast<int>(std::min<std::size_t>(samples.size() - filled, 1 << 15) * sizeof(std::int16_t)),
                           std::endian::native == std::endian::big ? 1 : 0, 2, 1, &section);
        if (got < 0) throw SoundError("sound '" + name_ + "': bad OGG data in its samples");
        if (got == 0) break;
        filled += static_cast<std::size_t>(got) / sizeof(std::int16_t);
    }
    // Drops the unfilled tail if the stream ended early.
    samples.resize(filled);
    return samples;
}

}  // namespace rt
