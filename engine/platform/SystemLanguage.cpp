// SPDX-License-Identifier: MIT
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

using L = SystemLanguage;

// Indexed by the enum's value, so the order here must be the enum's: Afrikaans is 0 and Unknown
// comes last, where SystemLanguageName() falls back to it. A language added to one has to be added
// at the same place in the other.
constexpr std::array<std::string_view, static_cast<size_t>(L::Unknown) + 1> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

struct CodeRow {
    std::string_view code;  // ISO 639-1, or 639-2 where a desktop may write that
    SystemLanguage language;
};

// Codes are in lower case because LanguageOfLocale() lowers the locale's before comparing. Several
// may lead to one language: "iw" is an older code for "he", and "nb" and "nn" both count as
// Norwegian.
constexpr CodeRow kCodes[] = {
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},        {"be", L::Belarusian},
    {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"zh", L::Chinese},       {"cs", L::Czech},
    {"da", L::Danish},        {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},
    {"fo", L::Faroese},       {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},
    {"el", L::Greek},         {"he", L::Hebrew},        {"iw", L::Hebrew},        {"hu", L::Hungarian},
    {"is", L::Icelandic},     {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},
    {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},       {"lt", L::Lithuanian},
    {"no", L::Norwegian},     {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"pl", L::Polish},
    {"pt", L::Portuguese},    {"ro", L::Romanian},      {"ru", L::Russian},       {"sh", L::SerboCroatian},
    {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sk", L::Slovak},
    {"sl", L::Slovenian},     {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},
    {"tr", L::Turkish},       {"uk", L::Ukrainian},     {"vi", L::Vietnamese},    {"zho", L::Chinese},
    {"chi", L::Chinese},      {"por", L::Portuguese},   {"pol", L::Polish},       {"eng", L::English},
};

// Chinese written in traditional characters: said by the script, else by the region.
constexpr std::string_view kTraditionalRegions[] = {"tw", "hk", "mo"};
constexpr std::string_view kSimplifiedRegions[] = {"cn", "sg", "my"};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char outside ASCII can have.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsLetters(std::string_view s) {
    // The empty text is refused explicitly, as all_of would accept it.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

// The locale's parts after the language: script ("hant") and region ("tw"), in lower case.
std::vector<std::string> Subtags(std::string_view rest) {
    // "Hant-TW" gives "hant" and "tw". Two separators in a row give an empty part, which matches
    // no script or region.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < rest.size()) {
        size_t end = rest.find_first_of("_-", start);
        if (end == std::string_view::npos) end = rest.size();
        parts.push_back(Lower(rest.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

template <size_t N>
bool Contains(const std::string_view (&list)[N], const std::string& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The first subtag that decides wins, so a script written before the region overrules it:
// "zh-Hant-CN" is traditional although "cn" is a simplified region. With no telling subtag the
// answer stays plain Chinese.
SystemLanguage ChineseOf(const std::vector<std::string>& subtags) {
    for (const auto& tag : subtags) {
        if (tag == "hant" || Contains(kTraditionalRegions, tag)) return L::ChineseTraditional;
        if (tag == "hans" || Contains(kSimplifiedRegions, tag)) return L::ChineseSimplified;
    }
    return L::Chinese;
}

std::vector<std::string> PreferredLocalesOfSdl() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // SDL ends the array with an entry whose language is null, and a country may be null too. The
    // strings are copied because SDL_free releases them together with the array.
    for (SDL_Locale* l = locales; l->language; ++l)
        out.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
    SDL_free(locales);
    return out;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    auto i = static_cast<size_t>(language);
    // A value outside the enum, as from a cast, gives "Unknown" rather than a read past the array.
    return i < kNames.size() ? kNames[i] : kNames.back();
}

std::optional<SystemLanguage> SystemLanguageNamed(std::string_view name) {
    // The match is case-sensitive. "Unknown" is itself in the table, so it returns that value and
    // not nullopt.
    auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) return std::nullopt;
    return static_cast<SystemLanguage>(it - kNames.begin());
}

std::vector<std::string_view> SystemLanguageNames() { return {kNames.begin(), kNames.end()}; }

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // The encoding (".UTF-8") and the modifier ("@euro") say nothing of the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Tested after the cut, so "C.UTF-8" counts as well, and before the lookup, which has no row
    // for either name.
    if (locale == "C" || locale == "POSIX") return L::English;
    size_t split = locale.find_first_of("_-");
    std::string code = Lower(locale.substr(0, split));
    if (!IsLetters(code) || code.size() > 3) return L::Unknown;
    auto row = std::find_if(std::begin(kCodes), std::end(kCodes), [&](const CodeRow& r) { return r.code == code; });
    if (row == std::end(kCodes)) return L::Unknown;
    if (row->language != L::Chinese) return row->language;
    // "zh_TW.UTF-8" has been cut to "zh_TW" and split at 2, so "TW" goes on and gives
    // ChineseTraditional. A bare "zh" needs the npos test: npos + 1 wraps to 0 and would pass the
    // language code on as a subtag.
    return ChineseOf(Subtags(split == std::string_view::npos ? std::string_view{} : locale.substr(split + 1)));
}

namespace {

// Calls `visit` with each language named by `locales`, in order, until it returns true.
template <typename Visit>
void ForEachLanguage(const std::vector<std::string>& locales, Visit visit) {
    // Unknown entries are passed over without calling `visit`, so "fr:xx:pt" visits French, then
    // Portuguese. The return inside leaves both loops at once.
    for (const auto& entry : locales) {
        std::string_view list = entry;
        while (!list.empty()) {
            size_t end = std::min(list.find(':'), list.size());
            if (auto language = LanguageOfLocale(list.substr(0, end)); language != L::Unknown && visit(language))
                return;
            // The last entry has no colon after it, so end + 1 would exceed the length. For
            // "fr:pt" the first pass removes 3 characters, the second min(3, 2) = 2, which empties
            // the list.
            list.remove_prefix(std::min(end + 1, list.size()));
        }
    }
}

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next one in order gets its turn.
    return value && *value ? value : nullptr;
}

bool IsPosixLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale == "C" || locale == "POSIX";
}

}  // namespace

SystemLanguage FirstKnownLanguage(const std::vector<std::string>& locales) {
    SystemLanguage first = L::Unknown;
    // Unknown never reaches the visitor, so stopping at its first call is enough.
    ForEachLanguage(locales, [&](SystemLanguage language) {
        first = language;
        return true;
    });
    return first;
}

SystemLanguage FirstOfferedLanguage(const std::vector<std::string>& locales,
                                    const std::vector<SystemLanguage>& offered) {
    SystemLanguage chosen = L::Unknown;
    ForEachLanguage(locales, [&](SystemLanguage language) {
        // Returning false moves on to the next fallback in the chain.
        if (std::find(offered.begin(), offered.end(), language) == offered.end()) return false;
        chosen = language;
        return true;
    });
    // The result may therefore be a language outside `offered`: "de:fr" with only Portuguese
    // offered gives German. Callers must be ready for that, and for Unknown.
    return chosen != L::Unknown ? chosen : FirstKnownLanguage(locales);
}

std::vector<std::string> DesktopLocales() {
    // The variables first, in the order the desktop's own programs read them: SDL reads only
    // LANG and LANGUAGE here, LANG first, and would let LANG=en_US outvote LC_ALL=pt_BR.
    const char* locale = nullptr;
    // Finds the locale in force: the first of the three that is set and not empty. LANGUAGE is
    // left out, being a list of preferences that counts only beside a real locale.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if ((locale = Variable(variable))) break;
    // With LC_ALL=C and LANGUAGE=pt the result is just "C", which reads as English; SDL is not
    // asked either.
    if (locale && IsPosixLocale(locale)) return {locale};  // what LANGUAGE says is then ignored
    std::vector<std::string> locales;
    // LANGUAGE goes in whole, colons included, and ForEachLanguage() splits it later. Repeats
    // among the variables do no harm, since the first match ends the search.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = Variable(variable)) locales.emplace_back(value);
    for (auto& preferred : PreferredLocalesOfSdl()) locales.push_back(std::move(preferred));
    return locales;
}

// Nothing is cached: each call reads the environment and asks SDL again.
SystemLanguage DesktopLanguage() { return FirstKnownLanguage(DesktopLocales()); }

SystemLanguage DesktopLanguage(const std::vector<SystemLanguage>& offered) {
    return FirstOfferedLanguage(DesktopLocales(), offered);
}

}  // namespace engine
