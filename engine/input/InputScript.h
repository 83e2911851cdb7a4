// SPDX-License-Identifier: MIT
#pragma once
// Input written down: JSON lines, one event a line, in frame order, positions in logical screen
// pixels with the origin top-left:
//   {"frame":N,"touch":"down"|"move"|"up"|"cancel","x":X,"y":Y}
//   {"frame":N,"key":"back"|"thrust"|"enter"|"left"|"right"|"up"|"down","down":true|false}
//   {"frame":N,"wheel":{"x":DX,"y":DY},"x":X,"y":Y}   (notches, x right and y away; at the mouse)
// An event of frame N is fed just before frame N's input is taken (frames count from 1), so a
// session recorded in the window replays headless frame for frame. The touches are one finger;
// "cancel" is a touch the system took away (the window lost focus): it ends without a click.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct ScriptedEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Key, Wheel };
    std::uint64_t frame = 0;
    Kind kind = Kind::TouchDown;
    Vec2 at;       // touches and the wheel: top-left origin
    Vec2 notches;  // the wheel
    Key key = Key::Back;
    bool down = false;
    int line = 0;  // where it was written, for messages
};

class InputScript {
public:
    // An event is a few dozen bytes: a longer line is an error, and so is a script past the
    // total (a /dev/zero or a runaway file would otherwise be read into memory whole).
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kMaxScriptBytes = 64u << 20;

    // The events, or nothing and `error` saying which line is wrong and why.
    static std::optional<InputScript> Parse(std::istream& in, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);

    // Feeds the events of `frame` into Input. A landing or a move outside the screen is ignored
    // (said once per line in `log`); a lift or cancel outside it still ends the touch, at the
    // nearest edge, so no touch stays held.
    void Feed(std::uint64_t frame, std::ostream& log);
    bool Finished() const { return next_ >= events_.size(); }
    const std::vector<ScriptedEvent>& events() const { return events_; }

    static constexpr int kFingerId = 1;
    static const char* KeyName(Key key);
    static std::optional<Key> KeyNamed(const std::string& name);

private:
    std::vector<ScriptedEvent> events_;
    std::size_t next_ = 0;
};

// Writes what a real session fed to the input as such lines: the first finger down (and its
// story until it lifts; further fingers are not written), every key and every wheel turn.
class InputRecorder : public InputObserver {
public:
    // `out` must outlive the recorder. Installs itself as the input's observer until destroyed.
    explicit InputRecorder(std::ostream& out);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The frame (counted from 1) whose input comes in from now on.
    void SetFrame(std::uint64_t frame) { frame_ = frame; }
    void OnPointer(Pointer kind, int id, Vec2 pos) override;
    void OnKey(Key key, bool down) override;
    void OnWheel(Vec2 notches, Vec2 pos) override;

private:
    void Write(const nlohmann::ordered_json& event);
    std::ostream& out_;
    std::uint64_t frame_ = 1;
    std::optional<int> finger_;
    Vec2 last_;  // top-left, where a canceled touch is written to lift
};

}  // namespace engine
