// SPDX-License-Identifier: MIT
#include "game/replay/RunRecorder.h"

#include "engine/Context.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/UtcTime.h"
#include "engine/inventory/Inventory.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/store/Powerup.h"
#include "game/store/StoreAssets.h"
#include "game/ui/GUIManager.h"

namespace {

// Follows the game frame by frame and writes each run into a Replay. BeforeFrame starts one when
// the game scene is about to open, the observer calls and AfterSteer gather events in `input_`,
// and AfterFrame closes the frame with them. At game over Finish fills in the summary and hands
// the run to the shelf. Between runs `run_` is empty and the gathered input is thrown away after
// each frame, so the three frame calls must come in that order on every frame.
std::optional<InputType> RunScheme() {
    auto* gui = GUIManager::Instance();
    return gui ? std::optional(gui->hud.currentInputType) : std::nullopt;
}

// Without a GameManager the state counts as the main menu, so AfterFrame neither notes powerups
// nor ends the run.
GameState StateNow() {
    auto* game = GameManager::Instance();
    return game ? game->CurrentGameState() : GameState::MainMenu;
}

}  // namespace

RunRecorder::RunRecorder(ReplayShelf shelf, Setup setup, engine::Preferences& preferences, engine::Context& context,
                         std::ostream& log)
    : shelf_(std::move(shelf)),
      setup_(std::move(setup)),
      preferences_(preferences),
      context_(context),
      log_(log),
      next_(engine::Input::Observer()) {
    // The earlier observer was read in the initializer list, before this call replaces it.
    engine::Input::SetObserver(this);
}

// Puts the earlier observer back, so recorders that are stacked must be destroyed in reverse
// order.
RunRecorder::~RunRecorder() { engine::Input::SetObserver(next_); }

void RunRecorder::BeforeFrame(double stepRemainder) {
    if (engine::SceneManager::OpensNextFrame(setup_.gameSceneIndex)) Begin(stepRemainder);
}

// Taken before the frame that opens the scene: what that frame finds.
void RunRecorder::Begin(double stepRemainder) {
    // Replaces a run still being recorded, so one left before its game over is dropped without
    // being saved.
    run_.emplace();
    ReplayStart& s = run_->start;
    s.time = context_.time.time;
    s.unscaledTime = context_.time.unscaledTime;
    s.realtime = context_.time.realtimeSinceStartup;
    s.frameCount = context_.time.frameCount;
    s.timeScale = context_.time.timeScale;
    s.stepRemainder = stepRemainder;
    s.random = context_.random.State();
    s.preferences = nlohmann::json::object();
    for (const std::string& key : preferences_.Keys()) {
        if (preferences_.HoldsInt(key))
            s.preferences[key] = preferences_.GetInt(key);
        else
            s.preferences[key] = preferences_.GetString(key);
    }
    const engine::Vec2 screen = engine::Input::ScreenSize();
    s.screenWidth = static_cast<int>(screen.x);
    s.screenHeight = static_cast<int>(screen.y);
    s.autostart = setup_.autostart;
    s.invincible = setup_.invincible;
    run_->summary.version = setup_.version;
    inventoryTaken_ = powerupsTaken_ = false;
    // Forgets the last run's scheme, so that AfterSteer records the one it finds first even when
    // it is the same.
    scheme_.reset();
}

// The first run of a process opens the inventory with its scene: its balances are taken down
// once it is open, before anything of the run can change them.
void RunRecorder::TakeDownInventory() {
    engine::Inventory& inventory = engine::Inventory::Instance();
    // Called after each frame until the inventory is open, then does its work once per run.
    if (inventoryTaken_ || !inventory.IsInitialized()) return;
    inventoryTaken_ = true;
    ReplayStart& s = run_->start;
    s.balances[StoreAssets::CRYSTAL_CURRENCY_ID] = inventory.CurrencyBalance();
    for (const PowerupInfo& p : kPowerups) {
        // Goods with a balance of zero are left out, while the currency above is recorded even at
        // zero.
        for (std::string_view id : {p.itemId, p.equipId})
            if (const int balance = inventory.Balance(std::string(id))) s.balances[std::string(id)] = balance;
        if (inventory.IsEquipped(std::string(p.equipId))) s.equipped.emplace_back(p.equipId);
    }
}

void RunRecorder::AfterSteer() {
    const std::optional<InputType> scheme = RunScheme();
    // `scheme_` is what the last frame left, so only a change made between frames becomes an
    // event. One the game makes within a frame is not recorded, as it comes about again on
    // playback.
    if (!run_ || !scheme || scheme == scheme_) return;
    input_.push_back({ReplayEvent::Kind::ControlScheme, static_cast<int>(*scheme), {}});
}

void RunRecorder::AfterFrame(float unscaled, double real) {
    if (!run_) return input_.clear();
    // `input_` arrived before this frame ran, so it is stored with it and cleared for the next.
    run_->AddFrame(unscaled, real, input_);
    input_.clear();
    TakeDownInventory();
    scheme_ = RunScheme();
    const GameState state = StateNow();
    // Noted once, on the first frame past the menu and the tutorial. It stands before the game
    // over test so that the summary is filled before Finish saves it.
    if (!powerupsTaken_ && state != GameState::MainMenu && state != GameState::Tutorial) {
        powerupsTaken_ = true;
        for (const PowerupInfo& p : kPowerups)
            if (engine::Inventory::Instance().IsEquipped(std::string(p.equipId)))
                run_->summary.powerups.emplace_back(p.name);
        if (scheme_) run_->summary.controlScheme = InputTypeName(*scheme_);
    }
    if (state == GameState::GameOver) Finish();
}

void RunRecorder::Finish() {
    auto* pilot = PlayerManager::Instance();
    run_->summary.score = pilot ? pilot->Score() : 0;
    // AfterFrame has already added the last frame, so the size is its number counted from 1.
    run_->summary.gameOverFrame = run_->frames.size();
    run_->summary.date = engine::UtcNow();
    shelf_.Keep(*run_, log_);
    // Emptied even when the shelf could not save the run; the frames that follow are then ignored.
    run_.reset();
}

void RunRecorder::OnPointer(Pointer kind, int id, engine::Vec2 pos) {
    if (next_) next_->OnPointer(kind, id, pos);
    // The primary key's touch comes with the key, and its cancel with the keys' release.
    if (id == engine::Input::kPrimaryTouchId) {
        // Recording the primary touch's other events besides the key would feed them twice on
        // playback.
        if (kind == Pointer::Cancel) input_.push_back({ReplayEvent::Kind::KeysReleased, 0, {}});
        return;
    }
    // The cast needs the values of Pointer to match the first four of ReplayEvent::Kind.
    input_.push_back({static_cast<ReplayEvent::Kind>(kind), id, pos});
}

void RunRecorder::OnKey(engine::Key key, bool down) {
    if (next_) next_->OnKey(key, down);
    input_.push_back({down ? ReplayEvent::Kind::KeyDown : ReplayEvent::Kind::KeyUp, static_cast<int>(key), {}});
}
