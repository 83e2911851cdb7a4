// The store screen, its rows mirroring the inventory, buying and equipping, the one-time
// bubbles that lead a new player through it, and the main menu's store corner: the store
// sparks and the equipped bar.
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/inventory/Inventory.h"
#include "game/core/GameTrace.h"
#include "game/core/PersistenceHelper.h"
#include "game/core/SequenceHelper.h"
#include "game/player/PlayerManager.h"
#include "game/store/Powerup.h"
#include "game/store/SpaceStoreManager.h"
#include "game/ui/GUIManager.h"

// One row of the store: its power-up, its elements, and the rows of its category that
// switch off when it is equipped, in the order they are switched off.
struct GUIManager::StoreRow {
    // Rows hold pointers to members rather than to objects, so one constant table can serve
    // whichever manager applies it, as in this->*row.price. The elements themselves may be null,
    // and users of the table check before touching them.
    Powerup powerup;
    engine::Text* GUIManager::*price;
    engine::Text* GUIManager::*amount;
    engine::Button* GUIManager::*buy;
    engine::Toggle* GUIManager::*equip;
    engine::UIParticles* GUIManager::*spark;
    std::array<Powerup, 2> switchOff;
    // Needed because a row with a single rival leaves the second array entry at its zero value,
    // which would still read as a power-up. Loops must stop at this count.
    int switchOffCount;
};

// A bubble: its overlay, image, animator, the flag written once shown, and whether it lies
// over the store (whose list then stands still).
struct GUIManager::Bubble {
    // Used in the trace, to tell the bubbles apart.
    const char* name;
    Panel* GUIManager::*panel;
    engine::Image* GUIManager::*image;
    // Written when the bubble opens, not when it closes. The code that starts one-time bubbles
    // reads it to decide whether to start them again.
    DataKey shownFlag;
    bool overStore;
};

namespace {

using G = GUIManager;
using P = Powerup;

// A player with this many crystals is drawn to the store by the sparks, once.
constexpr int kCrystalsForStoreSparks = 6;
constexpr float kBubbleDelaySeconds = 0.3f;
// The bought row's spark is a flash pointing at the new amount, not a lasting effect.
constexpr float kRowSparkSeconds = 2;

const G::Bubble kSpaceStoreBubble{"SpaceStore", &G::helpSpaceStorePanel, &G::helpSpaceStore,
                                  DataKey::SpaceStoreTutorial, true};
const G::Bubble kHowToBuyBubble{"HowToBuy", &G::helpHowToBuyPanel, &G::helpHowToBuy, DataKey::HowToBuyTutorial,
                                true};
const G::Bubble kHowToEquipBubble{"HowToEquip", &G::helpHowToEquipPanel, &G::helpHowToEquip,
                                  DataKey::HowToEquipTutorial, true};
// The one bubble that belongs to the main menu; the others need the store to be the current panel,
// and they freeze its list.
const G::Bubble kEquippedBarBubble{"EquippedBar", &G::helpEquippedBarPanel, &G::helpEquippedBar,
                                   DataKey::EquippedBarTutorial, false};
const G::Bubble kHowToGetYellowCrystalsBubble{"HowToGetYellowCrystals", &G::helpHowToGetYellowCrystalsPanel,
                                              &G::helpHowToGetYellowCrystals,
                                              DataKey::HowToGetYellowCrystalTutorial, true};

engine::Inventory& Inventory() { return engine::Inventory::Instance(); }

// A power-up has two ids: the equip id used here, and the item id that its balance and price go
// by.
bool Equipped(Powerup powerup) { return Inventory().IsEquipped(std::string(PowerupEquipId(powerup))); }

void SetSlot(engine::Image* slot, const std::string& icon) {
    if (slot) slot->sprite = icon;
}

// Laid out at once: a row still off the screen would otherwise be laid out in the frame of play
// that scrolls it into view.
void SetText(engine::Text* text, int value) {
    if (!text) return;
    text->text = std::to_string(value);
    text->Layout();
}

// What a buy charges: the inventory's price, fixed when it took the catalogue. A configuration
// that arrives later changes nothing the inventory charges, so the screen keeps to the
// inventory rather than show a price that is not the one paid.
int CataloguePrice(Powerup powerup) {
    const auto price = Inventory().PriceOf(std::string(PowerupInfoOf(powerup).itemId));
    // An item without a catalogue price shows as 0 rather than failing.
    return price ? price->amount : 0;
}

}  // namespace

// Finds the table row of a power-up given as a number. The rows must stay in the order of the
// enum's values, since the result is indexed by that value; a row out of place would tie one
// power-up's buttons to another's.
const GUIManager::StoreRow& GUIManager::RowOf(int powerup) {
    static const std::array<StoreRow, 8> rows = {{
        {P::PowerShot, &G::powerShotPrice, &G::powerShotAmount, &G::powerShotBuy, &G::powerShotEquip,
         &G::sparkPowerShot, {P::SuperShot}, 1},
        {P::SuperShot, &G::superShotPrice, &G::superShotAmount, &G::superShotBuy, &G::superShotEquip,
         &G::sparkSuperShot, {P::PowerShot}, 1},
        {P::PowerShield, &G::powerShieldPrice, &G::powerShieldAmount, &G::powerShieldBuy, &G::powerShieldEquip,
         &G::sparkPowerShield, {P::MegaShield, P::UltraShield}, 2},
        {P::MegaShield, &G::megaShieldPrice, &G::megaShieldAmount, &G::megaShieldBuy, &G::megaShieldEquip,
         &G::sparkMegaShield, {P::PowerShield, P::UltraShield}, 2},
        {P::UltraShield, &G::ultraShieldPrice, &G::ultraShieldAmount, &G::ultraShieldBuy, &G::ultraShieldEquip,
         &G::sparkUltraShield, {P::PowerShield, P::MegaShield}, 2},
        {P::FastStart, &G::fastStartPrice, &G::fastStartAmount, &G::fastStartBuy, &G::fastStartEquip,
         &G::sparkFastStart, {P::TurboStart, P::CrystalShot}, 2},
        {P::TurboStart, &G::turboStartPrice, &G::turboStartAmount, &G::turboStartBuy, &G::turboStartEquip,
         &G::sparkTurboStart, {P::FastStart, P::CrystalShot}, 2},
        {P::CrystalShot, &G::oneCrystalShotPrice, &G::oneCrystalShotAmount, &G::oneCrystalShotBuy,
         &G::oneCrystalShotEquip, &G::sparkCystalShot, {P::TurboStart, P::FastStart}, 2},
    }};
    // The number goes through PowerupInfoOf, and the power-up of the entry it returns is the
    // index.
    return rows[static_cast<size_t>(PowerupInfoOf(static_cast<Powerup>(powerup)).powerup)];
}

void GUIManager::SpaceStoreAction() {
    SetText(crystalsSpaceStore, Inventory().CurrencyBalance());
    RefreshStoreData();
    SwitchPanel(spaceStorePanel);
    const bool ledBySparks = (sparkStoreLeft && sparkStoreLeft->isPlaying()) ||
                             (sparkStoreRight && sparkStoreRight->isPlaying());
    if (ledBySparks) {
        StartSequence(StartHowToBuyTutorial());
        EnableSparkEffect(false);
        SetStoreEffect(true);
        // A player led in by the sparks already has crystals: no crystal bubble, ever.
        PersistenceHelper::Save(DataKey::HowToGetYellowCrystalTutorial, true);
    } else if (!PersistenceHelper::Load<bool>(DataKey::HowToGetYellowCrystalTutorial)) {
        StartSequence(StartHowToGetYellowCrystalsTutorial());
    }
}

// Redraws the whole store from the inventory: first the prices, then the amounts, buttons and
// toggles. The inventory is the source and the screen its copy, so a refresh must not change what
// is equipped.
void GUIManager::RefreshStoreData() {
    for (const PowerupInfo& info : kPowerups)
        SetText(this->*RowOf(static_cast<int>(info.powerup)).price, CataloguePrice(info.powerup));
    // The toggles set here show the inventory already: their actions must not write it back.
    const bool outer = !refreshingStore;
    // Only the outermost call clears the flag. If a nested refresh cleared it, the outer one would
    // go on setting toggles with their actions live, and these could write to the inventory.
    refreshingStore = true;
    for (const PowerupInfo& info : kPowerups) RefreshRow(RowOf(static_cast<int>(info.powerup)));
    if (outer) refreshingStore = false;
}

// Reads all the inventory values before touching an element, so the row and its trace entry
// describe the same moment.
void GUIManager::RefreshRow(const StoreRow& row) {
    const std::string item(PowerupItemId(row.powerup));
    const int amount = Inventory().Balance(item);
    const bool canBuy = Inventory().CanAfford(item);
    const bool equipped = Equipped(row.powerup);
    SetText(this->*row.amount, amount);
    if (engine::Button* buy = this->*row.buy) buy->interactable = canBuy;
    if (engine::Toggle* toggle = this->*row.equip) {
        // A power-up the player has none of cannot be switched on, though its toggle still shows
        // the equipped state set below.
        toggle->interactable = amount > 0;
        toggle->SetIsOn(equipped);
    }
    GameTrace::Emit("store_row", {{"row", PowerupName(row.powerup)},
                                  {"price", CataloguePrice(row.powerup)},
                                  {"amount", amount},
                                  {"canBuy", canBuy},
                                  {"canEquip", amount > 0},
                                  {"equipped", equipped}});
}

// Shared by the eight buy buttons. The power-up is remembered so that SparkUpYouHave can flash its
// row once the equip bubble closes.
void GUIManager::Buy(const StoreRow& row) {
    if (auto* store = SpaceStoreManager::Instance()) store->Buy(std::string(PowerupItemId(row.powerup)));
    LoadKeyTutorialEquip();
    if (auto* player = PlayerManager::Instance()) player->SetLastPowerupBought(row.powerup);
}

// The numbers here and in the toggle actions below are the power-ups' enum values, from 0 for the
// power shot to 7 for the crystal shot, in the order of the table in RowOf.
void GUIManager::BuyPowerShotAction() { Buy(RowOf(0)); }
void GUIManager::BuySuperShotAction() { Buy(RowOf(1)); }
void GUIManager::BuyPowerShieldAction() { Buy(RowOf(2)); }
void GUIManager::BuyMegaShieldAction() { Buy(RowOf(3)); }
void GUIManager::BuyUltraShieldAction() { Buy(RowOf(4)); }
void GUIManager::BuyFastStartAction() { Buy(RowOf(5)); }
void GUIManager::BuyTurboStartAction() { Buy(RowOf(6)); }
void GUIManager::BuyOneCrystalShotAction() { Buy(RowOf(7)); }

// Carries a player's tap on an equip toggle over to the store. During a refresh it returns at
// once, because the toggle is then only being brought in line with the inventory.
void GUIManager::ToggleRow(const StoreRow& row) {
    if (refreshingStore) return;
    auto* store = SpaceStoreManager::Instance();
    engine::Toggle* toggle = this->*row.equip;
    if (!store || !toggle) return;
    const std::string equipId(PowerupEquipId(row.powerup));
    // This branch also serves rivals switched off below. It returns without touching other rows,
    // so one toggle setting off another goes no deeper than a single step.
    if (!toggle->IsOn()) {
        store->UnEquip(equipId);
        return;
    }
    // Switching on the power shield, for example, equips it and then switches off the mega and
    // ultra shield toggles; the action of a toggle that was on comes back through the branch above
    // and unequips its power-up.
    store->Equip(equipId);
    for (int i = 0; i < row.switchOffCount; ++i)
        if (engine::Toggle* other = this->*RowOf(static_cast<int>(row.switchOff[i])).equip) other->SetIsOn(false);
}

void GUIManager::TogglePowerShotAction() { ToggleRow(RowOf(0)); }
void GUIManager::ToggleSuperShotAction() { ToggleRow(RowOf(1)); }
void GUIManager::TogglePowerShieldAction() { ToggleRow(RowOf(2)); }
void GUIManager::ToggleMegaShieldAction() { ToggleRow(RowOf(3)); }
void GUIManager::ToggleUltraShieldAction() { ToggleRow(RowOf(4)); }
void GUIManager::ToggleFastStartAction() { ToggleRow(RowOf(5)); }
void GUIManager::ToggleTurboStartAction() { ToggleRow(RowOf(6)); }
void GUIManager::ToggleOneCrystalShotAction() { ToggleRow(RowOf(7)); }

// Asks for the equip bubble after a purchase until it has been shown once. If the player leaves
// the store before it opens, the flag stays unset and the next purchase tries again.
void GUIManager::LoadKeyTutorialEquip() {
    if (!PersistenceHelper::Load<bool>(DataKey::HowToEquipTutorial)) StartSequence(StartHowToEquipTutorial());
}

// Does not look at the shown flag, so the player can call this bubble up as often as wanted.
void GUIManager::SpaceStoreHelpAction() { StartSequence(StartSpaceStoreTutorial()); }

// The bubble is taken by value because the coroutine runs on after its caller has returned; the
// copy lives in its frame, where a reference might be left dangling. It waits 0.3 real seconds,
// checks the screen, then opens.
engine::Sequence GUIManager::ShowBubble(Bubble bubble) {
    // The list stops moving before the wait, so it cannot scroll away under a bubble about to
    // open. Both ways out must free it again: the early return below and CloseBubble.
    if (bubble.overStore && scrollSpaceStore) scrollSpaceStore->SetEnabled(false);
    co_await SequenceHelper::WaitForRealSeconds(kBubbleDelaySeconds);
    // A player who left the bubble's screen in the meantime (a run started from the menu) would
    // find it over the game, taking every touch: it waits for the next visit instead.
    Panel* screen = bubble.overStore ? spaceStorePanel : mainMenuPanel;
    // The null test matters because two unset pointers would compare equal and the alpha would
    // then be read through null. The alpha test rules out a panel that is still current but no
    // longer visible.
    if (currentPanel != screen || !screen || screen->alpha <= 0) {
        if (bubble.overStore && scrollSpaceStore) scrollSpaceStore->SetEnabled(true);
        co_return;
    }
    DialogPopupSfx();
    OpenOverlay(this->*bubble.panel);
    if (engine::Image* image = this->*bubble.image) image->SetEnabled(true);
    // Saved only once the bubble is open, so one given up after the wait is still due.
    PersistenceHelper::Save(bubble.shownFlag, true);
    GameTrace::Emit("bubble", {{"name", bubble.name}, {"open", true}});
}

// Undoes what ShowBubble did to the overlay, the image and the list. The shown flag needs nothing
// here, as it was saved on opening.
void GUIManager::CloseBubble(const Bubble& bubble) {
    CloseOverlay(this->*bubble.panel);
    if (engine::Image* image = this->*bubble.image) image->SetEnabled(false);
    if (bubble.overStore && scrollSpaceStore) scrollSpaceStore->SetEnabled(true);
    GameTrace::Emit("bubble", {{"name", bubble.name}, {"open", false}});
}

engine::Sequence GUIManager::StartSpaceStoreTutorial() { return ShowBubble(kSpaceStoreBubble); }
engine::Sequence GUIManager::StartHowToBuyTutorial() { return ShowBubble(kHowToBuyBubble); }
engine::Sequence GUIManager::StartHowToEquipTutorial() { return ShowBubble(kHowToEquipBubble); }
engine::Sequence GUIManager::StartEquippedBarTutorial() { return ShowBubble(kEquippedBarBubble); }
engine::Sequence GUIManager::StartHowToGetYellowCrystalsTutorial() {
    return ShowBubble(kHowToGetYellowCrystalsBubble);
}

// The back key leaves the store even under a bubble (the bubble takes touches, not keys): the
// bubble goes with the screen it explains instead of covering the main menu.
void GUIManager::CloseStoreBubbles() {
    const auto open = [this](const Bubble& bubble) {
        const Panel* panel = this->*bubble.panel;
        return panel && panel->blocksRaycasts;
    };
    if (open(kSpaceStoreBubble)) CloseSpaceStoreTutorial();
    for (const Bubble* bubble : {&kHowToBuyBubble, &kHowToEquipBubble, &kHowToGetYellowCrystalsBubble})
        if (open(*bubble)) CloseBubble(*bubble);
}

void GUIManager::CloseSpaceStoreTutorial() {
    CloseBubble(kSpaceStoreBubble);
    // This bubble alone has an animator to switch off as it closes.
    if (helpSpaceStoreAnimator) helpSpaceStoreAnimator->SetEnabled(false);
}
void GUIManager::CloseHowToBuyTutorial() { CloseBubble(kHowToBuyBubble); }
void GUIManager::CloseHowToEquipTutorial() {
    CloseBubble(kHowToEquipBubble);
    // With the bubble out of the way, the flash can lead the eye to the row of the power-up just
    // bought.
    SparkUpYouHave();
}
void GUIManager::CloseEquippedBarTutorial() { CloseBubble(kEquippedBarBubble); }
void GUIManager::CloseHowToGetYellowCrystalsTutorial() { CloseBubble(kHowToGetYellowCrystalsBubble); }

// Flashes the spark of the last bought power-up's row for two seconds. Without a player there is
// no purchase to look up, and nothing happens.
void GUIManager::SparkUpYouHave() {
    const auto* player = PlayerManager::Instance();
    if (!player) return;
    const StoreRow& row = RowOf(static_cast<int>(player->LastPowerupBought()));
    if (engine::UIParticles* spark = this->*row.spark) {
        spark->Flash(kRowSparkSeconds);
        GameTrace::Emit("spark", {{"name", spark->gameObject().name()}, {"on", true}});
    }
}

// Sets both store sparks to the wanted state, skipping one that is not assigned. A caller that
// needs to know whether they were playing must ask first, as SpaceStoreAction does.
void GUIManager::EnableSparkEffect(bool enableEffect) {
    for (engine::UIParticles* spark : {sparkStoreLeft, sparkStoreRight}) {
        if (!spark) continue;
        // Compared before the state changes, so the trace records real changes and not repeated
        // calls.
        if (spark->isPlaying() != enableEffect)
            GameTrace::Emit("spark", {{"name", spark->gameObject().name()}, {"on", enableEffect}});
        if (enableEffect)
            spark->Play();
        else
            spark->Stop();
    }
}

// True records that the sparks have already led the player to the store, so it holds them back; it
// does not turn them on.
void GUIManager::SetStoreEffect(bool visible) { PersistenceHelper::Save(DataKey::EffectStore, visible); }

bool GUIManager::GetStoreEffect() const { return PersistenceHelper::Load<bool>(DataKey::EffectStore); }

// Starts the sparks for a player with enough crystals who has not yet followed them, and stops
// them otherwise: 5 crystals leave them off, 6 turn them on. Without a player the count is 0, so
// they stay off.
void GUIManager::ShowEffectStore() {
    const auto* player = PlayerManager::Instance();
    const int crystals = player ? player->GetNumberYellowCrystals() : 0;
    EnableSparkEffect(!GetStoreEffect() && crystals >= kCrystalsForStoreSparks);
}

// Brings the main menu's three slots in line with the inventory. Power-ups the player no longer
// has are unequipped first, or a used-up one could still show its icon.
void GUIManager::LoadEquippedBar() {
    if (auto* store = SpaceStoreManager::Instance())
        for (const PowerupInfo& row : kPowerups)
            if (!store->HasItem(std::string(row.itemId))) store->UnEquip(std::string(row.equipId));

    // Returns the icon of the first equipped choice, so the order of each list decides if more
    // than one is equipped. The result refers to a string of the manager, not to the temporary
    // list, and so stays valid after the call.
    auto firstEquipped = [](std::initializer_list<std::pair<Powerup, const std::string*>> choices,
                            const std::string& fallback) -> const std::string& {
        for (const auto& [powerup, icon] : choices)
            if (Equipped(powerup)) return *icon;
        return fallback;
    };
    // The three slots follow the store's categories, whose rows switch each other off. An empty
    // category shows its default icon.
    SetSlot(equippedBarAttackSlot,
            firstEquipped({{Powerup::PowerShot, &powerShotIcon}, {Powerup::SuperShot, &superShotIcon}},
                          attackDefaultIcon));
    SetSlot(equippedBarDefenseSlot, firstEquipped({{Powerup::PowerShield, &powerShieldIcon},
                                                   {Powerup::MegaShield, &megaShieldIcon},
                                                   {Powerup::UltraShield, &ultraShieldIcon}},
                                                  defenseDefaultIcon));
    SetSlot(equippedBarMiscSlot, firstEquipped({{Powerup::FastStart, &fastStartIcon},
                                                {Powerup::TurboStart, &turboStartIcon},
                                                {Powerup::CrystalShot, &oneCrystalIcon}},
                                               miscDefaultIcon));
    // Three things must hold: a game has been started, something has been equipped, and the bubble
    // has not been shown. The first is tested by existence because PlayAction saves false there,
    // so loading the value would not tell a started game from none.
    if (PersistenceHelper::Exists(DataKey::FirstGameExecution) && PersistenceHelper::Load<bool>(DataKey::FirstEquippedItem) &&
        !PersistenceHelper::Load<bool>(DataKey::EquippedBarTutorial))
        StartSequence(StartEquippedBarTutorial());
}
