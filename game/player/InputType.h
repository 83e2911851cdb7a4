// SPDX-License-Identifier: MIT
#pragma once
// How the player fires the shot. Kept in the preferences store as the value's name under the
// key InputType, so the names must stay exactly as written.
#include <cstdint>
#include <string_view>

enum class InputType : int32_t {
    Slide = 0,     // a horizontal swipe anywhere on the screen
    TapRight = 1,  // the shot button on the right
    TapLeft = 2,   // the shot button on the left
};

constexpr InputType kDefaultInputType = InputType::TapRight;

constexpr std::string_view InputTypeName(InputType type) {
    switch (type) {
        case InputType::Slide: return "Slide";
        case InputType::TapRight: return "TapRight";
        case InputType::TapLeft: return "TapLeft";
    }
    return "";
}

// A stored text that names no control (empty, from another version, damaged) reads as the
// default rather than failing.
constexpr InputType InputTypeFromName(std::string_view name) {
    for (InputType type : {InputType::Slide, InputType::TapRight, InputType::TapLeft})
        if (InputTypeName(type) == name) return type;
    return kDefaultInputType;
}
