// SPDX-License-Identifier: MIT
#pragma once
// Finds the font files the window draws text with. Each family is asked of fontconfig by name
// and by the language it must cover, so a face that would draw boxes is never taken; a folder
// named by $VOLTRIX_FONT_DIR is searched first, by the files the usual font packages install.
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class FontLocator {
public:
    // Families: "sans", the interface's text weight (Play, else DejaVu Sans); "sans-bold", its
    // display weight for titles and numbers (Play Bold, else DejaVu Sans Bold, else a regular
    // face); "symbols", the signs the interface draws as text (DejaVu Sans); "cjk" (WenQuanYi
    // Micro Hei, else another face covering simplified Chinese) and "cjk-bold", the same face
    // drawn emboldened. An empty or unknown family is "sans". Returns a file, or an empty string
    // when there is none.
    static std::string Find(const std::string& family);

    // A family whose face has no weight of its own as heavy as the family's: its glyphs are
    // drawn emboldened (TTF_STYLE_BOLD), by the measurer and the painter alike.
    static bool Emboldened(const std::string& family);

    // The family's face, else the Latin face, so a missing CJK face draws letters it has rather
    // than nothing, with one line on `log` saying which font is missing. Empty only when there
    // is no Latin face either.
    static std::string FindOrLatin(const std::string& family, std::ostream* log = nullptr);

    // The override folder's search over the given folders only: the family's best file found in
    // any folder wins, earlier folders break ties.
    static std::string FindIn(const std::string& family, const std::vector<std::string>& folders);

    // What a player installs when Find comes back empty, for the message that says so.
    static std::string Describe(const std::string& family);
};

}  // namespace engine
