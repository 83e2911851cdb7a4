// SPDX-License-Identifier: MIT
#pragma once
// The language the desktop is set to, as one name per language: read from the POSIX variables
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), then SDL's preferred locales, and mapped by a table of
// language codes. Chinese is told apart by script or region where the locale says.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// The language's name as written above ("ChineseTraditional").
std::string_view SystemLanguageName(SystemLanguage language);
// The language of that exact name; nullopt for any other text.
std::optional<SystemLanguage> SystemLanguageNamed(std::string_view name);
// Every name, in the order above, for messages that list them.
std::vector<std::string_view> SystemLanguageNames();

// One locale as the desktop writes it: "pt_BR.UTF-8", "zh-Hant-TW", "sr_RS@latin", "de".
// "C" and "POSIX" are English; an empty, malformed or unlisted locale is Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale);

// The first of `locales` that names a known language; each entry may be a colon-separated
// list, as LANGUAGE is. Unknown when none does.
SystemLanguage FirstKnownLanguage(const std::vector<std::string>& locales);
// The first of `locales` that names one of `offered`: the locales are a chain of fallbacks, as
// LANGUAGE=fr:pt means "French, else Portuguese". When none is offered, the first known one.
SystemLanguage FirstOfferedLanguage(const std::vector<std::string>& locales,
                                    const std::vector<SystemLanguage>& offered);

// The desktop's locales in the order they count: LANGUAGE, LC_ALL, LC_MESSAGES, LANG, then
// SDL's preferred locales. As gettext does, LANGUAGE is ignored when the locale is C or POSIX.
std::vector<std::string> DesktopLocales();
// The desktop's language now: the first known language of its locales.
SystemLanguage DesktopLanguage();
// The desktop's language among those a program offers (see FirstOfferedLanguage).
SystemLanguage DesktopLanguage(const std::vector<SystemLanguage>& offered);

}  // namespace engine
