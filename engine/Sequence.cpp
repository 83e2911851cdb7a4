// SPDX-License-Identifier: MIT
#include "engine/Sequence.h"

#include <cstdio>
#include <exception>

#include "engine/BlockPool.h"
#include "engine/Time.h"

namespace engine {

// Runs coroutines that are stepped from outside: awaiting a wait records in the promise what to
// wait for, and a later Step resumes the body once that is over. An awaited nested sequence
// becomes the promise's child, and Advance works down the chain to step the innermost first. Begin
// must come before Step, since it sets the clock the waits read.
void* Sequence::promise_type::operator new(std::size_t size) { return BlockPool::Take(size); }

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept { BlockPool::Give(frame, size); }

bool SequenceHandle::Running() const { return state_ && state_->Live(); }

void Sequence::promise_type::unhandled_exception() {
    // Sequences are game logic: an escaping exception is a programming error, as anywhere else.
    std::fputs("sequence: unhandled exception\n", stderr);
    std::terminate();
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(NextFrame) {
    wait = {Wait::Kind::Frame, 0, clock->frameCount, nullptr};
    return {};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitSeconds w) {
    wait = {Wait::Kind::GameSeconds, clock->time + w.seconds, clock->frameCount, nullptr};
    return {};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitRealSeconds w) {
    wait = {Wait::Kind::RealSeconds, clock->realtimeSinceStartup + w.seconds, clock->frameCount, nullptr};
    return {};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(const SequenceHandle& h) {
    wait = {Wait::Kind::Started, 0, clock->frameCount, h.State()};
    return {};
}

NestedAwaiter Sequence::promise_type::await_transform(Sequence&& nested) { return {std::move(nested), this}; }

bool NestedAwaiter::await_ready() {
    // Runs the nested body at once up to its first wait; if it ends without one, the parent goes
    // on without suspending.
    nested.Begin(*parent->clock);
    return nested.Done();
}

void NestedAwaiter::await_suspend(Sequence::Handle) noexcept {
    parent->wait = {};
    parent->child = nested.h_;
    // The parent's promise now holds the frame and Advance destroys it, so the awaiter gives up
    // its handle.
    nested.h_ = {};
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        Reset();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

void Sequence::Reset() {
    if (h_) h_.destroy();
    h_ = {};
}

void Sequence::Begin(const Time& clock) {
    if (!h_) return;
    h_.promise().clock = &clock;
    if (!h_.done()) h_.resume();
}

bool Sequence::Step() { return !h_ || Advance(h_); }

bool Sequence::WaitOver(const Wait& w, const Time& clock) {
    switch (w.kind) {
        case Wait::Kind::None: return true;
        case Wait::Kind::Frame: return clock.frameCount > w.issuedFrame;
        // Waiting 2 s from time 10 in frame 100 sets until to 12; even a wait of 0 s lasts until
        // frame 101.
        case Wait::Kind::GameSeconds: return clock.frameCount > w.issuedFrame && clock.time + kClockSlack >= w.until;
        case Wait::Kind::RealSeconds:
            return clock.frameCount > w.issuedFrame && clock.realtimeSinceStartup + kClockSlack >= w.until;
        case Wait::Kind::Started: return !w.started || !w.started->Live();
    }
    return true;
}

bool Sequence::Advance(Handle h) {
    if (h.done()) return true;
    auto& p = h.promise();
    if (p.child) {
        if (!Advance(p.child)) return false;
        // A finished child is freed and forgotten before the parent resumes in this same call,
        // because the body may at once await another.
        p.child.destroy();
        p.child = {};
    } else if (!WaitOver(p.wait, *p.clock)) {
        return false;
    }
    p.wait = {};
    h.resume();
    return h.done();
}

}  // namespace engine
