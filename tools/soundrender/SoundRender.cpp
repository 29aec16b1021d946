/*
 * Runs the steps from source text to encoded file and picks the format by kind.
 */
#include "tools/soundrender/SoundRender.h"

#include "tools/soundrender/FluidRender.h"
#include "tools/soundrender/OggWriter.h"
#include "tools/soundrender/SoundSource.h"
#include "tools/soundrender/WavWriter.h"

namespace soundrender {

RenderedSound renderSound(const std::string& name, std::string_view source, const std::string& soundFont) {
    Score score = readSoundSource(name, source);
    RenderedSound out;
    out.kind = score.kind;
    out.samples = renderScore(score, soundFont);
    // Changes the samples in place, so the level below and the encoded file both reflect the final
    // loudness.
    bringToLevel(out.samples.interleaved, score.kind);
    out.level = measureLevel(out.samples.interleaved);
    out.file = score.kind == SoundKind::MUSIC ? encodeOggVorbis(out.samples) : encodeWav(out.samples);
    return out;
}

const char* fileExtension(SoundKind kind) { return kind == SoundKind::MUSIC ? ".ogg" : ".wav"; }

// Reads the whole source, so an error anywhere in it throws here too.
SoundKind sourceKind(const std::string& name, std::string_view source) { return readSoundSource(name, source).kind; }

}  // namespace soundrender
