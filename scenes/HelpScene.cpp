// SPDX-License-Identifier: MIT
// The help screen: eight pages side by side in a paged scroll view, their indicator, the
// previous and next controls, the menu control, and the play and privacy-policy controls.
#include "scenes/HelpScene.h"

#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollSnapRect.h"
#include "scenes/InterfaceArt.h"
#include "scenes/UiBuilders.h"

namespace {

using Help = HelpScreen;
using Sounds = InterfaceSounds;

// The visible window of the pager, 360 to 1260 down the screen. Every page is built to exactly
// this size, so one page fills it.
constexpr engine::Rect kPagerRect{0, 360, style::kScreenWidth, 900};
// The distance from the left edge of one dot to the next: a dot is 34 wide, which leaves 36
// between two.
constexpr float kDotSpacing = 70;

using Panel = GUIManager::Panel;

// One row of the table that the pages are built from.
struct HelpPage {
    const char* panel;
    // A pointer to a member of HelpScreen: it names which field receives this page's panel, so one
    // loop can fill eight different fields.
    Panel* Help::*field;
    const char* titleKey;
    const char* descriptionKey;
    const char* image;
    const char* imagePath;
};

// The order here is the order in which pages are added to the scroll content. The indicator takes
// its number of dots from this table, so a new row brings its page and its dot together, but it
// also needs a field in HelpScreen.
const HelpPage kPages[] = {
    {"TapToFlyPanel", &Help::tapToFlyPanel, "helpTxtTapToFlyTitle", "helpTxtTapToFlyDescription", "helpImgTapToFly",
     "/HelpPanel/tutorial-01-tap-to-fly"},
    {"ReleaseToFallPanel", &Help::releaseToFallPanel, "helpTxtReleaseToFallTitle", "helpTxtReleaseToFallDescription",
     "helpImgReleaseToFall", "/HelpPanel/tutorial-02-releae-to-fall"},
    {"ScoreFlyPanel", &Help::scoreFlyPanel, "helpTxtScoreFlyTitle", "helpTxtScoreFlyDescription", "helpImgScoreFly",
     "/HelpPanel/tutorial-03-score-fly"},
    {"AvoidLasersPanel", &Help::avoidLasersPanel, "helpTxtAvoidLasersTitle", "helpTxtAvoidLasersDescription",
     "helpImgAvoidLasers", "/HelpPanel/tutorial-04-avoid-lasers"},
    {"BlueCrystalPanel", &Help::blueCrystalPanel, "helpTxtBlueCrystalTitle", "helpTxtBlueCrystalDescription",
     "helpImgBlueCrystal", "/HelpPanel/tutorial-05-blue-crystal"},
    {"ShootingActionPanel", &Help::shootingActionPanel, "helpTxtShootingActionTitle",
     "helpTxtShootingActionDescription", "helpImgShootingAction", "/HelpPanel/tutorial-06-shooting-action"},
    {"YellowCrystalPanel", &Help::yellowCrystalPanel, "helpTxtYellowCrystalTitle", "helpTxtYellowCrystalDescription",
     "helpImgYellowCrystal", "/HelpPanel/tutorial-07-yellow-crystal"},
    {"InvertedGravityPanel", &Help::invertedGravityPanel, "helpTxtInvertedGravityTitle",
     "helpTxtInvertedGravityDescription", "helpImgInvertedGravity", "/HelpPanel/tutorial-08-inverted-gravity"},
};

// Every page gets the same rectangle at 0, 0 of the content, so as built they lie on one another;
// setting them side by side is not done here.
void AddPage(GUIManager& gui, engine::GameObject& content, const HelpPage& page) {
    auto& group = ui::Panel(page.panel, content, {0, 0, kPagerRect.w, kPagerRect.h}, false);
    // Reads as (gui.help).*(page.field): for the first row it sets gui.help.tapToFlyPanel.
    // AddKeysButton is later given its page through that field.
    gui.help.*page.field = &group;
    auto& obj = group.gameObject();
    ui::TableText(page.titleKey, obj, {90, 40, 900, 120}, {style::kHeadingSize, style::kAccent, style::kBoldFont});
    const engine::Rect card{140, 200, 800, 600};
    // The description takes the same card as the image and starts disabled, since the image stands
    // in for it.
    ui::TableText(page.descriptionKey, obj, card, {96, style::kText, style::kBoldFont}).SetEnabled(false);
    ui::LanguageImage(page.image, obj, card, page.imagePath);
}

// The first page, on flying, leads to the keys that fly with a mouse, a keyboard or a gamepad.
void AddKeysButton(engine::GameObject& page) {
    // Relative to the page: the card ends at 200 + 600 = 800, and the button runs from 810 to 900,
    // the page's bottom edge. There is no room to move it lower.
    const engine::Rect rect{340, 810, 400, 90};
    auto& keys = ui::Button("HelpKeysButton", page, rect, {&Sounds::MenuSelectSfx, &KeysScreen::KeysFromHelpAction});
    ui::TableText("controlKeys", "controlTxtKeys", keys.gameObject(), {0, 0, rect.w, rect.h},
                  {style::kBodySize, style::kText, style::kBoldFont});
}

// Builds one dot for each page and returns their parent, which the pager takes as its set of
// icons. The dots are added in page order.
engine::GameObject& AddIndicator(engine::GameObject& screen) {
    // Eight pages give 8 * 70 = 560, so the row starts at (1080 - 560) / 2 = 260. It stays centred
    // when the number of pages changes.
    const float width = kDotSpacing * static_cast<float>(std::size(kPages));
    auto& icons = ui::Node("PageSelectionIcons", screen, {(style::kScreenWidth - width) / 2, 1290, width, 60});
    for (size_t i = 0; i < std::size(kPages); ++i) {
        // Each dot sits 13 into its own step of 70: the first at 13, the second at 83, the last at
        // 503. Vertically 13 + 34 + 13 fills the row's height of 60.
        auto& dot = ui::Box("PageSelectionIcon" + std::to_string(i), icons,
                            {static_cast<float>(i) * kDotSpacing + 13, 13, 34, 34}, {1, 1, 1, 1});
        // Every dot starts with the unselected picture, the same one the pager is given for pages
        // not shown.
        dot.sprite = art::kPageDot;
        dot.raycastTarget = false;
    }
    return icons;
}

// The play control of the first-run help goes above the menu control and the privacy-policy
// link below it: apart, since the last page shows the play control and the link together.
void AddFootControls(GUIManager& gui, engine::GameObject& screen) {
    // The three foot controls are 30 apart: play 1420 to 1590, menu 1620 to 1770, privacy link
    // 1800 to 1890.
    const engine::Rect playRect{280, 1420, 520, 170};
    auto& play = ui::Button("helpTxtPlay", screen, playRect, {&Sounds::MenuSelectSfx, &Help::HelpPlayAction});
    // The field holds the button's label, not the button itself; code that needs the button has to
    // reach it from the label.
    gui.help.helpPlayButton =
        &ui::LabelOn(play.gameObject(), playRect, ui::TableString("helpTxtPlay"), {84, style::kText, style::kBoldFont});
    gui.help.helpPlayButton->SetEnabled(false);  // the image below says it
    ui::LanguageImage("helpBtnPlay", play.gameObject(), {0, 0, playRect.w, playRect.h}, "/HelpPanel/btn_play");
    // Switches off the whole object, with its image and its touch area, while the call above
    // disabled only the label. Showing the control means activating the object; the label can stay
    // disabled.
    play.gameObject().SetActive(false);

    const engine::Rect privacyRect{290, 1800, 500, 90};
    // A transparent button, so only the small muted label is seen and the link stays less
    // prominent than the controls above.
    auto& privacy = ui::Button("menuTxtPrivacyPolicy", screen, privacyRect, {&Help::PrivacyPolicyAction}, {0, 0, 0, 0});
    gui.help.helpPrivacyPolicyButton =
        &ui::LabelOn(privacy.gameObject(), privacyRect, ui::TableString("menuTxtPrivacyPolicy"),
                     {style::kSmallSize, style::kMutedText, style::kFont});
}

}  // namespace

// Order matters in places: the pages must exist before the keys button is added to the first one,
// and the arrows before the pager is given their objects.
void AddHelp(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("HelpPanel", canvas, false, style::kBackdrop);
    gui.help.helpPanel = &panel;
    auto& screen = panel.gameObject();
    ui::TableText("helpTxtLogo", screen, {90, 100, 900, 220}).SetEnabled(false);
    ui::LanguageImage("helpImgLogo", screen, {90, 100, 900, 220}, "/HelpPanel/how_to_play_logo");

    // One object carries both the ScrollRect, which moves the content, and the ScrollSnapRect
    // added below, which deals in whole pages.
    auto& view = engine::GameObject::Create("HelpScrollView", screen);
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.rect = kPagerRect;
    scroll.horizontal = true;
    scroll.vertical = false;
    // The content starts only one page wide, although it holds all eight pages.
    auto& content = ui::Node("HelpPages", view, {0, 0, kPagerRect.w, kPagerRect.h});
    scroll.content = content.GetComponent<engine::UIElement>();
    for (const HelpPage& page : kPages) AddPage(gui, content, page);
    // Must follow the loop, which sets tapToFlyPanel; before it there is no page to add the button
    // to.
    AddKeysButton(gui.help.tapToFlyPanel->gameObject());

    auto& pager = view.AddComponent<ScrollSnapRect>();
    pager.unselectedPage = art::kPageDot;
    pager.selectedPage = art::kPageDotSelected;
    pager.pageSelectionIcons = &AddIndicator(screen);
    const ui::TextStyle arrow{110, style::kText, style::kBoldFont};
    // The arrows' only action is the sound. Turning the page depends on the pager, which gets both
    // objects below; without that they would click and do nothing.
    auto& prev = ui::Button("HelpPreviousButton", screen, {40, 1250, 150, 140}, {&Sounds::SlideChangeSfx});
    ui::Label("HelpPreviousGlyph", prev.gameObject(), {0, 0, 150, 140}, "\u2039", arrow);
    auto& next = ui::Button("HelpNextButton", screen, {890, 1250, 150, 140}, {&Sounds::SlideChangeSfx});
    ui::Label("HelpNextGlyph", next.gameObject(), {0, 0, 150, 140}, "\u203A", arrow);
    pager.prevButton = &prev.gameObject();
    pager.nextButton = &next.gameObject();

    AddFootControls(gui, screen);
    auto& menu = ui::Button("HelpMenuButton", screen, {290, 1620, 500, 150},
                            {&Sounds::MenuSelectSfx, &Help::MenuTutorialAction});
    ui::TableText("helpTxtMenu", menu.gameObject(), {0, 0, 500, 150},
                  {style::kButtonTextSize, style::kText, style::kBoldFont});
}
