// SPDX-License-Identifier: MIT
#include "game/core/LoadingBarScript.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/SystemFonts.h"
#include "game/services/OnlineStartup.h"

namespace {
// Runs the loading screen as a chain of engine sequences. Start sets off the work that can overlap
// the wait (network startup, sound decoding), then a one-second delay leads into the load
// sequence, which has a one-second delay of its own. That sequence starts the scene load with
// activation held back, redraws the bar every frame, and lets the scene in only when the load, the
// network work and the fonts are all ready. The load handle is kept in the async member, which the
// loop reads again after each frame.
constexpr int kGameSceneIndex = 1;
}

// Both services are optional: without an OnlineStartup nothing is begun and the load later does
// not wait for one, and without a mixer no sound is queued. The bar's sequence is started last and
// does not depend on either.
void LoadingBarScript::Start() {
    // The network work of the coming scene runs while this screen draws.
    if (OnlineStartup* startup = OnlineStartup::Of(*this)) startup->Begin(OnlineServices::Of(*this));
    // Queuing here gives the mixer the whole of the two waits and the load to decode in. An empty
    // soundsAhead queues nothing.
    if (auto* mixer = context().Find<engine::AudioMixer>())
        for (const std::string& sound : soundsAhead) mixer->QueuePreload(sound);
    StartSequence(StartAfterASecond());
}

// Used by Start only. Its second comes on top of the one inside LoadlLevelWithProgress, so on this
// path the load is requested about two seconds after Start, against one second after a call to
// LoadLevel.
engine::Sequence LoadingBarScript::StartAfterASecond() {
    co_await engine::WaitSeconds{1};
    // Started as a sequence of its own rather than awaited, so this one ends here while the load
    // goes on.
    StartSequence(LoadlLevelWithProgress());
}

// Skips the first of the two delays that Start goes through; the load sequence still waits its own
// second.
void LoadingBarScript::LoadLevel() { StartSequence(LoadlLevelWithProgress()); }

// Polls the load once a frame until it is done. Allowing activation does not end the loop: it goes
// on until isDone() reports true, so the bar is kept up to date through the activation as well.
engine::Sequence LoadingBarScript::LoadlLevelWithProgress() {
    co_await engine::WaitSeconds{1};
    async = engine::SceneManager::LoadSceneAsync(kGameSceneIndex, engine::LoadSceneMode::Single);
    // Must be set before the first frame is given up below; otherwise the new scene could come in
    // before the network work and the fonts are checked.
    async->allowSceneActivation = false;
    while (!async->isDone()) {
        // The fill takes the fraction and the label the same value times 100: a progress of 0.45
        // fills 0.45 of the bar and reads 45%.
        ShowProgress(async->progress(), async->progress() * 100);
        // The load holds at 0.9 until activation is allowed, which waits for the network work
        // and the faces still on their way.
        const OnlineStartup* startup = OnlineStartup::Of(*this);
        // All three conditions are tested afresh every frame, so they may come true in any order.
        // The exact comparison relies on the engine reporting the very value 0.9f while it holds
        // the load. A missing OnlineStartup counts as finished.
        if (async->progress() == 0.9f && (!startup || startup->Finished()) && !FacesArriving()) {
            // Overrides the 0.9 and 90% shown a few lines above in the same pass, so the player
            // sees a full bar, not a stop at 90%, as the scene is let in.
            ShowProgress(1, 100);
            async->allowSceneActivation = true;
        }
        // Gives the frame back to the engine; without it the loop would spin inside one frame and
        // the load could not move on.
        co_await engine::NextFrame{};
    }
}

// True while at least one family in facesAhead is still being fetched. An empty list gives false,
// so a scene that names no fonts is never held up here.
bool LoadingBarScript::FacesArriving() const {
    return std::any_of(facesAhead.begin(), facesAhead.end(), engine::SystemFaceArriving);
}

// Either element may be left unset in the scene; the other is still updated. The fill is a
// fraction from 0 to 1, the percentage a number from 0 to 100.
void LoadingBarScript::ShowProgress(float fill, float percentage) {
    if (loadingBarFlow) loadingBarFlow->fillAmount = fill;
    if (loadingBarPercentage) loadingBarPercentage->text = FormatPercentage(percentage);
}

// Rounds to a whole number, with halves going away from zero, then groups the digits of its
// absolute value and puts the sign back in front. 89.6 gives "90%", -1234 gives "-1,234%", and
// -0.4 rounds to 0 and gives "0%" without a sign.
std::string LoadingBarScript::FormatPercentage(float value) {
    long whole = std::lround(value);
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three. For 1234567 that is at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567. The
        // test i > 0 keeps a comma from leading a number such as 123.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return (whole < 0 ? "-" : "") + grouped + "%";
}
