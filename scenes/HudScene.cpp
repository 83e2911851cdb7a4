// SPDX-License-Identifier: MIT
#include "scenes/HudScene.h"

#include "engine/render/Animator.h"
#include "game/ui/FlightPrompt.h"
#include "scenes/InterfaceArt.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"

namespace {

using Flow = GameFlowScreens;

// Rects are x, y, width, height. This one runs from 240 to 840 across, so its middle is at 540,
// and leaves the corners below 240 and above 840 to the shot buttons.
constexpr engine::Rect kEnergyBar{240, 1790, 600, 56};
// It shares the energy bar's x and width so the two line up. It ends at 1730 + 30 = 1760, 30 units
// above the energy bar's top at 1790.
constexpr engine::Rect kGravityBar{240, 1730, 600, 30};
// On a screen of another shape the HUD keeps to its edges: the score and pause control at the
// top, the bars at the bottom, each corner's control in its corner.
constexpr engine::Anchors kTop = engine::Anchors::At(0.5f, 0);
constexpr engine::Anchors kTopRight = engine::Anchors::At(1, 0);
constexpr engine::Anchors kBottom = engine::Anchors::At(0.5f, 1);

// The HUD lies over the game: nothing of it but its controls may take a touch from the pilot.
engine::Image& Decoration(const std::string& name, engine::GameObject& parent, engine::Rect rect, engine::Color c) {
    auto& image = ui::Box(name, parent, rect, c);
    image.raycastTarget = false;
    return image;
}

engine::Image& FillBar(const std::string& name, engine::GameObject& parent, engine::Rect rect, engine::Color c) {
    // The track is made before the fill, since later elements draw over earlier ones. Both need
    // the same anchors, or the fill would slide off its track on a screen of another shape.
    Decoration(name + "Track", parent, rect, style::kTrack).anchors = kBottom;
    auto& flow = Decoration(name, parent, rect, c);
    flow.anchors = kBottom;
    flow.fillMethod = engine::Image::FillMethod::Horizontal;
    // The bar starts empty. The caller keeps a pointer to this fill and shows a level by changing
    // fillAmount, while the track stays at full width.
    flow.fillAmount = 0;
    return flow;
}

engine::Button& ShotButton(const std::string& name, engine::GameObject& hud, engine::Rect rect,
                           engine::Anchors corner) {
    auto& button = ui::Button(name, hud, rect, {&Hud::ShootButtonTap}, WithAlpha(style::kCrystalBlue, 0.55f));
    button.anchors = corner;
    button.disabled.color = style::kButtonDisabled;
    // Two states are set here: the button can't be pressed, and its whole object is switched off
    // below. Code that brings it into play has to undo both.
    button.interactable = false;
    button.passesTouchesWhenNotInteractable = true;  // a thumb resting there still flies
    // The glyph is a child of the button, so its rect starts at 0, 0 and takes just the button's
    // size. It hides and shows together with the button.
    ui::Label(name + "Glyph", button.gameObject(), {0, 0, rect.w, rect.h}, art::kCrystalGlyph,
              {110, style::kText, style::kSymbolFont});
    button.gameObject().SetActive(false);
    return button;
}

void AddBars(GUIManager& gui, engine::GameObject& hud) {
    gui.hud.energyFlow = &FillBar("EnergyFlow", hud, kEnergyBar, style::kCrystalBlue);
    gui.hud.energyBarAnimator = &gui.hud.energyFlow->gameObject().AddComponent<engine::Animator>();
    // The sparks reach 20 units past the bar above and below: they start at 1790 - 20 = 1770 and
    // are 20 + 56 + 20 = 96 high. A change to the bar's height needs the 96 changed too.
    auto& glow =
        ui::Sparks("EnergyBarEffect", hud, {kEnergyBar.x, kEnergyBar.y - 20, kEnergyBar.w, 96}, style::kAccent);
    glow.anchors = kBottom;
    glow.playOnAwake = true;
    gui.hud.energyBarEffect = &glow;
    gui.hud.gravityInversedFlow = &FillBar("GravityInversedFlow", hud, kGravityBar, style::kLaserRed);
    gui.hud.gravityInversedImage = &ui::LanguageImage("hudImgInvertedGravityLabel", hud, {390, 1668, 300, 47},
                                                      "/HUDPanel/inverted-gravity-red-glow");
    gui.hud.gravityInversedImage->anchors = kBottom;
    // The label picture and the large text further up are switched off as elements, not as
    // objects. They are separate elements with separate pointers, so showing one leaves the other
    // hidden.
    gui.hud.gravityInversedImage->SetEnabled(false);
    gui.hud.gravityInversedText = &ui::TableText("hudTxtInvertedGravityLabel", hud, {90, 380, 900, 130},
                                                 {90, style::kLaserRed, style::kBoldFont});
    gui.hud.gravityInversedText->anchors = kTop;
    gui.hud.gravityInversedText->SetEnabled(false);
}

// Across the shaft's middle, above the pilot's place at the end of the launch.
void AddFlightPrompt(engine::GameObject& hud) {
    engine::Text& text =
        ui::TableText("hudTxtHoldToFly", hud, {90, 700, 900, 130}, {90, style::kText, style::kBoldFont});
    // Just the text is switched off. Its object stays active, because the FlightPrompt put on it
    // next holds the pointer through which the text can be shown.
    text.SetEnabled(false);
    text.gameObject().AddComponent<FlightPrompt>().prompt = &text;
}

}  // namespace

// Builds the panel first and hangs the rest under its object, so hiding the panel hides the whole
// HUD. The pointers stored in gui.hud are how other code reaches these elements, and the "0" texts
// stand until it writes real numbers.
void AddHud(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("HUDPanel", canvas, false);
    gui.hud.hudPanel = &panel;
    auto& hud = panel.gameObject();
    gui.hud.currentScore =
        &ui::Label("CurrentScore", hud, {240, 50, 600, 170}, "0", {140, style::kText, style::kBoldFont});
    gui.hud.currentScore->anchors = kTop;
    ui::Label("CurrentCrystalsIcon", hud, {800, 80, 90, 110}, art::kCrystalGlyph,
              {72, style::kCrystalYellow, style::kSymbolFont})
        .anchors = kTopRight;
    // The icon ends at 800 + 90 = 890, where the left-aligned count begins, so a longer number
    // grows away from the icon. Both take the same corner anchor to stay together.
    gui.hud.currentCurrencyCrystals =
        &ui::Label("CurrentCurrencyCrystals", hud, {890, 80, 160, 110}, "0",
                   {72, style::kCrystalYellow, style::kBoldFont, engine::TextAlign::Left});
    gui.hud.currentCurrencyCrystals->anchors = kTopRight;
    auto& pause =
        ui::Button("PauseButton", hud, {40, 60, 150, 150}, {&Flow::PauseAction}, WithAlpha(style::kButton, 0.6f));
    pause.anchors = engine::Anchors::At(0, 0);
    ui::Label("PauseGlyph", pause.gameObject(), {0, 0, 150, 150}, art::kPauseGlyph,
              {64, style::kText, style::kSymbolFont});
    AddBars(gui, hud);
    AddFlightPrompt(hud);
    // Both fields point to one and the same button, so a change made through either shows in the
    // other. The left button spans 40 to 220 and the right one 860 to 1040, each 20 units clear of
    // the energy bar.
    gui.hud.tapToShootLeftButton = gui.hud.shotButtonLeft =
        &ShotButton("TapToShootLeftButton", hud, {40, 1620, 180, 180}, engine::Anchors::At(0, 1));
    gui.hud.tapToShootRightButton = gui.hud.shotButtonRight =
        &ShotButton("TapToShootRightButton", hud, {860, 1620, 180, 180}, engine::Anchors::At(1, 1));
}
