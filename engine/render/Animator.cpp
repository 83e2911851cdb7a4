// SPDX-License-Identifier: MIT
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/Context.h"

namespace engine {

// Runs a small state machine in which triggers queue up during the frame and LateUpdate spends
// them. States must be added before the transitions that name them, because AddTransition silently
// drops one with an unknown state. Lookups are linear searches by name.
bool Animator::HasState(const std::string& name) const {
    return std::find(states_.begin(), states_.end(), name) != states_.end();
}

void Animator::AddState(const std::string& name) {
    if (name.empty() || HasState(name)) return;
    states_.push_back(name);
    if (current_.empty()) current_ = name;
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to) {
    if (trigger.empty() || !HasState(to) || (!from.empty() && !HasState(from))) return;
    transitions_.push_back({from, trigger, to});
}

void Animator::SetTrigger(const std::string& name) {
    // Setting a waiting trigger again keeps its first place in the order.
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::SetBool(const std::string& name, bool value) {
    for (auto& [key, v] : bools_)
        if (key == name) {
            v = value;
            return;
        }
    bools_.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
    for (const auto& [key, v] : bools_)
        if (key == name) return v;
    return false;
}

void Animator::Evaluate() {
    std::vector<std::string> pending;
    // Taking the list away first lets unused triggers go back into triggers_ without being tried
    // again in this pass.
    pending.swap(triggers_);
    for (const std::string& trigger : pending) {
        const Transition* taken = nullptr;
        for (const auto& t : transitions_)
            if (t.trigger == trigger && t.from.empty()) {
                taken = &t;
                break;
            }
        if (!taken)
            for (const auto& t : transitions_)
                if (t.trigger == trigger && t.from == current_) {
                    taken = &t;
                    break;
                }
        if (!taken) {
            triggers_.push_back(trigger);  // waits for a state that can use it
            continue;
        }
        // The next trigger is matched against this new state, so with A to B on "go" and B to C on
        // "on", setting both in that order ends in C.
        current_ = taken->to;
        stateTime_ = 0;
        ++transitionsTaken_;
    }
}

void Animator::LateUpdate() {
    // Time is added before the transitions, so a state entered now starts its first drawing at 0.
    stateTime_ += context().time.deltaTime;
    Evaluate();
}

}  // namespace engine
