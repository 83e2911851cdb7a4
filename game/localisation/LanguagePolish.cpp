// SPDX-License-Identifier: MIT
#include "game/localisation/LanguagePolish.h"

#include <algorithm>
#include <array>

namespace {

// Keys the translation has not reached at all; every other untranslated key holds an empty text.
constexpr std::array<std::string_view, 11> kNotReached = {
    "menuTxtEquippedBarTitle",
    "menuTxtEquippedBarDescription",
    "menuTxtEquippedBarClose",
    "menuTxtPrivacyPolicy",
    "storeTxtMenu",
    "controlTxtLogo",
    "controlTxtMenu",
    "creditTxtMenu",
    "helpTxtMenu",
    "helpTxtPlay",
    "scoreTxtGameOverLabel",
};

}  // namespace

LanguagePolish::LanguagePolish() {
    // This pass must come before the assignments below, or it would blank them. Keys in
    // kNotReached stay unset, so the elements showing them would keep their own text.
    for (const auto& key : Keys())
        if (std::find(kNotReached.begin(), kNotReached.end(), key.name) == kNotReached.end())
            this->*key.text = std::string();
    menuTxtCredits = "Twórcy";
    menuTxtHighscores = "Ranking";
    menuTxtPlay = "Graj";
    menuTxtStore = "Sklep";
    menuTxtFreeCrystal = "Darmowe";
    menuTxtMusicBar = "Muzyka";
    menuTxtSfxBar = "SFx";
}
