// SPDX-License-Identifier: MIT
// Writes every sound and the music of the game into a folder, the same bytes on every run:
//   voltrix_synth resources/audio
#include <cstdio>
#include <filesystem>
#include <string>

#include "Dsp.h"
#include "Effects.h"
#include "Mastering.h"
#include "Music.h"
#include "OggWriter.h"

namespace {

// Renders the two music pieces and then each effect, and writes every clip to its own Ogg file in
// the folder given. A clip is made, has its offset removed, is scaled to its loudness and is then
// written, in that order, since each step changes the samples in place. A failed write is reported
// and the remaining clips still go ahead, with the failure kept for the exit code.
constexpr float kMusicQuality = 0.1f;  // about 80 kbit/s: small, still clean
constexpr float kEffectQuality = 0.3f;
constexpr double kMusicLufs = -18;
constexpr float kMusicLowestHz = 40;
constexpr float kPeakLimit = 0.9f;  // room for what the encoder adds to a peak

bool Write(const std::filesystem::path& dir, const std::string& name, const synth::StereoSamples& channels,
           float quality) {
    const std::string path = (dir / (name + ".ogg")).string();
    if (synth::WriteOgg(path, channels, quality)) return true;
    std::fprintf(stderr, "voltrix_synth: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: voltrix_synth OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // The error code form does not throw. If the folder cannot be made, the writes into it fail
    // and are reported there.
    std::filesystem::create_directories(dir, ec);
    // The loudness each clip reached, for scenes/AudioClips.h.
    bool ok = true;
    struct Theme {
        const char* name;
        synth::StereoSamples (*make)();
    };
    for (const Theme& theme : {Theme{"MusicMenu", synth::MenuMusic}, Theme{"MusicGameplay", synth::GameplayMusic}}) {
        const char* name = theme.name;
        auto make = theme.make;
        synth::StereoSamples music = make();
        for (auto& channel : music) {
            synth::HighPassLoop(channel, kMusicLowestHz);
            synth::RemoveDcLoop(channel);
        }
        // MasterTo scales the music while this line prints, so it must stay ahead of Write.
        std::printf("%-18s %6.1f LUFS\n", name, synth::MasterTo(music, kMusicLufs, kPeakLimit));
        // Write stands first so that an earlier failure does not skip it.
        ok = Write(dir, name, music, kMusicQuality) && ok;
    }
    for (const synth::Effect& effect : synth::Effects()) {
        synth::Track track(effect.seconds, effect.loops);
        effect.make(track.samples);
        // A loop gets no fade, which would leave a dip at the seam on every round.
        if (effect.loops) {
            synth::RemoveDcLoop(track.samples);
        } else {
            synth::RemoveDcOneShot(track.samples);
            synth::FadeEnds(track.samples);
        }
        // Effects have a single channel, so their files are mono.
        synth::StereoSamples clip{track.samples};
        std::printf("%-18s %6.1f LUFS\n", effect.name.c_str(), synth::MasterTo(clip, effect.lufs, kPeakLimit));
        ok = Write(dir, effect.name, clip, kEffectQuality) && ok;
    }
    return ok ? 0 : 1;
}
