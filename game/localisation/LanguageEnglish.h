// SPDX-License-Identifier: MIT
#pragma once
// The English texts: the game's own vocabulary, every key set.
#include "game/localisation/LanguageMaster.h"

class LanguageEnglish : public LanguageMaster {
public:
    LanguageEnglish();
};
