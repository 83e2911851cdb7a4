// SPDX-License-Identifier: MIT
#pragma once
// An animation controller reduced to its state machine: named states, transitions fired by
// named triggers, and named bool parameters. A drawable shows the current state; the game
// only sets triggers and bools. A trigger stays set until a transition uses it (or it is
// reset), and transitions are taken once a frame, after the frame's sequences, so a trigger
// set anywhere in a frame shows in that frame's drawing.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Animator : public Component {
public:
    // The first state added is the one the controller starts in.
    void AddState(const std::string& name);
    // `from` empty: from any state, checked before the current state's own transitions.
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;  // false when never set

    const std::string& CurrentStateName() const { return current_; }
    float CurrentStateTime() const { return stateTime_; }  // game seconds in the current state
    // Transitions taken since creation: shows a state that was entered and left again
    // within one frame.
    int transitionsTaken() const { return transitionsTaken_; }

    // Takes the transitions the set triggers allow, one per trigger, in the order set.
    void Evaluate();
    void LateUpdate() override;

private:
    struct Transition {
        std::string from, trigger, to;
    };
    bool HasState(const std::string& name) const;
    std::vector<std::string> states_;
    std::vector<Transition> transitions_;
    std::vector<std::string> triggers_;  // set and not yet used, in the order set
    std::vector<std::pair<std::string, bool>> bools_;
    std::string current_;
    float stateTime_ = 0;
    int transitionsTaken_ = 0;
};

}  // namespace engine
