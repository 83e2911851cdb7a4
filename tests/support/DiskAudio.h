// SPDX-License-Identifier: MIT
#pragma once
// SDL's disk audio driver for a test: the device writes what it plays to a raw file (signed
// 16-bit, interleaved stereo at the backend's rate) as fast as it is fed, never waiting for a
// clock. The driver settings are put back when the test ends.
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SdlAudioBackend.h"

class DiskAudio {
public:
    explicit DiskAudio(const std::string& name)
        : file_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".raw")) {
        Remember("SDL_AUDIODRIVER");
        Remember("SDL_DISKAUDIOFILE");
        Remember("SDL_DISKAUDIODELAY");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    ~DiskAudio() {
        for (auto& [name, value, had] : saved_) {
            if (had)
                setenv(name.c_str(), value.c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::filesystem::remove(file_);
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    // What the device played once the backend had taken it over, folded to mono, -1..1. Read
    // after the backend has closed: SDL starts the device before the backend's first buffer, and
    // a busy machine may let it write silence of its own first, which is dropped here.
    std::vector<float> Mono() const {
        std::ifstream in(file_, std::ios::binary);
        std::vector<std::int16_t> raw;
        std::int16_t pair[2];
        while (in.read(reinterpret_cast<char*>(pair), sizeof pair))
            raw.push_back(static_cast<std::int16_t>((pair[0] + pair[1]) / 2));
        std::vector<float> out(raw.size());
        for (size_t i = 0; i < raw.size(); ++i) out[i] = static_cast<float>(raw[i]) / 32768.0f;
        const auto before =
            static_cast<std::int64_t>(out.size()) - engine::SdlAudioBackend::RenderedFramesOfLastDevice();
        if (before > 0) out.erase(out.begin(), out.begin() + before);
        return out;
    }

    // Root mean square of `samples` over [from, to) seconds at `rate`.
    static float Rms(const std::vector<float>& samples, double from, double to, int rate) {
        const auto a = static_cast<size_t>(std::max(0.0, from) * rate);
        const auto b = std::min(samples.size(), static_cast<size_t>(std::max(0.0, to) * rate));
        if (b <= a) return 0;
        double sum = 0;
        for (size_t i = a; i < b; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        return static_cast<float>(std::sqrt(sum / static_cast<double>(b - a)));
    }

private:
    struct Saved {
        std::string name, value;
        bool had;
    };
    void Remember(const char* name) {
        const char* v = std::getenv(name);
        saved_.push_back({name, v ? v : "", v != nullptr});
    }
    std::filesystem::path file_;
    std::vector<Saved> saved_;
};
