// SPDX-License-Identifier: MIT
#pragma once
// Sequences: routines written as C++20 coroutines, started on a component and stepped once per
// frame. Inside one, `co_await` a wait:
//   co_await NextFrame{};            resume on the next frame
//   co_await WaitSeconds{t};         resume once t seconds of game (scaled) time have passed
//   co_await WaitRealSeconds{t};     the same in real time, which runs while the game is frozen
//   co_await SomeSequence(...);      run a nested sequence at once, resume when it ends
//   co_await handle;                 resume when an already started sequence has ended
// A sequence ends when its body returns, or when its component's sequences are stopped.
//
// A sequence outlives the call that made it, so it takes its parameters by value. A const
// reference parameter would bind to a temporary that dies at the first wait, and so does the
// closure of a capturing lambda: both are refused when compiled (a captureless lambda, a plain
// reference to an object that outlives the sequence, and a member sequence of its component
// are fine).
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

struct Time;

// Game and real clocks are sums of frame deltas: a wait of exactly n frames must not slip to
// n + 1 through rounding, so a clock this close to its end counts as there.
inline constexpr double kClockSlack = 1e-6;

struct NextFrame {};
struct WaitSeconds {
    double seconds;
};
struct WaitRealSeconds {
    double seconds;
};

struct SequenceState;
struct NestedAwaiter;

// Refers to a started sequence. Empty when the start was refused (inactive object).
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceState> s) : state_(std::move(s)) {}
    bool Running() const;
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<SequenceState>& State() const { return state_; }

private:
    std::shared_ptr<SequenceState> state_;
};

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum class Kind { None, Frame, GameSeconds, RealSeconds, Started } kind = Kind::None;
        double until = 0;
        std::uint64_t issuedFrame = 0;
        std::shared_ptr<SequenceState> started;
    };

    // What a sequence may take: anything but a const reference to something with state.
    template <class Param>
    static constexpr bool kSafeParameter =
        !(std::is_lvalue_reference_v<Param> && std::is_const_v<std::remove_reference_t<Param>> &&
          !std::is_empty_v<std::remove_cvref_t<Param>>);

    struct promise_type {
        // Sees the sequence's parameters (and, for a member, its object first).
        template <class... Params>
        explicit promise_type(Params&&...) noexcept {
            static_assert((kSafeParameter<Params> && ...),
                          "a sequence takes its parameters by value: a const reference (or a "
                          "capturing lambda's closure) may die at the first wait");
        }

        // Frames come from the block pool: a game starts and ends nested sequences by the
        // thousand, and a steady frame makes no heap allocation.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Wait wait;
        Handle child;                 // a nested sequence being awaited, owned here
        const Time* clock = nullptr;  // its component's context's; a nested one has its parent's

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }

        struct WaitAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitSeconds w);
        WaitAwaiter await_transform(WaitRealSeconds w);
        WaitAwaiter await_transform(const SequenceHandle& h);

        NestedAwaiter await_transform(Sequence&& nested);
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    // First run, up to the first wait, on `clock`, which its waits read from then on.
    void Begin(const Time& clock);
    // One frame's step: resumes if the current wait is over. True once the body has returned.
    bool Step();
    void Reset();

private:
    friend struct NestedAwaiter;
    explicit Sequence(Handle h) : h_(h) {}
    static bool Advance(Handle h);
    static bool WaitOver(const Wait& w, const Time& clock);
    Handle h_;
};

// Awaiting a sequence runs it at once; the awaiting one resumes in the step it ends.
struct NestedAwaiter {
    Sequence nested;
    Sequence::promise_type* parent;
    bool await_ready();
    void await_suspend(Sequence::Handle) noexcept;
    void await_resume() const noexcept {}
};

// A started sequence as its component keeps it.
struct SequenceState {
    Sequence body;
    bool running = false;  // on the call stack right now: it must not be destroyed yet
    bool finished = false;
    bool stopped = false;
    bool Live() const { return !finished && !stopped; }
};

}  // namespace engine
