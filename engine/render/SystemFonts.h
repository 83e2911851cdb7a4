// SPDX-License-Identifier: MIT
#pragma once
// FontLocator's view of the platform's fonts: fontconfig on the desktop (FontconfigFonts.cpp),
// the page's own font folder in the browser (platform/web/WebFonts.cpp).
#include <string>

namespace engine {

// The face a family is asked for by: its name, its weight, the language it must cover, and the
// Debian package that has it.
struct FaceRequest {
    const char* family;
    bool bold;
    const char* lang;
    const char* package;
};

FaceRequest RequestFor(const std::string& family);

// The platform's file for FontLocator's family ("sans", "sans-bold", "cjk"), or empty.
std::string SystemFace(const std::string& family);

// Whether the platform is still fetching the family's face (the browser's Chinese face comes
// after the page's first frame): until it is false, SystemFace may not find it yet.
bool SystemFaceArriving(const std::string& family);

}  // namespace engine
