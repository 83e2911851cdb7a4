#pragma once
// Finds the font files the window draws text with, without fontconfig: each family has a short
// list of files from the usual Linux font packages, looked for first in $VOLTRIX_FONT_DIR and
// then in the system font folders.
#include <string>
#include <vector>

namespace engine {

class FontLocator {
public:
    // Families: "sans" (DejaVu Sans), "sans-bold" (DejaVu Sans Bold, else the regular face),
    // "cjk" (WenQuanYi Micro Hei, else another CJK font). An empty or unknown family is "sans".
    // Returns the first existing file, or an empty string when there is none.
    static std::string Find(const std::string& family);

    // The same search over the given folders only: the family's best file found in any folder
    // wins, earlier folders break ties. Find searches $VOLTRIX_FONT_DIR alone first.
    static std::string FindIn(const std::string& family, const std::vector<std::string>& folders);

    static std::vector<std::string> SearchFolders();
};

}  // namespace engine
