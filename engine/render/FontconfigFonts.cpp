// SPDX-License-Identifier: MIT
// The desktop's fonts, found through fontconfig.
#include <filesystem>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "engine/render/SystemFonts.h"

namespace engine {
namespace {

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// The best face fontconfig has for the family, if it covers the language and is a file on disk;
// fontconfig always answers with some face, which may be one that cannot draw these texts.
std::string AskFontconfig(const char* family, bool bold, const char* lang) {
    static FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        FcLangSet* covered = nullptr;
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        bool coversLang = FcPatternGetLangSet(match, FC_LANG, 0, &covered) == FcResultMatch &&
                          FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang;
        bool weightFits = !bold || weight >= FC_WEIGHT_DEMIBOLD;
        if (coversLang && weightFits && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            IsFile(reinterpret_cast<const char*>(path)))
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

bool SystemFaceArriving(const std::string&) { return false; }  // fontconfig's faces are all installed

std::string SystemFace(const std::string& family) {
    const FaceRequest request = RequestFor(family);
    std::string found = AskFontconfig(request.family, request.bold, request.lang);
    if (found.empty() && request.bold) found = AskFontconfig(request.family, false, request.lang);
    return found;
}

}  // namespace engine
