/*
 * Feeds interleaved samples in blocks to libvorbis and gathers the resulting Ogg pages in a byte
 * vector. Data runs one way: samples into the analysis buffer, blocks out of it, packets from
 * blocks, pages from packets. The encoder produces its headers on construction, then takes the
 * writes, and is finished once, which moves the bytes out.
 */
#include "tools/soundrender/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace soundrender {

namespace {

constexpr float QUALITY = 0.2f;  // about 80 kbit/s for stereo music: clean mallets and strings
constexpr int SERIAL = 0x5EED;
constexpr int BLOCK = 4096;      // frames handed to the encoder at a time

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, Samples::RATE, QUALITY) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_comment_init(&comment_);
        vorbis_comment_add_tag(&comment_, "ENCODER", "soundrender");
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, SERIAL);
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentHeader);
        ogg_stream_packetin(&stream_, &codeHeader);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) append(page);
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The library's structs point to one another and own memory, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void write(const float* interleaved, int frames) {
        float** buffer = vorbis_analysis_buffer(&dsp_, frames);
        for (int i = 0; i < frames; ++i) {
            buffer[0][i] = interleaved[2 * i];
            buffer[1][i] = interleaved[2 * i + 1];
        }
        vorbis_analysis_wrote(&dsp_, frames);
        drain();
    }
    std::vector<std::uint8_t> finish() {
        // A count of 0 marks the end of the stream and lets the encoder release its last blocks;
        // the flush then writes out the page that is not yet full.
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) append(page);
        return std::move(bytes_);
    }

private:
    // Runs after each vorbis_analysis_wrote. A call may yield nothing: blocks and full pages
    // appear only once enough data has gathered.
    void drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) append(page);
            }
        }
    }
    void append(const ogg_page& page) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> encodeOggVorbis(const Samples& samples) {
    Encoder encoder;
    std::size_t frames = samples.frames();
    for (std::size_t at = 0; at < frames; at += BLOCK) {
        // At least 1 inside this loop, which matters because 0 would end the stream. 10000 frames
        // go as 4096, 4096 and 1808.
        int n = static_cast<int>(std::min<std::size_t>(BLOCK, frames - at));
        encoder.write(samples.interleaved.data() + 2 * at, n);
    }
    return encoder.finish();
}

}  // namespace soundrender
