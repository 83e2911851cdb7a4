// SPDX-License-Identifier: MIT
#include "engine/input/InputScript.h"

#include <nlohmann/json.hpp>

#include "engine/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <set>

namespace engine {

namespace {

using Json = nlohmann::json;

// Read both ways, by KeyName for recording and by KeyNamed for parsing, so both agree on the
// names. The error text in ReadEvent lists the same names by hand and has to follow a change here.
constexpr struct {
    Key key;
    const char* name;
} kKeyNames[] = {{Key::Back, "back"},   {Key::Primary, "thrust"}, {Key::Enter, "enter"}, {Key::Left, "left"},
                 {Key::Right, "right"}, {Key::Up, "up"},          {Key::Down, "down"}};

// Why the line cannot be an event, or empty when it is one (stored in `e`).
std::string ReadEvent(const Json& j, ScriptedEvent& e) {
    // On a refusal `e` may be partly filled; Parse drops it then.
    if (!j.is_object()) return "expects a JSON object";
    for (const auto& [name, value] : j.items()) {
        // An unknown member is refused so that a misspelt one does not pass unnoticed.
        static const std::set<std::string> known{"frame", "touch", "x", "y", "key", "down", "wheel"};
        if (!known.count(name)) return "unknown member \"" + name + "\"";
    }
    // The parser marks whole numbers without a sign as unsigned, so -1 and 2.0 are both refused.
    if (!j.contains("frame") || !j["frame"].is_number_unsigned()) return "\"frame\" must be a whole number from 0 up";
    e.frame = j["frame"].get<std::uint64_t>();
    // Each test adds 0 or 1: a line with both a touch and a key sums to 2, one with neither to 0.
    if (j.contains("touch") + j.contains("key") + j.contains("wheel") != 1)
        return "expects one of \"touch\", \"key\" or \"wheel\"";
    // Stores the position as written, measured from the top left; Feed turns it over. The result
    // is empty on success, so callers return it as their own.
    auto position = [&](const char* what) -> std::string {
        for (const char* axis : {"x", "y"})
            if (!j.contains(axis) || !j[axis].is_number() || !std::isfinite(j[axis].get<double>()))
                return std::string("a ") + what + " needs a number \"" + axis + "\"";
        e.at = {j["x"].get<float>(), j["y"].get<float>()};
        return {};
    };
    if (j.contains("wheel")) {
        // The inner x and y are notches, the outer ones the pointer:
        // {"frame":3,"wheel":{"x":0,"y":-1},"x":540,"y":960}. Each member is tested before it is
        // read, because indexing a const object by a missing name is not allowed.
        const Json& w = j["wheel"];
        for (const char* axis : {"x", "y"})
            if (!w.is_object() || !w.contains(axis) || !w[axis].is_number() || !std::isfinite(w[axis].get<double>()))
                return std::string("\"wheel\" needs a number \"") + axis + "\"";
        if (j.contains("down")) return "a wheel has no \"down\"";
        e.kind = ScriptedEvent::Kind::Wheel;
        e.notches = {w["x"].get<float>(), w["y"].get<float>()};
        return position("wheel");
    }
    if (j.contains("touch")) {
        const Json& t = j["touch"];
        if (t == "down")
            e.kind = ScriptedEvent::Kind::TouchDown;
        else if (t == "move")
            e.kind = ScriptedEvent::Kind::TouchMove;
        else if (t == "up")
            e.kind = ScriptedEvent::Kind::TouchUp;
        else if (t == "cancel")
            e.kind = ScriptedEvent::Kind::TouchCancel;
        else
            return "\"touch\" must be \"down\", \"move\", \"up\" or \"cancel\"";
        if (j.contains("down")) return "a touch has no \"down\"";
        // A cancel needs a position as well, although Feed does not pass it on.
        return position("touch");
    }
    // A key that is not a string becomes nullopt and gets the same message as an unknown name.
    auto key = j["key"].is_string() ? InputScript::KeyNamed(j["key"].get<std::string>()) : std::nullopt;
    if (!key) return "\"key\" must be one of back, thrust, enter, left, right, up, down";
    if (!j.contains("down") || !j["down"].is_boolean()) return "a key needs \"down\": true or false";
    if (j.contains("x") || j.contains("y")) return "a key has no position";
    e.kind = ScriptedEvent::Kind::Key;
    e.key = *key;
    e.down = j["down"].get<bool>();
    return {};
}

// Takes script coordinates, edges included: on a 1080 by 1920 screen (1080, 1920) is inside and
// (1081, 0) is not.
bool OnScreen(Vec2 p) {
    const Vec2 s = Input::ScreenSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
}

// The next line of `in` into `text` without its end: false at the end of the input. A line that
// runs past kMaxLineBytes stops there with `tooLong` set.
bool ReadLine(std::istream& in, std::string& text, bool& tooLong) {
    text.clear();
    tooLong = false;
    char c = 0;
    while (in.get(c)) {
        if (c == '\n') return true;
        // Tested before the character is added, so a line of exactly kMaxLineBytes passes. The
        // rest of a longer line stays unread, and the caller has to stop there, as Parse does.
        if (text.size() == InputScript::kMaxLineBytes) {
            tooLong = true;
            return true;
        }
        text.push_back(c);
    }
    // A last line without a newline still counts, while input ending in a newline yields no extra
    // empty line.
    return !text.empty();
}

// Scripts measure y from the top, Input from the bottom: with a height of 1920, y 100 becomes
// 1820.
Vec2 ToTouch(Vec2 topLeft) { return {topLeft.x, Input::ScreenSize().y - topLeft.y}; }

}  // namespace

const char* InputScript::KeyName(Key key) {
    for (const auto& k : kKeyNames)
        if (k.key == key) return k.name;
    return "back";
}

std::optional<Key> InputScript::KeyNamed(const std::string& name) {
    for (const auto& k : kKeyNames)
        if (name == k.name) return k.key;
    return std::nullopt;
}

// All or nothing: the first bad line ends the parse with its number in `error`, and no partial
// script is returned.
std::optional<InputScript> InputScript::Parse(std::istream& in, std::string& error) {
    InputScript script;
    std::string text;
    bool tooLong = false;
    std::size_t total = 0;
    for (int line = 1; ReadLine(in, text, tooLong); ++line) {
        // The extra 1 stands for the newline, so blank lines count towards the limit too.
        total += text.size() + 1;
        if (tooLong || total > kMaxScriptBytes) {
            error = "line " + std::to_string(line) + ": " +
                    (tooLong ? "longer than " + std::to_string(kMaxLineBytes) + " bytes"
                             : "the script runs past " + std::to_string(kMaxScriptBytes) + " bytes");
            return std::nullopt;
        }
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions turned off, bad JSON comes back as a discarded value.
        const Json j = Json::parse(text, nullptr, false);
        ScriptedEvent e;
        e.line = line;
        std::string why = j.is_discarded() ? "not JSON" : ReadEvent(j, e);
        // Equal frames are fine and keep their order in the file. A frame that goes back is
        // refused because Feed stops at the first event still to come.
        if (why.empty() && !script.events_.empty() && e.frame < script.events_.back().frame)
            why = "frame " + std::to_string(e.frame) + " comes after frame " +
                  std::to_string(script.events_.back().frame) + ": events must be in frame order";
        if (!why.empty()) {
            error = "line " + std::to_string(line) + ": " + why;
            return std::nullopt;
        }
        script.events_.push_back(e);
    }
    // A read error also ends the loop, and without this test the lines read so far would pass for
    // the whole script.
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // Some systems open a folder as a stream and fail on the first read. With `ec` the check does
    // not throw, and a path it cannot examine is left to the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    return Parse(in, error);
}

// Feeds each event once, next_ marking the first one not yet fed. Events of skipped frames are
// caught up: with events at 2, 3 and 5, a first call for frame 4 feeds 2 and 3. Input shows them
// from its next BeginFrame.
void InputScript::Feed(std::uint64_t frame, std::ostream& log) {
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const ScriptedEvent& e = events_[next_];
        if (e.kind == ScriptedEvent::Kind::Key) {
            Input::SetKey(e.key, e.down);
            continue;
        }
        if (e.kind == ScriptedEvent::Kind::Wheel) {
            Input::Wheel(e.notches, ToTouch(e.at));
            continue;
        }
        // An up or cancel is fed even from outside the screen, or the touch would stay held; a
        // down or move there is dropped.
        const bool ends = e.kind == ScriptedEvent::Kind::TouchUp || e.kind == ScriptedEvent::Kind::TouchCancel;
        if (!OnScreen(e.at)) {
            log << "replay: line " << e.line << ": the touch at (" << e.at.x << ", " << e.at.y
                << ") is outside the screen; " << (ends ? "it ends at the edge" : "ignored") << "\n";
            if (!ends) continue;
        }
        const Vec2 s = Input::ScreenSize();
        // Clamped in script coordinates, then turned over: on a 1080 by 1920 screen an up at
        // (1200, -5) becomes (1080, 0) and reaches Input as (1080, 1920).
        const Vec2 at = ToTouch({std::clamp(e.at.x, 0.0f, s.x), std::clamp(e.at.y, 0.0f, s.y)});
        switch (e.kind) {
            case ScriptedEvent::Kind::TouchDown: Input::PointerDown(kFingerId, at); break;
            case ScriptedEvent::Kind::TouchMove: Input::PointerMove(kFingerId, at); break;
            case ScriptedEvent::Kind::TouchUp: Input::PointerUp(kFingerId, at); break;
            case ScriptedEvent::Kind::TouchCancel: Input::PointerCancel(kFingerId); break;
            case ScriptedEvent::Kind::Key:
            case ScriptedEvent::Kind::Wheel: break;
        }
    }
}

// Input holds one observer, so this replaces the one set before. The stream must outlive the
// recorder, whose destructor flushes it.
InputRecorder::InputRecorder(std::ostream& out) : out_(out) { Input::SetObserver(this); }

InputRecorder::~InputRecorder() {
    Input::SetObserver(nullptr);
    out_.flush();
}

// Flushed line by line: a run that is killed keeps its recording up to the last event.
void InputRecorder::Write(const nlohmann::ordered_json& event) {
    out_ << jsonfile::Line(event) << '\n';
    out_.flush();
}

void InputRecorder::OnPointer(Pointer kind, int id, Vec2 pos) {
    // Input::SetKey reports the primary key and its touch separately; replaying the key makes the
    // touch again, so writing both would double it.
    if (id == Input::kPrimaryTouchId) return;  // written as the key
    // A script has a single finger, so the first one down is followed until it ends. If 7 lands,
    // then 8, and 7 lifts, the rest of 8's touch is left out as well.
    if (kind == Pointer::Down && !finger_) finger_ = id;
    if (finger_ != id) return;
    // Input sends a cancel without a real position, so the last one written, already measured from
    // the top, is used again.
    const Vec2 at = kind == Pointer::Cancel ? last_ : Vec2{pos.x, Input::ScreenSize().y - pos.y};
    last_ = at;
    // Indexed by the enum's value, so the names must keep the order of InputObserver::Pointer.
    static const char* const kNames[] = {"down", "move", "up", "cancel"};
    Write({{"frame", frame_}, {"touch", kNames[static_cast<int>(kind)]}, {"x", at.x}, {"y", at.y}});
    if (kind == Pointer::Up || kind == Pointer::Cancel) finger_.reset();
}

void InputRecorder::OnKey(Key key, bool down) {
    Write({{"frame", frame_}, {"key", InputScript::KeyName(key)}, {"down", down}});
}

void InputRecorder::OnWheel(Vec2 notches, Vec2 pos) {
    // The same nested shape that ReadEvent expects, with y measured from the top again.
    Write({{"frame", frame_},
           {"wheel", {{"x", notches.x}, {"y", notches.y}}},
           {"x", pos.x},
           {"y", Input::ScreenSize().y - pos.y}});
}

}  // namespace engine
