// SPDX-License-Identifier: MIT
#pragma once
// The Portuguese texts (as spoken in Brazil), every key set.
#include "game/localisation/LanguageMaster.h"

class LanguagePortuguese : public LanguageMaster {
public:
    LanguagePortuguese();
};
