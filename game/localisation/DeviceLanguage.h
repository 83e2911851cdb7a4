// SPDX-License-Identifier: MIT
#pragma once
// The device language the game reads: the first language of the desktop's chain that the game
// has texts and images for, so that LANGUAGE=fr:pt is Portuguese; the desktop's first language
// when the game has none of them (a French desktop is French, shown in English).
#include <vector>

#include "engine/platform/SystemLanguage.h"

// The languages with a text table and a folder of worded images.
const std::vector<engine::SystemLanguage>& LanguagesTheGameHas();

engine::SystemLanguage DeviceLanguage();
