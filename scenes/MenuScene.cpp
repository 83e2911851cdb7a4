// SPDX-License-Identifier: MIT
// The main menu and the small screens it opens: controls, credits and the bonus crystals.
#include "scenes/MenuScene.h"

#include "engine/ui/ToggleGroup.h"
#include "game/presentation/IdleHover.h"
#include "game/ui/FullScreenFollower.h"
#include "scenes/InterfaceArt.h"
#include "scenes/UiBuilders.h"

namespace {

using Flow = GameFlowScreens;
using Help = HelpScreen;
using Menus = MenuScreens;
using Settings = PlayerSettings;
using Sounds = InterfaceSounds;
using style::kScreenWidth;

constexpr engine::Rect kMenuButton{290, 1660, 500, 150};  // "menu" at the foot of a screen

const ui::TextStyle kButtonText{style::kButtonTextSize, style::kText, style::kBoldFont};
const ui::TextStyle kGlyph{96, style::kText, style::kSymbolFont};

// Moves a rect to its own origin, for a child that fills its parent. A button at {90, 1380, 200,
// 130} gives {0, 0, 200, 130}; passing the button's own rect would shift the child by the button's
// position a second time.
engine::Rect Inside(engine::Rect r) { return {0, 0, r.w, r.h}; }

// A label keeps this far from its button's sides, so a long word shrinks before it touches them.
constexpr float kLabelMargin = 24;
// For a button 430 wide the text gets 430 - 48 = 382, starting at 24. As in Inside, the result is
// relative to the button.
engine::Rect LabelArea(engine::Rect r) { return {kLabelMargin, 0, r.w - 2 * kLabelMargin, r.h}; }

// A menu button showing a table text.
engine::Button& TextButton(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                           std::initializer_list<ui::Action> actions, std::string_view key,
                           const ui::TextStyle& look = kButtonText) {
    // The button is named by the caller, but its text element is made from the key alone. A text
    // whose element name differs from its key can't be made this way; AddControls builds its keys
    // button by hand for that reason.
    auto& button = ui::Button(name, parent, rect, actions);
    ui::TableText(key, button.gameObject(), LabelArea(rect), look);
    return button;
}

// A menu button showing a symbol.
engine::Button& GlyphButton(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                            std::initializer_list<ui::Action> actions, const char* glyph) {
    auto& button = ui::Button(name, parent, rect, actions);
    ui::Label(name + "Glyph", button.gameObject(), Inside(rect), glyph, kGlyph);
    return button;
}

engine::Image& Picture(const std::string& name, engine::GameObject& parent, engine::Rect rect, const char* sprite) {
    auto& image = ui::Box(name, parent, rect, {1, 1, 1, 1});
    image.sprite = sprite;
    image.pictureOnly = true;
    // Pictures lie over or beside controls, so they must not take touches meant for those.
    image.raycastTarget = false;
    return image;
}

// The lettered, lit title, and the pilot idling beside it on its jet.
void AddTitle(engine::GameObject& menu) {
    Picture("MenuTitle", menu, {30, 230, 790, 230}, art::kTitleLogo);
    auto& pilot = Picture("MenuPilot", menu, {820, 180, 210, 280}, art::kMenuPilot);
    // The flame is the pilot's child, so it moves with him and its rect counts from his corner:
    // 820 + 112 = 932 across and 180 + 203 = 383 down. It reaches 203 + 88 = 291, 11 units below
    // the pilot's 280.
    auto& flame = Picture("MenuPilotFlame", pilot.gameObject(), {112, 203, 54, 88}, art::kMenuPilotFlame);
    flame.preserveAspect = false;  // its length flickers
    // The component sits on the pilot's object and gets both pictures, so it can move the body and
    // flicker the flame without looking them up.
    auto& idle = pilot.gameObject().AddComponent<IdleHover>();
    idle.body = &pilot;
    idle.flame = &flame;
}

void AddCrystalBalance(GUIManager& gui, engine::GameObject& menu) {
    // A node holds icon and count together, and their positions count from its corner. The icon
    // takes the first 100 units and the left-aligned number the other 240.
    auto& corner = ui::Node("CrystalBalance", menu, {700, 60, 340, 100});
    ui::Label("CrystalBalanceIcon", corner, {0, 0, 100, 100}, art::kCrystalGlyph,
              {80, style::kCrystalYellow, style::kSymbolFont});
    // The balance is stored with the equipped bar, not with the menu screens, so code that updates
    // it goes through gui.equippedBar.
    gui.equippedBar.currencyCrystals =
        &ui::Label("CurrencyCrystals", corner, {100, 0, 240, 100}, "0",
                   {72, style::kCrystalYellow, style::kBoldFont, engine::TextAlign::Left});
}

void AddEquippedBar(EquippedBar& equipped, engine::GameObject& menu) {
    auto& bar = ui::Node("EquippedBar", menu, {255, 1000, 570, 150});
    // These are the addresses of the pointer fields, so the loop can fill them in by writing
    // through the array. The three arrays run in one order, attack, defense, misc; swapping
    // entries in one alone would put a slot under the wrong name.
    engine::Image** slots[] = {&equipped.equippedBarAttackSlot, &equipped.equippedBarDefenseSlot,
                               &equipped.equippedBarMiscSlot};
    const char* names[] = {"EquippedBarAttackSlot", "EquippedBarDefenseSlot", "EquippedBarMiscSlot"};
    const char* tiles[] = {"EquippedBarAttackTile", "EquippedBarDefenseTile", "EquippedBarMiscTile"};
    // Each tile is a way to the store, where what it shows is chosen.
    for (int i = 0; i < 3; ++i) {
        // Tiles start at 0, 210 and 420, and the last ends at 570, the bar's width. The button's
        // colour is fully transparent, so the slot picture inside is what the player sees.
        auto& tile = ui::Button(tiles[i], bar, {static_cast<float>(i) * 210, 0, 150, 150},
                                {&Sounds::MenuSelectSfx, &StoreScreen::SpaceStoreAction}, {0, 0, 0, 0});
        // The slot's picture is the face; the focus ring takes its rounded corners.
        for (engine::Look* look : {&tile.normal, &tile.pressed, &tile.disabled})
            look->shape.radius = style::kSmallFrameRadius;
        auto& slot = ui::Box(names[i], tile.gameObject(), {0, 0, 150, 150}, {1, 1, 1, 1});
        // The picture covers the whole tile, so it has to let the touch through to the button
        // under it.
        slot.raycastTarget = false;
        *slots[i] = &slot;
    }
    equipped.attackDefaultIcon = art::kAttackSlotIcon;
    equipped.defenseDefaultIcon = art::kDefenseSlotIcon;
    equipped.miscDefaultIcon = art::kMiscSlotIcon;
    equipped.icons = {art::kPowerShotIcon,   art::kSuperShotIcon, art::kPowerShieldIcon, art::kMegaShieldIcon,
                      art::kUltraShieldIcon, art::kFastStartIcon, art::kTurboStartIcon,  art::kOneCrystalIcon};
    // These lines use the slot pointers, so they must follow the loop that sets them. They give
    // each slot a picture at once, before any equipped item is applied.
    equipped.equippedBarAttackSlot->sprite = equipped.attackDefaultIcon;
    equipped.equippedBarDefenseSlot->sprite = equipped.defenseDefaultIcon;
    equipped.equippedBarMiscSlot->sprite = equipped.miscDefaultIcon;
}

// A mute switch that says what it mutes and whether that plays: the speaker with its waves and
// "on", or crossed out and "off" while the switch (on) mutes it.
engine::Toggle& SoundSwitch(const std::string& name, engine::GameObject& menu, float x, std::string_view nameKey,
                            const ui::Action& action) {
    constexpr float kWidth = 460, kHeight = 120;
    // On means muted, the reverse of what the player reads, hence Inverted. Code that reads the
    // toggle has to keep that sense. The last rect places the switch itself at 305 to 445, right
    // of the icon at 15 to 115 and the name at 120 to 285.
    auto& toggle = ui::Switch(name, menu, {x, 1580, kWidth, kHeight}, action, ui::SwitchReads::Inverted,
                              engine::Rect{305, 0, 140, kHeight});
    ui::TableText(std::string(nameKey), nameKey, toggle.gameObject(), {120, 0, 165, kHeight},
                  {style::kBodySize, style::kText, style::kBoldFont, engine::TextAlign::Left})
        .wrap = false;
    // Builds both speakers on the same spot, so just one of them may be shown at a time. Neither
    // takes touches, which leaves the whole row to the switch.
    auto icon = [&](const char* suffix, const char* sprite) -> engine::Image& {
        auto& image = ui::Box(name + suffix, toggle.gameObject(), {15, 10, 100, 100}, {1, 1, 1, 1});
        image.sprite = sprite;
        image.raycastTarget = false;
        return image;
    };
    engine::Image& playing = icon("Playing", art::kSpeakerOnIcon);
    engine::Image& muted = icon("Muted", art::kSpeakerOffIcon);
    // The first state matches a switch that is off: sound plays and the crossed-out speaker is
    // hidden.
    muted.SetEnabled(false);
    // The toggle swaps the pictures through these lists, so code that mutes or unmutes needn't
    // touch the icons itself.
    toggle.shownWhileOff.push_back(&playing);
    toggle.shownWhileOn.push_back(&muted);
    return toggle;
}

void AddSoundSwitches(GUIManager& gui, engine::GameObject& menu) {
    // The two switches are 460 wide and start at 60 and 560, which leaves 40 between them. Each
    // has its own action, so music and effects are muted separately.
    gui.settings.musicConfig = &SoundSwitch("MusicConfig", menu, 60, "menuTxtMusicBar", &Settings::ToggleMusicAction);
    gui.settings.sfxConfig = &SoundSwitch("SFXConfig", menu, 560, "menuTxtSfxBar", &Settings::ToggleSFXAction);
}

}  // namespace

// Builds the menu from top to bottom on one panel and stores what later changes in gui: the panel,
// the balance, the sparks, the slots and the sound switches. The plain buttons aren't stored,
// since their actions are given when they are made.
void AddMainMenu(GUIManager& gui, engine::GameObject& canvas) {
    // This panel is given true where the other screens in this document are given false, in
    // keeping with AddInterface making it the current one. Its colour is fully transparent, so the
    // view behind it stays visible.
    auto& panel = ui::FullScreenPanel("MainMenuPanel", canvas, true, {0, 0, 0, 0});
    auto& menu = panel.gameObject();
    gui.menus.mainMenuPanel = &panel;
    AddTitle(menu);
    AddCrystalBalance(gui, menu);

    TextButton("PlayButton", menu, {240, 540, 600, 210}, {&Sounds::MenuSelectSfx, &Flow::PlayAction}, "menuTxtPlay",
               {110, style::kText, style::kBoldFont});
    TextButton("StoreButton", menu, {290, 800, 500, 140}, {&Sounds::MenuSelectSfx, &StoreScreen::SpaceStoreAction},
               "menuTxtStore");
    // The sparks flank the store button, which spans 290 to 790: one ends at 290 and the other
    // starts at 790. Both reach 20 units above and below it. Their pointers go to the equipped
    // bar, not to the menu.
    gui.equippedBar.sparkStoreLeft = &ui::Sparks("SparkStoreLeft", menu, {170, 780, 120, 180});
    gui.equippedBar.sparkStoreRight = &ui::Sparks("SparkStoreRight", menu, {790, 780, 120, 180});
    AddEquippedBar(gui.equippedBar, menu);

    TextButton("CreditsButton", menu, {90, 1210, 430, 130}, {&Sounds::MenuSelectSfx, &Menus::CreditsAction},
               "menuTxtCredits");
    TextButton("HighscoresButton", menu, {560, 1210, 430, 130}, {&Sounds::MenuSelectSfx, &Menus::LeaderboardAction},
               "menuTxtHighscores");
    GlyphButton("HelpButton", menu, {90, 1380, 200, 130}, {&Sounds::MenuSelectSfx, &Help::HelpAction}, "?");
    GlyphButton("ControlsButton", menu, {330, 1380, 200, 130}, {&Sounds::MenuSelectSfx, &Settings::ControlsAction},
                art::kControlsGlyph);
    // One press carries three actions: the sound, FreeCrystalsAction and BonusCrystalsAction.
    // Taking one out of the list would leave the press doing part of its work.
    auto& free = TextButton("FreeCrystalsButton", menu, {570, 1380, 420, 130},
                            {&Sounds::MenuSelectSfx, &Menus::FreeCrystalsAction, &Menus::BonusCrystalsAction},
                            "menuTxtFreeCrystal");
    ui::Label("FreeCrystalsIcon", free.gameObject(), {330, 15, 80, 100}, art::kCrystalGlyph,
              {60, style::kCrystalYellow, style::kSymbolFont});
    AddSoundSwitches(gui, menu);
    // Made last, so the lines lie over the rest of the menu. They end at 100 + 120 = 220, just
    // above the title picture at 230.
    ui::SaveNoticeLines(menu, {60, 100, 960, 120});
}

namespace {

constexpr float kSchemeHeight = 160;  // a scheme's bar; its description runs below it

// One shooting scheme as data: the names of its elements, the text keys and picture path they
// show, the setting that keeps its toggle and the action it runs.
struct SchemeRow {
    const char* control;
    const char* image;
    const char* imagePath;
    const char* title;
    const char* titleKey;
    const char* description;
    const char* descriptionKey;
    // A pointer to a member, not to an object: the table says which field of the settings gets the
    // toggle, and AddControls applies it to gui.settings.
    engine::Toggle* Settings::*field;
    ui::Action action;
};

// The order here is the order on the screen, with the rows starting at 260, 530 and 800. A name,
// field or action copied from another row would tie two toggles to one setting, so all of a row's
// entries must belong together.
const SchemeRow kSchemes[] = {
    {"TapToShootRightControl", "controlBtnTapToShootRight", "/ControlsPanel/tap-to-shoot-button-bar-right",
     "controlTapToShootRightTitle", "controlTxtTapToShootRightTitle", "controlTapToShootRightDescription",
     "controlTxtTapToShootRightDescription", &Settings::tapToShootRightControl,
     &Settings::ToggleTapToShootRightControlAction},
    {"TapToShootLeftControl", "controlBtnTapToShootLeft", "/ControlsPanel/tap-to-shoot-button-bar-left",
     "controlTapToShootLeftTitle", "controlTxtTapToShootLeftTitle", "controlTapToShootLeftDescription",
     "controlTxtTapToShootLeftDescription", &Settings::tapToShootLeftControl,
     &Settings::ToggleTapToShootLeftControlAction},
    {"SlideToShootControl", "controlBtnSlideToShoot", "/ControlsPanel/slide-to-shoot-button-bar",
     "controlSlideToShootTitle", "controlTxtSlideToShootTitle", "controlSlideToShootDescription",
     "controlTxtSlideToShootDescription", &Settings::slideToShootControl, &Settings::ToggleSlideToShootControlAction},
};

// A scheme's toggle: the bar with its name, lit at its right end while chosen.
engine::Toggle& SchemeToggle(const SchemeRow& row, engine::GameObject& panel, engine::ToggleGroup& group, float y) {
    auto& toggle = ui::Toggle(row.control, panel, {40, y, 1000, kSchemeHeight}, row.action);
    // Joining the shared group is what makes the schemes exclude one another, so that choosing one
    // clears the one chosen before.
    toggle.group = &group;
    // Title text and title picture are both built on the same rect, and the text starts switched
    // off so that they don't overlap. The other text and picture pairs on these screens start the
    // same way.
    ui::TableText(row.title, row.titleKey, toggle.gameObject(), {0, 0, 1000, kSchemeHeight}).SetEnabled(false);
    ui::LanguageImage(row.image, toggle.gameObject(), {0, 0, 1000, kSchemeHeight}, row.imagePath);
    auto& lamp = ui::Box(std::string(row.control) + "Lamp", toggle.gameObject(), {890, 50, 60, 60}, style::kAccent);
    lamp.raycastTarget = false;
    lamp.SetEnabled(false);
    // The toggle shows this picture while it is on. The lamp starts hidden, so no scheme looks
    // chosen until the stored choice is applied.
    toggle.graphic = &lamp;
    // The description belongs to the panel, not to the toggle, so it lies outside the bar's own
    // area. It runs from y + 165 to y + 260, 10 units short of the next scheme at y + 270.
    ui::TableText(row.description, row.descriptionKey, panel, {90, y + kSchemeHeight + 5, 900, 95},
                  {40, style::kMutedText, style::kFont});
    return toggle;
}

const ui::TextStyle kSettingText{48, style::kText, style::kFont, engine::TextAlign::Left};

// A row of the settings below the schemes: its name on the left, its control on the right.
constexpr float kSettingHeight = 110;
constexpr engine::Rect kSettingLabel{40, 0, 760, kSettingHeight};
constexpr engine::Rect kSettingSwitch{860, 0, 180, kSettingHeight};

// Puts a column's rect on a row by replacing its y, which is 0 in both constants. kSettingSwitch
// at y 1320 gives {860, 1320, 180, 110}.
engine::Rect InRow(engine::Rect r, float y) { return {r.x, y, r.w, r.h}; }

// A volume: its name, the slider and the percentage it stands at. Like every text of this screen,
// its name is the element the language manager fills with a controlTxt key's text:
// controlTxtMusicVolume fills controlMusicVolume.
void VolumeRow(engine::GameObject& screen, float y, const char* label, std::string_view key, const char* name,
               engine::Slider* Settings::*slider, engine::Text* Settings::*value, const ui::Action& action,
               Settings& settings) {
    ui::TableText(label, key, screen, {40, y, 360, kSettingHeight}, kSettingText);
    // The member pointers choose which of the settings' fields to fill, so one function serves
    // both music and effects. The slider spans 440 to 880, between the name, which ends at 400,
    // and the percentage, which starts at 910.
    settings.*slider = &ui::Slider(name, screen, {440, y, 440, kSettingHeight}, action);
    // "100%" is just the first text. The stored pointer is there so that the number can follow the
    // slider.
    settings.*value = &ui::Label(std::string(name) + "Value", screen, {910, y, 130, kSettingHeight}, "100%",
                                 {44, style::kMutedText, style::kFont, engine::TextAlign::Right});
}

}  // namespace

// Lays the screen out with one running y: schemes from 260, music volume at 1070, effects volume
// at 1195, reduced effects at 1320 and full screen at 1445. The last row ends at 1555, above the
// buttons at 1660, which leaves 105 units; another row at the 125 pitch would not fit.
void AddControls(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("ControlsPanel", canvas, false, style::kBackdrop);
    gui.settings.controlsPanel = &panel;
    auto& screen = panel.gameObject();
    constexpr engine::Rect kTitle{90, 50, 900, 180};
    ui::TableText("controlTxtLogo", screen, kTitle, {style::kTitleSize, style::kAccent, style::kBoldFont})
        .SetEnabled(false);
    ui::LanguageImage("controlImgControl", screen, kTitle, "/ControlsPanel/title-controls");
    // The group lives on the panel's object and must be made before the schemes, which take a
    // pointer to it.
    auto& group = screen.AddComponent<engine::ToggleGroup>();
    float y = 260;
    for (const SchemeRow& row : kSchemes) {
        // The member pointer is read from the row first and then applied to gui.settings, so this
        // fills a different field for each scheme.
        gui.settings.*row.field = &SchemeToggle(row, screen, group, y);
        y += 270;
    }
    constexpr float kRowPitch = 125;
    VolumeRow(screen, y, "controlMusicVolume", "controlTxtMusicVolume", "MusicVolumeControl",
              &Settings::musicVolumeControl, &Settings::musicVolumeValue, &Settings::MusicVolumeAction, gui.settings);
    y += kRowPitch;
    VolumeRow(screen, y, "controlSfxVolume", "controlTxtSfxVolume", "SFXVolumeControl", &Settings::sfxVolumeControl,
              &Settings::sfxVolumeValue, &Settings::SFXVolumeAction, gui.settings);
    y += kRowPitch;
    ui::TableText("controlReduceEffects", "controlTxtReduceEffects", screen, InRow(kSettingLabel, y), kSettingText);
    gui.settings.reduceEffectsControl =
        &ui::Switch("ReduceEffectsControl", screen, InRow(kSettingSwitch, y), &Settings::ToggleReduceEffectsAction);
    y += kRowPitch;
    // Full screen has a node of its own so that name and switch can be hidden together through
    // fullScreenRow. The node carries the y, so its children use the column rects as they are,
    // without InRow.
    auto& fullScreen = ui::Node("FullScreenRow", screen, {0, y, kScreenWidth, kSettingHeight});
    gui.settings.fullScreenRow = &fullScreen;
    ui::TableText("controlFullScreen", "controlTxtFullScreen", fullScreen, kSettingLabel, kSettingText);
    gui.settings.fullScreenControl =
        &ui::Switch("FullScreenControl", fullScreen, kSettingSwitch, &Settings::ToggleFullScreenAction);
    // The follower is given the switch from the field set just above, so the two statements must
    // stay in this order.
    fullScreen.AddComponent<FullScreenFollower>().toggle = gui.settings.fullScreenControl;
    constexpr engine::Rect kKeysButton{60, 1660, 460, 150};
    // Built by hand because the text's element is named controlKeys while its key is
    // controlTxtKeys, and TextButton takes a key alone. This button runs KeysFromSettingsAction, a
    // different action from the keys page's own back button.
    auto& keys = ui::Button("ControlsKeysButton", screen, kKeysButton,
                            {&Sounds::MenuSelectSfx, &KeysScreen::KeysFromSettingsAction});
    ui::TableText("controlKeys", "controlTxtKeys", keys.gameObject(), LabelArea(kKeysButton), kButtonText);
    TextButton("ControlsMenuButton", screen, {560, 1660, 460, 150}, {&Sounds::MenuSelectSfx, &Menus::MenuAction},
               "controlTxtMenu");
}

void AddCredits(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("CreditsPanel", canvas, false, style::kBackdrop);
    gui.menus.creditsPanel = &panel;
    auto& screen = panel.gameObject();
    Picture("CreditsTitle", screen, {90, 160, 900, 230}, art::kTitleLogo);
    struct Credit {
        const char* image;
        const char* path;
        const char* key;
        const char* names;
    };
    // The headings come from the text table and the language pictures, but the lines under them
    // are fixed English and stay the same in every language.
    const Credit credits[] = {
        {"creditImgArtist", "/CreditsPanel/lbl_credits_artist", "creditTxtArtist",
         "shapes drawn by the game's own code"},
        {"creditImgAudio", "/CreditsPanel/lbl_credits_audio", "creditTxtAudio",
         "sounds made by the game's own programs"},
        {"creditImgProgrammers", "/CreditsPanel/lbl_credits_programmers", "creditTxtProgrammers",
         "the Voltrix developers"},
    };
    // Blocks start at 480, 820 and 1160. Each is 230 high, the heading 110 and the names from 120
    // to 230, so the last ends at 1390, well above the menu button. A fourth would start at 1500
    // and run into it.
    float y = 480;
    for (const Credit& c : credits) {
        ui::TableText(c.key, screen, {260, y, 560, 110}).SetEnabled(false);
        ui::LanguageImage(c.image, screen, {260, y, 560, 110}, c.path);
        ui::Label(std::string(c.key) + "Names", screen, {90, y + 120, 900, 110}, c.names,
                  {style::kSmallSize, style::kMutedText, style::kFont});
        y += 340;
    }
    TextButton("CreditsMenuButton", screen, kMenuButton, {&Sounds::MenuSelectSfx, &Menus::MenuAction}, "creditTxtMenu");
}

void AddBonusCrystals(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("BonusCrystalsPanel", canvas, false, style::kBackdrop);
    gui.menus.bonusCrystalsPanel = &panel;
    auto& screen = panel.gameObject();
    ui::TableText("bonusTxtYouWon", screen, {90, 480, 900, 220}).SetEnabled(false);
    ui::LanguageImage("bonusImgYouWon", screen, {90, 480, 900, 220}, "/BonusCrystalsPanel/you_won");
    // Made before the crystal and the count so that the sparks lie behind them. The pointer is
    // kept so the burst can be started from the menu code.
    gui.menus.sparkBonusCrystal = &ui::Sparks("SparkBonusCrystal", screen, {140, 700, 800, 460});
    // The crystal to the left of the centre and the count to its right, so "◆ 4" stands in the middle.
    ui::Label("BonusCrystalIcon", screen, {130, 760, 390, 300}, art::kCrystalGlyph,
              {220, style::kCrystalYellow, style::kSymbolFont, engine::TextAlign::Right});
    // The count begins at 560 and the right-aligned crystal ends at 130 + 390 = 520, so the gap of
    // 40 has its middle at 540. A longer number grows to the right and leaves the crystal where it
    // is.
    gui.menus.bonusCrystals = &ui::Label("BonusCrystals", screen, {560, 760, 400, 300}, "0",
                                         {240, style::kCrystalYellow, style::kBoldFont, engine::TextAlign::Left});
    // "store" under the crystals is a way there, drawn as a control.
    auto& store = ui::Button("BonusStoreButton", screen, {260, 1170, 560, 140},
                             {&Sounds::MenuSelectSfx, &StoreScreen::SpaceStoreAction});
    // The word is a child of the button, 15 units from its top and bottom: 15 + 110 + 15 = 140.
    // The picture takes the same rect, so the text starts hidden here too.
    ui::TableText("storeTxtLogo", store.gameObject(), {0, 15, 560, 110}, kButtonText).SetEnabled(false);
    ui::LanguageImage("bonusImgStore", store.gameObject(), {0, 15, 560, 110}, "/BonusCrystalsPanel/store-label");
    // Closing runs the same MenuAction as the credits' menu button, but with the dialog's closing
    // sound in place of the menu's.
    GlyphButton("BonusCloseButton", screen, {880, 60, 140, 140}, {&Sounds::DialogCloseSfx, &Menus::MenuAction}, "✕");
}
