// SPDX-License-Identifier: MIT
#pragma once
// "Hold to fly" over the shaft when the launch ends, on a player's first three runs, until the
// first touch: a first-time player otherwise watches the pilot fall into the glow, not knowing
// the thumb is wanted. It only shows and hides a text; the run's timing is the same.
#include "engine/Component.h"
#include "engine/ui/UIElement.h"

class FlightPrompt : public engine::Component {
public:
    static constexpr int kRuns = 3;
    static constexpr const char* kShownKey = "HoldToFlyPrompts";  // runs that showed it, a plain int

    engine::Text* prompt = nullptr;  // "hudTxtHoldToFly"

    void Update() override;

private:
    void Show(bool shown);
    bool decided_ = false;  // for the run under way
};
