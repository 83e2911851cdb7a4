// SPDX-License-Identifier: MIT
// The store screen: a scrolling list of the eight power-ups under their three category bars,
// each row with its icon (the equip toggle), title, description, "you have" amount, spark and
// buy button with the price; the crystal balance, the help and menu controls. Then the store's
// bubbles, each an overlay with its balloon, texts and a close control.
#include "scenes/SpaceStoreScene.h"

#include <string>

#include "engine/render/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/BuyListener.h"
#include "game/ui/ToggleListener.h"
#include "scenes/InterfaceArt.h"
#include "scenes/UiBuilders.h"

namespace {

using Menus = MenuScreens;
using Sounds = InterfaceSounds;
using Tutorials = StoreTutorials;
using P = Powerup;

// The list's window on the screen, from y 280 to 1620. AddSpaceStore sizes the head and foot
// covers from this same rectangle, so moving it moves them too.
constexpr engine::Rect kListRect{0, 280, style::kScreenWidth, 1340};
// With the row height this fixes the length of the list: three bars of 120 and eight rows of 300
// come to 2760.
constexpr float kBarHeight = 120;
constexpr float kRowHeight = 300;

// One category heading. The text key also serves as the name of the text element, so AddBar passes
// it twice.
struct Bar {
    const char* textKey;
    const char* image;
    const char* path;
};

// One row as data. `name` is the stem that the builders extend for the row's elements, while
// `powerup` decides which StoreScreen::Row receives the pointers.
struct RowLayout {
    const char* name;  // "PowerShot": PowerShotBuy, PowerShotEquip, ...
    // Spelled out because it does not follow from `name` in every row: OneCrystalShot goes with
    // SparkCystalShot.
    const char* sparkName;
    // Set on the first row of a category and null on the rows that continue it.
    const Bar* barAbove;
    const char* titleKey;
    const char* titleImage;
    const char* titlePath;
    const char* descriptionKey;
    const char* icon;
    Powerup powerup;
};

const Bar kAttack{"storeTxtBarAttack", "storeImgBarAttack", "/StorePanel/bar_attack"};
const Bar kDefense{"storeTxtBarDefense", "storeImgBarDefense", "/StorePanel/bar_defense"};
const Bar kMisc{"storeTxtBarMisc", "storeImgBarMisc", "/StorePanel/bar_misc"};

// Array order is the order down the screen. Rows find their StoreScreen entry by power-up and not
// by position, so they can be reordered, but a category's bar must stay with whichever row then
// comes first in it.
const RowLayout kRows[] = {
    {"PowerShot", "SparkPowerShot", &kAttack, "storeTxtPowerShotTitle", "storeImgPowerShot",
     "/StorePanel/power_shot_double_shot", "storeTxtPowerShotDescription", art::kPowerShotIcon, P::PowerShot},
    {"SuperShot", "SparkSuperShot", nullptr, "storeTxtSuperShotTitle", "storeImgSuperShot",
     "/StorePanel/super_shot_triple_shot", "storeTxtSuperShotDescription", art::kSuperShotIcon, P::SuperShot},
    {"PowerShield", "SparkPowerShield", &kDefense, "storeTxtPowerShieldTitle", "storeImgPowerShield",
     "/StorePanel/power_shield_one_shot", "storeTxtPowerShieldDescription", art::kPowerShieldIcon, P::PowerShield},
    {"MegaShield", "SparkMegaShield", nullptr, "storeTxtMegaShieldTitle", "storeImgMegaShield",
     "/StorePanel/mega_shield_two_shields", "storeTxtMegaShieldDescription", art::kMegaShieldIcon, P::MegaShield},
    {"UltraShield", "SparkUltraShield", nullptr, "storeTxtUltraShieldTitle", "storeImgUltraShield",
     "/StorePanel/ultra_shield_three_shots", "storeTxtUltraShieldDescription", art::kUltraShieldIcon, P::UltraShield},
    {"FastStart", "SparkFastStart", &kMisc, "storeTxtFastStartTitle", "storeImgFastStart", "/StorePanel/fast_start",
     "storeTxtFastStartDescription", art::kFastStartIcon, P::FastStart},
    {"TurboStart", "SparkTurboStart", nullptr, "storeTxtTurboStartTitle", "storeImgTurboStart",
     "/StorePanel/turbo_start", "storeTxtTurboStartDescription", art::kTurboStartIcon, P::TurboStart},
    {"OneCrystalShot", "SparkCystalShot", nullptr, "storeTxtOneCrystalShotTitle", "storeImgOneCrystalShot",
     "/StorePanel/one_shot_one_crystal", "storeTxtOneCrystalShotDescription", art::kOneCrystalIcon, P::CrystalShot},
};

// Words drawn as an image, with the table's text under it for a language without images.
void Words(engine::GameObject& parent, engine::Rect rect, const std::string& textName, const char* key,
           const char* image, const char* path, const ui::TextStyle& look) {
    // Text and image are siblings in one rectangle, so either can stand in for the other without
    // moving anything. The text starts disabled and the image is left as built.
    ui::TableText(textName, key, parent, rect, look).SetEnabled(false);
    ui::LanguageImage(image, parent, rect, path);
}

// Takes the top of the bar and returns the y just below it, where the row goes. For y 0 the words
// fill 10 to 110 and the result is 120.
float AddBar(const Bar& bar, engine::GameObject& list, float y) {
    Words(list, {40, y + 10, 1000, kBarHeight - 20}, bar.textKey, bar.textKey, bar.image, bar.path,
          {64, style::kAccent, style::kBoldFont});
    return y + kBarHeight;
}

// The item's icon is its equip toggle: framed and checked while equipped, faded while none is owned.
void AddEquipToggle(StoreScreen::Row& elements, const RowLayout& r, engine::GameObject& row) {
    // The power-up is bound into the action here, so one ToggleAction member serves all the rows.
    auto& toggle = ui::Toggle(std::string(r.name) + "Equip", row, {30, 30, 230, 230},
                              ui::Action(&StoreScreen::ToggleAction, r.powerup));
    // White leaves the icon's own colours untinted. The normal look has to be complete before the
    // next lines copy it, or the pressed and disabled looks would lack the icon.
    toggle.normal.color = {1, 1, 1, 1};
    toggle.normal.sprite = r.icon;
    toggle.pressed = toggle.normal;
    toggle.disabled = toggle.normal;
    toggle.disabled.color = {1, 1, 1, 0.35f};
    // Relative to the toggle: from -12 to 242 on both axes, which leaves a 12 pixel margin round
    // the 230 pixel icon.
    auto& frame = ui::Box(std::string(r.name) + "EquipFrame", toggle.gameObject(), {-12, -12, 254, 254}, {1, 1, 1, 1});
    frame.sprite = art::kItemEquippedFrame;
    // The frame covers the whole icon, so as a touch target it would stand between the finger and
    // the toggle.
    frame.raycastTarget = false;
    frame.SetEnabled(false);
    // Hands the toggle its check mark. The frame was disabled above to match a toggle that starts
    // off.
    toggle.graphic = &frame;
    elements.equip = &toggle;
    // The listener gets both the toggle and the label with the owned amount, because the icon's
    // look depends on how many the player has.
    auto& listener = toggle.gameObject().AddComponent<ToggleListener>();
    listener.toggleElement = &toggle;
    listener.amount = elements.amount;
}

// Fills in the row's `price` and `buy` pointers. The children are placed relative to the button:
// the crystal from x 20 to 100, then the price from 100 to 230 of its 250 pixels.
void AddBuyButton(StoreScreen::Row& elements, const RowLayout& r, engine::GameObject& row) {
    // Actions run in the order listed, so the sound is asked for before the purchase is tried.
    auto& buy = ui::Button(std::string(r.name) + "Buy", row, {800, 75, 250, 150},
                           {&Sounds::ItemBuySfx, ui::Action(&StoreScreen::BuyAction, r.powerup)});
    ui::Label(std::string(r.name) + "PriceIcon", buy.gameObject(), {20, 25, 80, 100}, art::kCrystalGlyph,
              {64, style::kCrystalYellow, style::kSymbolFont});
    // The "0" is a placeholder. The stored pointer is how the store screen reaches the label to
    // write the real price.
    elements.price = &ui::Label(std::string(r.name) + "Price", buy.gameObject(), {100, 15, 130, 120}, "0",
                                {style::kButtonTextSize, style::kText, style::kBoldFont, engine::TextAlign::Left});
    elements.buy = &buy;
    buy.gameObject().AddComponent<BuyListener>().buyButton = &buy;
}

// Places one row, with its bar if it has one, and returns the y for the next. PowerShot at 0 puts
// its bar at 0 to 120 and its row at 120 to 420; SuperShot then runs from 420 to 720, and the
// defense bar follows at 720.
float AddRow(GUIManager& gui, const RowLayout& r, engine::GameObject& list, float y) {
    if (r.barAbove) y = AddBar(*r.barAbove, list, y);
    // Everything below is a child of this node and placed relative to it, so the numbers are the
    // same for every row whatever its y.
    auto& row = ui::Node(std::string(r.name) + "Row", list, {0, y, style::kScreenWidth, kRowHeight});
    // Created before the row's other children so that it lies under them.
    ui::Frame(std::string(r.name) + "Plate", row, {20, 10, 1040, kRowHeight - 20}, style::kSmallFrameRadius,
              style::kPanel);
    Words(row, {290, 25, 490, 90}, r.titleKey, r.titleKey, r.titleImage, r.titlePath,
          {60, style::kText, style::kBoldFont, engine::TextAlign::Left});
    ui::TableText(r.descriptionKey, row, {290, 120, 490, 80},
                  {40, style::kMutedText, style::kFont, engine::TextAlign::Left});
    // Element names must differ by row although the words do not: PowerShot gives
    // storeTxtYouHavePowerShot and storeImgYouHavePowerShot, while the table key and the picture
    // path are shared by all rows.
    const std::string youHave = std::string("YouHave") + r.name;
    Words(row, {290, 205, 250, 70}, "storeTxt" + youHave, "storeTxtYouHave", ("storeImg" + youHave).c_str(),
          "/StorePanel/you_have_text", {40, style::kMutedText, style::kFont, engine::TextAlign::Left});
    // A reference into the GUI manager's store part, so the pointers assigned from here on are
    // kept there after this function returns.
    StoreScreen::Row& elements = gui.store.RowOf(r.powerup);
    elements.amount = &ui::Label(std::string(r.name) + "Amount", row, {550, 200, 160, 80}, "0",
                                 {64, style::kCrystalYellow, style::kBoldFont, engine::TextAlign::Left});
    // The sparks surround the amount label on every side: x 520 to 740 around 550 to 710, y 180 to
    // 300 around 200 to 280.
    elements.spark = &ui::Sparks(r.sparkName, row, {520, 180, 220, 120});
    // Has to come after `amount` is assigned: the toggle's listener copies that pointer, and would
    // otherwise keep whatever it held before.
    AddEquipToggle(elements, r, row);
    AddBuyButton(elements, r, row);
    return y + kRowHeight;
}

// Builds the view from the outside in: the scroll window, an inner node that moves, then the rows
// on that node. The node's height is known once the last row is placed, so it is set at the end.
void AddList(GUIManager& gui, engine::GameObject& screen) {
    auto& view = engine::GameObject::Create("ScrollSpaceStore", screen);
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.rect = kListRect;
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    gui.store.scrollSpaceStore = &scroll;
    // Relative to the view, so y 0 is the top edge of the window and not of the screen. The height
    // 0 is provisional.
    auto& list = ui::Node("SpaceStoreRows", view, {0, 0, kListRect.w, 0});
    float y = 0;
    for (const RowLayout& r : kRows) y = AddRow(gui, r, list, y);
    // The element that ui::Node put on the object, so the lookup finds one.
    auto* content = list.GetComponent<engine::UIElement>();
    // The final y is the full length, 2760. Against a window of 1340 that leaves 1420 pixels to
    // scroll.
    content->rect.h = y;
    scroll.content = content;
}

// A button with either a table text or a literal glyph on its face. A non-null `key` wins and
// `text` is then ignored.
engine::Button& TextButton(const std::string& name, engine::GameObject& parent, engine::Rect rect,
                           std::initializer_list<ui::Action> actions, const char* key, const char* text) {
    auto& button = ui::Button(name, parent, rect, actions);
    const ui::TextStyle look{style::kButtonTextSize, style::kText, style::kBoldFont};
    // Without a key, `text` must not be null, because it is turned into a std::string.
    if (key)
        ui::TableText(key, button.gameObject(), {0, 0, rect.w, rect.h}, look);
    else
        ui::Label(name + "Glyph", button.gameObject(), {0, 0, rect.w, rect.h}, text, {96, style::kText, style::kFont});
    return button;
}

// Centred across the 1080 pixel width, with 90 pixels on either side, and reaching from y 520 down
// to 1400.
constexpr engine::Rect kBalloon{90, 520, 900, 880};
// Measured from the screen's corner like the balloon and not from the balloon's own, so a balloon
// that moves needs a new label rectangle. Here 1250 to 1360 falls just inside the bottom edge at
// 1400.
constexpr engine::Rect kCloseLabel{290, 1250, 500, 110};
// The equipped bar's balloon stands above the bar it explains (at 1000 to 1150 on the main menu).
constexpr engine::Rect kBarBalloon{90, 500, 900, 470};
// The panel colour at full alpha, so that what lies behind a balloon drawn without a picture does
// not show through its text.
constexpr engine::Color kOpaqueBalloon{style::kPanel.r, style::kPanel.g, style::kPanel.b, 1};

// A bubble: one line of the balloon, a table text.
struct Line {
    // Null marks an unused slot, which AddBubble skips.
    const char* key;
    engine::Rect rect;
    float size;
};

// One bubble as data. The pointers to members name the Tutorials fields that AddBubble must fill,
// which lets a single builder serve every bubble.
struct BubbleLayout {
    const char* name;
    // A pointer to a data member whose own type is Panels::Panel*. It holds no panel itself and
    // needs a Tutorials object to be applied to.
    Panels::Panel* Tutorials::*panel;
    engine::Image* Tutorials::*image;
    engine::Animator* Tutorials::*animator;
    const char* imageName;
    const char* imagePath;  // none: a plain balloon
    const char* wordsKey;   // the balloon's own words, shown as text only without its image
    Line lines[4];
    const char* closeKey;
    ui::Action close;
    // This and the next two fields have defaults, so most entries stop at `close`. Initialisation
    // goes by position: to change the last one, an entry must repeat the two before it, as the
    // yellow crystals bubble does.
    engine::Rect balloon = kBalloon;
    engine::Rect closeLabel = kCloseLabel;
    const char* plainBalloon = art::kBalloon;  // under the lettered one: a balloon in every language
};

// Two entries differ in kind. The yellow crystals bubble has no title words and its own plain
// picture; the equipped bar's has no picture path, so it gets a drawn frame and its own
// rectangles.
const BubbleLayout kBubbles[] = {
    {"HelpSpaceStorePanel",
     &Tutorials::helpSpaceStorePanel,
     &Tutorials::helpSpaceStore,
     &Tutorials::helpSpaceStoreAnimator,
     "storeImgHelpSpaceStore",
     "/StorePanel/ballon_help_store",
     "storeTxtHelpSpaceStoreTitle",
     {{"storeTxtHelpSpaceStoreTitlePowerup", {150, 760, 780, 90}, 60},
      {"storeTxtHelpSpaceStoreDescriptionPowerup", {150, 850, 780, 80}, 44},
      {"storeTxtHelpSpaceStoreBuy", {150, 960, 780, 110}, 48},
      {"storeTxtHelpSpaceStoreIconPowerup", {150, 1080, 780, 110}, 48}},
     "storeTxtHelpSpaceStoreClose",
     &Tutorials::CloseSpaceStoreTutorial},
    {"HelpHowToBuyPanel",
     &Tutorials::helpHowToBuyPanel,
     &Tutorials::helpHowToBuy,
     &Tutorials::helpHowToBuyAnimator,
     "storeImgHelpHowBuy",
     "/StorePanel/alert-how-to-buy",
     "storeTxtHelpHowToBuyTitle",
     {{"storeTxtHelpHowToBuyTitlePowerup", {150, 760, 780, 90}, 60},
      {"storeTxtHelpHowToBuyDescriptionPowerup", {150, 850, 780, 80}, 44},
      {"storeTxtHelpHowToBuyDescription", {150, 990, 780, 140}, 52},
      {}},
     "storeTxtHelpHowToBuyClose",
     &Tutorials::CloseHowToBuyTutorial},
    {"HelpHowToEquipPanel",
     &Tutorials::helpHowToEquipPanel,
     &Tutorials::helpHowToEquip,
     &Tutorials::helpHowToEquipAnimator,
     "storeImgHelpHowEquip",
     "/StorePanel/alert-how-to-equip",
     "storeTxtHowToEquipTitle",
     {{"storeTxtHowToEquipTitlePowerup", {150, 760, 780, 90}, 60},
      {"storeTxtHowToEquipDescriptionPowerup", {150, 850, 780, 80}, 44},
      {"storeTxtHowToEquipDescription", {150, 990, 780, 140}, 52},
      {}},
     "storeTxtHowToEquipClose",
     &Tutorials::CloseHowToEquipTutorial},
    {"HelpHowToGetYellowCrystalsPanel",
     &Tutorials::helpHowToGetYellowCrystalsPanel,
     &Tutorials::helpHowToGetYellowCrystals,
     &Tutorials::helpHowToGetYellowCrystalsAnimator,
     "storeImgHelpHowToGetYellowCrystal",
     "/StorePanel/alert-how-to-get-yellow-crystals",
     nullptr,
     {{"storeTxtHowToGetYellowCrystalDescription", {150, 900, 780, 220}, 56}, {}, {}, {}},
     "storeTxtHowToGetYellowCrystalClose",
     &Tutorials::CloseHowToGetYellowCrystalsTutorial,
     kBalloon,
     kCloseLabel,
     art::kYellowCrystalBalloon},
    {"HelpEquippedBarPanel",
     &Tutorials::helpEquippedBarPanel,
     &Tutorials::helpEquippedBar,
     &Tutorials::helpEquippedBarAnimator,
     "HelpEquippedBarBalloon",
     nullptr,
     nullptr,
     {{"menuTxtEquippedBarTitle", {150, 530, 780, 110}, 72},
      {"menuTxtEquippedBarDescription", {150, 650, 780, 220}, 52},
      {},
      {}},
     "menuTxtEquippedBarClose",
     &Tutorials::CloseEquippedBarTutorial,
     kBarBalloon,
     {290, 880, 500, 70}},
};

void AddBubble(GUIManager& gui, const BubbleLayout& b, engine::GameObject& canvas) {
    // Hidden and letting touches through until it opens; its close control stays ready.
    auto& group = ui::FullScreenPanel(b.name, canvas, true, style::kBackdrop);
    // The panel was created as shown, which turned on alpha, interaction and touches together.
    // Taking back just alpha and touches leaves the group interactable; creating it hidden would
    // have turned that off as well.
    group.alpha = 0;
    group.blocksRaycasts = false;
    // The member access binds first, so this reads as gui.tutorials.*(b.panel): the field chosen
    // by the table entry receives the group.
    gui.tutorials.*b.panel = &group;
    auto& bubble = group.gameObject();
    gui.tutorials.*b.animator = &bubble.AddComponent<engine::Animator>();
    // The balloon itself, for every language: the lettered picture of one that has it lies on top.
    if (b.imagePath) {
        // Made before the lettered picture, as later siblings lie on top.
        auto& plain = ui::Box(std::string(b.name) + "Balloon", bubble, b.balloon, {1, 1, 1, 1});
        plain.sprite = b.plainBalloon;
        plain.raycastTarget = false;
    }
    // Whichever is built here is the image the tutorials hold. For the equipped bar it is the
    // entire balloon, as no plain one was made above.
    engine::Image& image = b.imagePath ? ui::LanguageImage(b.imageName, bubble, b.balloon, b.imagePath)
                                       : ui::Frame(b.imageName, bubble, b.balloon, style::kFrameRadius, kOpaqueBalloon);
    image.raycastTarget = false;
    image.SetEnabled(false);
    gui.tutorials.*b.image = &image;
    // The title the balloon has lettered at its top, for a language without the balloon.
    if (b.wordsKey)
        ui::TableText(b.wordsKey, image.gameObject(), {60, 40, 780, 160},
                      {style::kHeadingSize, style::kAccent, style::kBoldFont})
            .SetEnabled(false);
    // These hang from the bubble and use screen coordinates, unlike the title, which hangs from
    // the image: its 60, 40 inside the standard balloon is 150, 560 on the screen.
    for (const Line& line : b.lines)
        if (line.key) ui::TableText(line.key, bubble, line.rect, {line.size, style::kText, style::kFont});
    // "Tap to close" means anywhere on the balloon: the close control is the balloon's size.
    auto& close = ui::Button(b.closeKey, bubble, b.balloon, {&Sounds::DialogCloseSfx, b.close}, {0, 0, 0, 0});
    // The text goes on the button's own object, so its rectangle is relative to the bubble, as the
    // button's is, and not to the button.
    ui::LabelOn(close.gameObject(), b.closeLabel, ui::TableString(b.closeKey),
                {style::kSmallSize, style::kMutedText, style::kFont});
}

}  // namespace

// Creation order is what stacks this screen: the list first, then the covers over its ends, then
// the controls that stand on those covers. Moving AddList down would let rows scroll over the
// title and buttons.
void AddSpaceStore(GUIManager& gui, engine::GameObject& canvas) {
    auto& panel = ui::FullScreenPanel("SpaceStorePanel", canvas, false, style::kBackdrop);
    gui.store.spaceStorePanel = &panel;
    auto& screen = panel.gameObject();
    AddList(gui, screen);
    // The list is not clipped where it is drawn: the head and foot of the screen cover what
    // scrolls past its ends (the view already keeps those parts from taking touches).
    ui::Box("SpaceStoreHead", screen, {0, 0, style::kScreenWidth, kListRect.y}, style::kBackground);
    // 280 + 1340 = 1620, which leaves a foot of 300 on a screen 1920 high. The menu button, at
    // 1660 to 1810, stands inside it.
    const float listEnd = kListRect.y + kListRect.h;
    ui::Box("SpaceStoreFoot", screen, {0, listEnd, style::kScreenWidth, style::kScreenHeight - listEnd},
            style::kBackground);
    Words(screen, {260, 80, 560, 170}, "storeTxtLogo", "storeTxtLogo", "storeImgLogo", "/StorePanel/store_logo",
          {style::kHeadingSize, style::kAccent, style::kBoldFont});
    TextButton("SpaceStoreHelpButton", screen, {40, 100, 150, 130},
               {&Sounds::MenuSelectSfx, &Tutorials::SpaceStoreHelpAction}, nullptr, "?");
    // Groups icon and number so that they move together; inside it the icon takes x 0 to 80 and
    // the number 80 to 230.
    auto& balance = ui::Node("SpaceStoreBalance", screen, {830, 110, 230, 110});
    ui::Label("SpaceStoreBalanceIcon", balance, {0, 5, 80, 100}, art::kCrystalGlyph,
              {72, style::kCrystalYellow, style::kSymbolFont});
    gui.store.crystalsSpaceStore = &ui::Label("CrystalsSpaceStore", balance, {80, 0, 150, 110}, "0",
                                              {64, style::kCrystalYellow, style::kBoldFont, engine::TextAlign::Left});
    TextButton("SpaceStoreMenuButton", screen, {290, 1660, 500, 150}, {&Sounds::MenuSelectSfx, &Menus::MenuAction},
               "storeTxtMenu", nullptr);
}

// The bubbles are children of the canvas and not of the store panel, since one of them opens over
// the main menu while the store is hidden. They have to be added after the store to lie over it.
void AddStoreBubbles(GUIManager& gui, engine::GameObject& canvas) {
    for (const BubbleLayout& b : kBubbles) AddBubble(gui, b, canvas);
}
