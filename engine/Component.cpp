// SPDX-License-Identifier: MIT
#include "engine/Component.h"

#include <algorithm>

#include "engine/BlockPool.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {

// A component's first sequence takes a whole pool block, room for this many.
constexpr std::size_t kSequencesPerBlock = BlockPool::kGrain / sizeof(std::shared_ptr<SequenceState>);

}  // namespace

Component::~Component() { SceneManager::UnregisterComponent(*this); }

std::uint32_t Component::NextClassId() {
    static std::uint32_t last = 0;
    return ++last;
}

Transform& Component::transform() const { return owner_->transform(); }

Context& Component::context() const { return owner_->scene()->context(); }

void Component::SetOwner(GameObject* owner) {
    owner_ = owner;
    holder_ = owner;
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !IsDestroyed() && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (on)
        Lifecycle::EnableComponent(*this);
    else
        Lifecycle::DisableComponent(*this);
}

void Component::SetUpdateIdle(bool idle) {
    if (updateIdle_ == idle) return;
    updateIdle_ = idle;
    // Only one that is in the passes now moves in or out; the rest join as they are enabled.
    if (enabledCalled_) SceneManager::UpdateIdleChanged(*this);
}

SequenceHandle Component::StartSequence(Sequence body) {
    if (IsDestroyed() || !owner_->activeInHierarchy() || !body.Valid()) return {};
    auto state = std::allocate_shared<SequenceState>(BlockPoolAllocator<SequenceState>{});
    state->body = std::move(body);
    if (sequences_.capacity() == 0) sequences_.reserve(kSequencesPerBlock);
    sequences_.push_back(state);
    KeepSequencingUpToDate();
    state->running = true;
    ++sequenceDepth_;
    state->body.Begin(context().time);
    --sequenceDepth_;
    state->running = false;
    if (state->body.Done()) state->finished = true;
    SweepSequences();
    return SequenceHandle(state);
}

void Component::StopAllSequences() {
    for (auto& s : sequences_) s->stopped = true;
    SweepSequences();
}

void Component::StepSequences() {
    // Sequences started during this pass wait for the next frame: their first run was at start.
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
        // Not a counted copy: nothing leaves the list while one of its sequences runs (the
        // sweep waits), and its place may move as the running one starts others.
        SequenceState* state = sequences_[i].get();
        if (!state->Live()) continue;
        state->running = true;
        ++sequenceDepth_;
        bool finished = state->body.Step();
        --sequenceDepth_;
        state->running = false;
        if (finished) state->finished = true;
    }
    SweepSequences();
}

void Component::SweepSequences() {
    // A sequence that is still on the call stack (it stopped itself, or started the one that
    // stopped it) is freed on a later sweep, once it has returned.
    if (sequenceDepth_ > 0) return;
    std::erase_if(sequences_, [](const std::shared_ptr<SequenceState>& s) {
        if (s->Live() || s->running) return false;
        s->body.Reset();
        return true;
    });
    if (sequences_.empty()) decltype(sequences_)().swap(sequences_);
    KeepSequencingUpToDate();
}

void Component::KeepSequencingUpToDate() {
    const bool any = !sequences_.empty();
    if (any == sequencing_) return;
    sequencing_ = any;
    if (any)
        SceneManager::SequencesBegan(*this);
    else
        SceneManager::SequencesEnded(*this);
}

}  // namespace engine
