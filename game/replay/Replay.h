// SPDX-License-Identifier: MIT
#pragma once
// A run written down so that it plays again exactly: what the game was at the moment the run's
// scene opened (its clocks, its random source, the player's data), then every frame's length
// and the input that came in before it, up to the game over. Given the same start, frames and
// input, the game plays the same run on any machine at any speed.
//
// The file: "VXREPLAY", a format number, a JSON header (the summary and the start, which a
// list of runs reads without the frames), then the frames in a compact binary form (a byte or
// two for a frame without input whose length is the last one's).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

struct ReplayEvent {
    enum class Kind : std::uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        KeyDown,
        KeyUp,
        KeysReleased,   // every held key let go as the window lost the keyboard
        ControlScheme,  // the run's control scheme set (code holds the InputType)
    };
    Kind kind = Kind::PointerDown;
    int code = 0;     // the pointer's id, the key, or the scheme
    engine::Vec2 at;  // pointers: as fed to the input, origin bottom-left
};

struct ReplayFrame {
    float unscaled = 0;
    double real = 0;
    std::uint32_t firstEvent = 0;  // into Replay::events
    std::uint32_t eventCount = 0;
};

// What a list of runs shows of one.
struct ReplaySummary {
    std::string version;  // of the game that played it
    int score = 0;
    std::uint64_t gameOverFrame = 0;    // counted from the replay's first frame, 1
    std::string date;                   // UTC, ISO 8601 extended, at the game over
    std::vector<std::string> powerups;  // applied at the start, by name
    std::string controlScheme;
};

// The game when the run's scene opened, before that frame.
struct ReplayStart {
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    std::uint64_t frameCount = 0;
    float timeScale = 1;
    double stepRemainder = 0;
    std::string random;                   // the random source's state
    nlohmann::json preferences;           // key: its int or string
    std::map<std::string, int> balances;  // of the store's goods
    std::vector<std::string> equipped;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool autostart = false;
    bool invincible = false;
};

struct Replay {
    ReplaySummary summary;
    ReplayStart start;
    std::vector<ReplayFrame> frames;
    std::vector<ReplayEvent> events;

    void AddFrame(float unscaled, double real, const std::vector<ReplayEvent>& input);
};

namespace replayfile {

constexpr int kFormat = 1;
// Far beyond a header's few kilobytes and a day of frames; a file past them is not a replay.
constexpr std::uint32_t kMaxHeaderBytes = 1u << 20;
constexpr std::uint64_t kMaxFrames = 60ull * 60 * 60 * 24;
constexpr std::uint32_t kMaxEventsPerFrame = 4096;

// The whole file as bytes.
std::string Encode(const Replay& replay);
// `bytes` as a replay, or nothing with `problem` in words.
std::optional<Replay> Decode(const std::string& bytes, std::string& problem);

// Written whole or not at all: into a neighbour first, synced, then renamed over `file`.
bool Save(const Replay& replay, const std::filesystem::path& file, std::string& problem);
std::optional<Replay> Load(const std::filesystem::path& file, std::string& problem);
// The summary alone, read from the header.
std::optional<ReplaySummary> LoadSummary(const std::filesystem::path& file, std::string& problem);

}  // namespace replayfile
