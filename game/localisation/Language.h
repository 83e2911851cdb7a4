// SPDX-License-Identifier: MIT
#pragma once
// The game's text tables, by the language they are written in.
#include <cstdint>
#include <string_view>

enum class Language : std::int32_t {
    English = 0,
    Portuguese = 1,
    Polish = 2,
    Chinese = 3,
};

constexpr std::string_view LanguageName(Language language) {
    switch (language) {
        case Language::English: return "English";
        case Language::Portuguese: return "Portuguese";
        case Language::Polish: return "Polish";
        case Language::Chinese: return "Chinese";
    }
    return "English";
}
