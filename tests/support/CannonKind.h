// SPDX-License-Identifier: MIT
#pragma once
// The short name of a cannon's firing pattern, so tests can compare waves as lists of kinds.
#include "engine/GameObject.h"
#include "game/cannons/ChasingPattern.h"
#include "game/cannons/DynamicDoublePattern.h"
#include "game/cannons/DynamicPattern.h"
#include "game/cannons/StaticDoublePattern.h"
#include "game/cannons/StaticPattern.h"

// "S", "SD", "D", "DD" or "C"; "?" for anything else (the top laser too, which no wave holds).
inline const char* KindOf(const engine::GameObject& obj) {
    if (obj.GetComponent<StaticPattern>()) return "S";
    if (obj.GetComponent<StaticDoublePattern>()) return "SD";
    if (obj.GetComponent<DynamicPattern>()) return "D";
    if (obj.GetComponent<DynamicDoublePattern>()) return "DD";
    if (obj.GetComponent<ChasingPattern>()) return "C";
    return "?";
}
