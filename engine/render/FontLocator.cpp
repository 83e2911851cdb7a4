// SPDX-License-Identifier: MIT
#include "engine/render/FontLocator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "engine/render/SystemFonts.h"

namespace engine {
namespace {

// Paths relative to a font folder, best first. Both the Debian layout (folder per package) and
// a flat folder (an override directory, Arch's TTF/) are covered. The interface's own family is
// Play (its regular weight for text, its bold for titles and numbers); DejaVu stands in for it
// and draws the symbols Play lacks.
const std::vector<std::string> kDejaVu = {
    "dejavu/DejaVuSans.ttf",      "DejaVuSans.ttf",       "dejavu-sans-fonts/DejaVuSans.ttf",
    "noto/NotoSans-Regular.ttf",  "NotoSans-Regular.ttf", "liberation/LiberationSans-Regular.ttf",
    "LiberationSans-Regular.ttf",
};
const std::vector<std::string> kDejaVuBold = {
    "dejavu/DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf", "dejavu-sans-fonts/DejaVuSans-Bold.ttf",
    "noto/NotoSans-Bold.ttf",     "NotoSans-Bold.ttf",   "liberation/LiberationSans-Bold.ttf",
    "LiberationSans-Bold.ttf",
};
const std::vector<std::string> kPlay = {"play/Play-Regular.ttf", "Play-Regular.ttf"};
const std::vector<std::string> kPlayBold = {"play/Play-Bold.ttf", "Play-Bold.ttf"};
const std::vector<std::string> kCjk = {
    "wqy/wqy-microhei.ttc",
    "wqy-microhei.ttc",
    "wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "wqy/wqy-zenhei.ttc",
    "wqy-zenhei.ttc",
    "droid/DroidSansFallbackFull.ttf",
    "DroidSansFallbackFull.ttf",
    "noto-cjk/NotoSansCJK-Regular.ttc",
    "NotoSansCJK-Regular.ttc",
};

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::string Lower(const std::string& family) {
    std::string f = family;
    std::transform(f.begin(), f.end(), f.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return f;
}

bool IsCjk(const std::string& f) { return f == "cjk" || f == "cjk-bold"; }

std::vector<std::string> Joined(std::initializer_list<const std::vector<std::string>*> lists) {
    std::vector<std::string> all;
    for (const auto* list : lists) all.insert(all.end(), list->begin(), list->end());
    return all;
}

std::vector<std::string> CandidatesFor(const std::string& family) {
    const std::string f = Lower(family);
    if (IsCjk(f)) return kCjk;  // a Latin font would only draw boxes for these texts
    if (f == "symbols") return kDejaVu;
    // Another face of the family, then another family, then regular text: any text beats none.
    if (f == "sans-bold") return Joined({&kPlayBold, &kDejaVuBold, &kPlay, &kDejaVu});
    return Joined({&kPlay, &kDejaVu});
}

}  // namespace

FaceRequest RequestFor(const std::string& family) {
    const std::string f = Lower(family);
    if (IsCjk(f)) return {"WenQuanYi Micro Hei", false, "zh-cn", "fonts-wqy-microhei"};
    if (f == "symbols") return {"DejaVu Sans", false, "en", "fonts-dejavu-core"};
    return {"Play", f == "sans-bold", "en", "fonts-play"};
}

bool FontLocator::Emboldened(const std::string& family) { return Lower(family) == "cjk-bold"; }

std::string FontLocator::FindIn(const std::string& family, const std::vector<std::string>& folders) {
    for (const auto& file : CandidatesFor(family))
        for (const auto& folder : folders) {
            std::filesystem::path p = std::filesystem::path(folder) / file;
            if (IsFile(p)) return p.string();
        }
    return {};
}

std::string FontLocator::Find(const std::string& family) {
    if (const char* dir = std::getenv("VOLTRIX_FONT_DIR"); dir && *dir)
        if (auto found = FindIn(family, {dir}); !found.empty()) return found;
    return SystemFace(family);
}

std::string FontLocator::FindOrLatin(const std::string& family, std::ostream* log) {
    std::string found = Find(family);
    if (!found.empty() || std::string_view(RequestFor(family).lang) == RequestFor("sans").lang) return found;
    found = Find("sans");
    if (log && !found.empty())
        *log << "fonts: no face for '" << family << "' texts (needs " << Describe(family) << "); they are drawn in "
             << Describe("sans") << " instead\n";
    return found;
}

std::string FontLocator::Describe(const std::string& family) {
    const FaceRequest request = RequestFor(family);
    return std::string(request.family) + " (Debian package " + request.package + ")";
}

}  // namespace engine
