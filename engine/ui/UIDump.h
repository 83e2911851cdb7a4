// SPDX-License-Identifier: MIT
#pragma once
// The interface as scripts see it: every element of the active objects as a JSON tree in
// drawing order, each with its scene-object name, kind, rectangle in logical screen pixels
// (origin top-left), whether it is visible, interactable (a control that would react) and
// blocking (takes touches), its text (texts) and state (toggles), and its children.
#include <nlohmann/json.hpp>

namespace engine {

class UIDump {
public:
    static nlohmann::ordered_json Tree();
};

}  // namespace engine
