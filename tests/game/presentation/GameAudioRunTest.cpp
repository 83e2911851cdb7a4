// SPDX-License-Identifier: MIT
// A seeded run, headless, with the sound device on SDL's disk driver rendering in step with the
// frames: the menu and gameplay music and the sounds the game asks for are in what the device
// played, at the moments the trace says they were asked for, and silence is silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/ResourceFolder.h"
#include "engine/audio/SdlAudioBackend.h"
#include "game/pickups/PowerupManager.h"
#include "game/player/PlayerManager.h"
#include "scenes/AudioClips.h"
#include "support/DiskAudio.h"
#include "support/HeadlessRunFixture.h"

namespace {

constexpr int kRate = engine::SdlAudioBackend::kSampleRate;

struct Asked {
    double at;  // real seconds since the game began, as the device counts them
    std::string what;
    std::string clip;
};

// A clip's first `seconds`, decoded as the device would play it.
std::vector<float> Opening(const std::string& clip, double seconds) {
    std::vector<float> out;
    OggVorbis_File vf;
    const std::string file = engine::ResourceFolder::Find(clip).string();
    if (file.empty() || ov_fopen(file.c_str(), &vf) != 0) return out;
    const auto wanted = static_cast<size_t>(seconds * kRate);
    float** pcm = nullptr;
    int section = 0;
    while (out.size() < wanted) {
        const long got = ov_read_float(&vf, &pcm, 1024, &section);
        if (got <= 0) break;
        for (long i = 0; i < got; ++i) out.push_back(pcm[0][i]);
    }
    ov_clear(&vf);
    out.resize(std::min(out.size(), wanted));
    return out;
}

// How closely `out` matches `clip` starting somewhere in [from, to) seconds: the best
// normalised correlation, 1 for the clip alone at any level.
double Match(const std::vector<float>& out, const std::vector<float>& clip, double from, double to) {
    double clipEnergy = 0;
    for (float v : clip) clipEnergy += static_cast<double>(v) * v;
    double best = 0;
    for (auto at = static_cast<size_t>(std::max(0.0, from) * kRate); at < static_cast<size_t>(to * kRate); ++at) {
        if (at + clip.size() > out.size()) break;
        double dot = 0, energy = 0;
        for (size_t i = 0; i < clip.size(); ++i) {
            dot += static_cast<double>(out[at + i]) * clip[i];
            energy += static_cast<double>(out[at + i]) * out[at + i];
        }
        if (energy > 0 && clipEnergy > 0) best = std::max(best, dot / std::sqrt(energy * clipEnergy));
    }
    return best;
}

class GameAudioRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options.seed = 5;
        options.audio = voltrix::AudioMode::Stepped;
        options.tracePath = (dir / "trace.jsonl").string();
    }
    // Every sound and music start of the trace, by its source's name (music: "music:Name").
    std::vector<Asked> AskedFor() const {
        std::vector<Asked> out;
        std::ifstream in(options.tracePath);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded()) continue;
            if (j.value("event", "") == "sfx")
                out.push_back({j.value("rt", 0.0), j.value("source", ""), j.value("clip", "")});
            if (j.value("event", "") == "music")
                out.push_back({j.value("rt", 0.0), "music:" + j.value("music", ""), ""});
        }
        return out;
    }
    static const Asked* First(const std::vector<Asked>& asked, const std::string& what, double after = 0) {
        for (const Asked& a : asked)
            if (a.what == what && a.at >= after) return &a;
        return nullptr;
    }

    DiskAudio disk{"voltrix-run"};
};

TEST_F(GameAudioRunTest, TheMusicAndTheRunsSoundsAreHeardWhenTheyAreAskedFor) {
    double musicMuted = 0, deathAt = 0;
    {
        voltrix::Game game(options, log);
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::Start; }, 60 * 20));
        game.RunFrames(60);  // a second of the gameplay music on its own
        // From here the music switch is off, so each sound stands out against silence; the
        // thruster's sounds are hushed for the same reason (a steering thumb starts and stops it
        // every few frames).
        ASSERT_TRUE(game.mixer().SetFloat("MusicVolume", -80));
        musicMuted = game.context().time.realtimeSinceStartup;
        PlayerManager& pilot = *PlayerManager::Instance();
        pilot.flight.thrusterVolume = 0;
        pilot.SetNumberOfForceField(1000000);
        // Steer into blue crystals until one is taken and a cannon has fired.
        bool shot = false;
        for (int i = 0; i < 60 * 60 && !(shot && pilot.BlueCrystals() > 0); ++i) {
            const engine::GameObject* crystal = PowerupManager::Instance()->currentPowerup;
            Steer(pilot, crystal && crystal->CompareTag("CrystalBlue") ? crystal->transform().position().y : 0);
            game.Frame();
            shot = shot || First(AskedFor(), "sfx_shot");
        }
        ASSERT_TRUE(shot && pilot.BlueCrystals() > 0);
        pilot.SetNumberOfForceField(0);
        Touch(false);
        ASSERT_TRUE(game.RunUntil([] { return State() == GameState::GameOver; }, 60 * 20));
        deathAt = game.context().time.realtimeSinceStartup;
        game.RunFrames(60 * 4);
    }
    const std::vector<float> out = disk.Mono();
    const std::vector<Asked> asked = AskedFor();
    ASSERT_GE(out.size(), static_cast<size_t>((deathAt + 3.5) * kRate));
    auto heard = [&](double at) { return DiskAudio::Rms(out, at + 0.02, at + 0.25, kRate); };

    const Asked* menu = First(asked, "music:Menu");
    const Asked* music = First(asked, "music:Gameplay");
    ASSERT_TRUE(menu && music);
    EXPECT_GT(DiskAudio::Rms(out, menu->at + 0.1, music->at, kRate), 0.02f) << "the menu music, on through the intro";
    EXPECT_GT(Match(out, Opening(clips::kMusicMenu.path, 0.03), menu->at - 0.02, menu->at + 0.05), 0.5);
    EXPECT_GT(DiskAudio::Rms(out, music->at + 0.1, musicMuted, kRate), 0.02f) << "the gameplay music";
    for (const char* source : {"sfx_shot", "SfxCrystalBlueGet", "SfxDying"}) {
        const Asked* a = First(asked, source, musicMuted);
        ASSERT_TRUE(a) << source << " was never asked for";
        EXPECT_GT(heard(a->at), 0.01f) << source << " at " << a->at << " s";
        // The sound itself, starting within a frame or two of the moment it was asked for (its
        // first 30 ms: a cannon's shot is cut off as soon as its laser meets the shield).
        EXPECT_GT(Match(out, Opening(a->clip, 0.03), a->at - 0.02, a->at + 0.05), 0.5)
            << source << " at " << a->at << " s";
    }
    EXPECT_LT(DiskAudio::Rms(out, deathAt + 2.5, deathAt + 3.5, kRate), 1e-3f) << "after the death, silence";
}

}  // namespace
