// SPDX-License-Identifier: MIT
#pragma once
// The control scheme the player chose: a plain preferences string under the key InputType,
// outside the typed persistence, holding the name of an InputType value.
#include <string>

#include "game/player/InputType.h"

std::string StoredInputType();  // empty when nothing is stored
bool HasStoredInputType();
void StoreInputType(InputType type);
