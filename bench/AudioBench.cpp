// SPDX-License-Identifier: MIT
// The sound's cost on the main thread: a frame of 16 sources playing on the device backend
// (SDL's dummy driver, in real time), two of them restarted each frame, with the mixer's update.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/ResourceLookup.h"
#include "engine/Context.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/ResourceFolder.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "scenes/AudioClips.h"

namespace {

// Builds a small scene by hand and times one engine frame plus one mixer update. The driver is
// chosen before the backend opens, since SDL reads that variable when its audio starts. The
// sources are created, woken by one untimed frame and started before the timed loop, so loading
// stays out of the result.
void BM_AudioFrameWith16Sounds(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::ResourceFolder::SetRoots(voltrix::BuildTreeResourceRoots());
    auto backend = engine::SdlAudioBackend::Open(std::cerr, false);
    if (!backend) return state.SkipWithError("no sound device on SDL's dummy driver");
    {
        // The inner scope fixes the teardown: the loop goes first, then the mixer, then the
        // context it was attached to.
        engine::Context context;
        engine::SceneManager::Open(context);
        engine::AudioMixer mixer(std::move(backend));
        context.Attach(mixer);
        mixer.ExposeVolume("SFXVolume", engine::AudioGroup::Effects, -10);
        const engine::AudioClip* sounds[] = {&clips::kJetpackLong, &clips::kShieldGlow, &clips::kEletrifyingPulse,
                                             &clips::kCannonShot};
        std::vector<engine::AudioSource*> sources;
        auto& holder = engine::GameObject::Create("Sounds");
        for (int i = 0; i < 16; ++i) {
            auto& source = engine::GameObject::Create("Sound", holder).AddComponent<engine::AudioSource>();
            source.clip = sounds[i % 4]->path;
            source.loop = true;
            sources.push_back(&source);
        }
        engine::FrameLoop loop(context);
        loop.Frame(1.0f / 60);  // the sources wake and load their clips
        for (auto* s : sources) s->Play();
        size_t next = 0;
        for (auto _ : state) {
            // One source restarts and its neighbour plays a one-shot, then both move on by two: 0
            // and 1, then 2 and 3, and after eight frames 0 and 1 again.
            sources[next]->Play();
            sources[(next + 1) % sources.size()]->PlayOneShot(clips::kCrystalTaken.path, clips::kCrystalTaken.length);
            next = (next + 2) % sources.size();
            loop.Frame(1.0f / 60);
            mixer.Update(1.0 / 60);
        }
        // The scene is shut down while the mixer and context still exist.
        engine::SceneManager::Shutdown();
    }
}
BENCHMARK(BM_AudioFrameWith16Sounds)->Unit(benchmark::kMicrosecond);

}  // namespace
