// SPDX-License-Identifier: MIT
#include "game/localisation/DeviceLanguage.h"

// Holds the fixed list of languages the game has content for and passes it to the engine, which
// picks the device language from the desktop's settings with it.
const std::vector<engine::SystemLanguage>& LanguagesTheGameHas() {
    using L = engine::SystemLanguage;
    // Built once, on the first call, so the returned reference stays valid for later callers. The
    // three Chinese values are separate entries because the engine tells them apart.
    static const std::vector<L> languages = {L::English, L::Portuguese, L::Chinese, L::ChineseSimplified,
                                             L::ChineseTraditional};
    return languages;
}

engine::SystemLanguage DeviceLanguage() { return engine::DesktopLanguage(LanguagesTheGameHas()); }
