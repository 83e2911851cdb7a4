// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "game/services/OnlineSettings.h"

struct ReplayStart;

namespace voltrix {

enum class AudioMode {
    Silent,   // no sound device: sources only keep their state
    Device,   // the sound device, in real time (a windowed run)
    Stepped,  // the sound device, rendering exactly as much sound as the frames last (SDL_AUDIODRIVER=disk)
};

struct GameOptions {
    std::filesystem::path dataDir;  // empty: the player's XDG data directory
    std::uint64_t seed = 0;
    bool headless = false;
    bool fullscreen = false;
    bool autostart = false;   // start a run as soon as the main menu is entered
    bool autopilot = false;   // the built-in player flies (and starts the runs)
    bool invincible = false;  // a laser hit is traced and counted but never kills
    bool showFps = false;     // the smoothed frame rate in a corner
    int screenWidth = 1080;
    int screenHeight = 1920;
    float frameTime = 1.0f / 60.0f;  // headless frame length, game and real time alike
    // False: nobody sees the frames (the executable's headless run). Effects that only show
    // are not simulated and a frame is drawn only once in kUnwatchedDrawEvery.
    bool watched = true;
    std::string tracePath;
    std::optional<engine::SystemLanguage> language;  // none: the desktop's
    OnlineSettings online;                           // none set: offline
    // Where images, sounds and music are found; empty: the build tree the game was built in.
    std::vector<std::filesystem::path> resourceRoots;
    AudioMode audio = AudioMode::Silent;
    std::filesystem::path audioOut;  // with a sound device: the mix is written there as WAV too
    bool keepReplays = true;         // every run's replay kept in the data folder (see ReplayShelf)
    // Watching a replay: the game starts where it began, its run's scene opening in the first
    // frame, on a data folder of the watch's own. Must outlive the game's construction.
    const ReplayStart* resume = nullptr;
    // Back from watching a kept run: the highscores screen opens once the main menu shows.
    bool showHighscores = false;
};

}  // namespace voltrix
