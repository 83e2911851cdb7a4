// SPDX-License-Identifier: MIT
#pragma once
// Records every run as it is played: from the frame the run's scene opens (where the game's
// clocks, random source and the player's data are taken down) to its game over, each frame's
// length and the input fed before it; then keeps it on the shelf. It watches the input as an
// observer of engine::Input, handing every event on to the observer that was there before it.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/player/InputType.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayShelf.h"

namespace engine {
class Preferences;
struct Context;
}  // namespace engine

class RunRecorder : public engine::InputObserver {
public:
    struct Setup {
        int gameSceneIndex = 1;
        std::string version;
        bool autostart = false;
        bool invincible = false;
    };
    RunRecorder(ReplayShelf shelf, Setup setup, engine::Preferences& preferences, engine::Context& context,
                std::ostream& log);
    ~RunRecorder() override;
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Around each frame: before it (the loop's time not yet stepped), after the scripted thumb
    // (which may choose the run's control scheme) and after the frame.
    void BeforeFrame(double stepRemainder);
    void AfterSteer();
    void AfterFrame(float unscaled, double real);

    void OnPointer(Pointer kind, int id, engine::Vec2 pos) override;
    void OnKey(engine::Key key, bool down) override;

private:
    void Begin(double stepRemainder);
    void TakeDownInventory();
    void Finish();

    ReplayShelf shelf_;
    Setup setup_;
    engine::Preferences& preferences_;
    engine::Context& context_;  // its clock and random source
    std::ostream& log_;
    engine::InputObserver* next_;
    std::optional<Replay> run_;
    std::vector<ReplayEvent> input_;  // since the last frame: the next frame's
    bool inventoryTaken_ = false;
    bool powerupsTaken_ = false;
    std::optional<InputType> scheme_;  // as the last frame left it
};
