// SPDX-License-Identifier: MIT
#pragma once
// The beginnings of a Polish table: the main menu's words only. The game never chooses it.
#include "game/localisation/LanguageMaster.h"

class LanguagePolish : public LanguageMaster {
public:
    LanguagePolish();
};
