// SPDX-License-Identifier: MIT
#pragma once
// What each language image looks like: its kind of picture, the text table key whose words
// are lettered on it and the pictogram beside them.
#include <optional>
#include <string>
#include <string_view>

#include "game/localisation/LanguageMaster.h"
#include "tools/language-images/Pictograms.h"

enum class ImageKind {
    Logo,         // a screen's title: large lettering, no backdrop
    Label,        // a caption in the text colour
    ItemTitle,    // a store item's name in the crystal yellow
    Bar,          // a store category bar
    Button,       // a button's word, over the face its control draws
    WideButton,   // a control scheme's bar
    Balloon,      // a help or alert balloon, its title along the top
    TallBalloon,  // the same, as tall as a store bubble's lines and close label need
    Tutorial,     // a help page's card with its caption
    RedGlow,      // the red warning over the shaft
    LoadingBar,   // the yellow loading strip
};

struct ImageDesign {
    std::string_view path;  // inside a language folder, without the ".png"
    ImageKind kind;
    std::optional<std::string> LanguageMaster::*words;  // nullptr: a picture without words
    Pictogram pictogram = Pictogram::None;
};

// nullptr for a path no image is designed for.
const ImageDesign* FindImageDesign(std::string_view path);
