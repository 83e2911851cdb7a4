// SPDX-License-Identifier: MIT
#pragma once
// The Chinese texts, in simplified characters, every key set. They need a font that holds them.
#include "game/localisation/LanguageMaster.h"

class LanguageChinese : public LanguageMaster {
public:
    LanguageChinese();
};
