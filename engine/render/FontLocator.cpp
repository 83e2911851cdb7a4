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
// a flat folder (an override directory, Arch's TTF/) are covered.
const std::vector<std::string> kSans = {
    "dejavu/DejaVuSans.ttf",      "DejaVuSans.ttf",       "dejavu-sans-fonts/DejaVuSans.ttf",
    "noto/NotoSans-Regular.ttf",  "NotoSans-Regular.ttf", "liberation/LiberationSans-Regular.ttf",
    "LiberationSans-Regular.ttf",
};
const std::vector<std::string> kSansBold = {
    "dejavu/DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf", "dejavu-sans-fonts/DejaVuSans-Bold.ttf",
    "noto/NotoSans-Bold.ttf",     "NotoSans-Bold.ttf",   "liberation/LiberationSans-Bold.ttf",
    "LiberationSans-Bold.ttf",
};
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

std::vector<std::string> CandidatesFor(const std::string& family) {
    std::string f = family;
    std::transform(f.begin(), f.end(), f.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (f == "cjk") return kCjk;  // a Latin font would only draw boxes for these texts
    std::vector<std::string> list;
    if (f == "sans-bold") list = kSansBold;
    list.insert(list.end(), kSans.begin(), kSans.end());  // regular text beats no text
    return list;
}

}  // namespace

FaceRequest RequestFor(const std::string& family) {
    std::string f = family;
    std::transform(f.begin(), f.end(), f.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (f == "cjk") return {"WenQuanYi Micro Hei", false, "zh-cn", "fonts-wqy-microhei"};
    return {"DejaVu Sans", f == "sans-bold", "en", "fonts-dejavu-core"};
}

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
