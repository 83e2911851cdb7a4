// Writes every sound and the music of the game into a folder, the same bytes on every run:
//   voltrix_synth resources/audio
#include <cstdio>
#include <filesystem>
#include <string>

#include "Dsp.h"
#include "Effects.h"
#include "Music.h"
#include "OggWriter.h"

namespace {

constexpr float kMusicQuality = 0.1f;  // about 80 kbit/s: small, still clean
constexpr float kEffectQuality = 0.3f;

bool Write(const std::filesystem::path& dir, const std::string& name, const synth::StereoSamples& channels,
           float quality) {
    const std::string path = (dir / (name + ".ogg")).string();
    if (synth::WriteOgg(path, channels, quality)) return true;
    std::fprintf(stderr, "voltrix_synth: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

// Returns 0 when all files were written, 1 when at least one failed and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: voltrix_synth OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // With `ec` a failure does not throw; if the folder is missing after this, each Write reports
    // its own file.
    std::filesystem::create_directories(dir, ec);
    bool ok = Write(dir, "MusicMenu", synth::MenuMusic(), kMusicQuality);
    // Write stands before `&& ok`, so one failed file does not keep the later ones from being
    // tried.
    ok = Write(dir, "MusicGameplay", synth::GameplayMusic(), kMusicQuality) && ok;
    for (const synth::Effect& effect : synth::Effects()) {
        synth::Track track(effect.seconds, effect.loops);
        effect.make(track.samples);
        // A loop must not be faded, or a dip would be heard each time its end meets its start.
        // Fading comes before Normalise so that the level is set on the samples as written.
        if (!effect.loops) synth::FadeEnds(track.samples);
        synth::Normalise(track.samples, 0.85f);
        ok = Write(dir, effect.name, {track.samples}, kEffectQuality) && ok;
    }
    return ok ? 0 : 1;
}
