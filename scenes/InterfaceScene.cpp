// SPDX-License-Identifier: MIT
#include "scenes/InterfaceScene.h"

#include "engine/Context.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/BlurredBackdrop.h"
#include "game/presentation/CameraManager.h"
#include "scenes/AudioClips.h"
#include "scenes/GameFlowScene.h"
#include "scenes/HelpScene.h"
#include "scenes/HighscoresScene.h"
#include "scenes/HudScene.h"
#include "scenes/KeysScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SpaceStoreScene.h"
#include "scenes/UiBuilders.h"

namespace {

// Behind every full-screen panel: the game view, darkened. The camera manager fades it.
void AddBackgroundBlur(engine::GameObject& canvas) {
    auto& blur = ui::FullScreenPanel("BackgroundBlur", canvas, false, style::kBackdrop);
    // This panel covers the whole screen, so it must let touches through to what lies under it.
    // The Image is used without a check, which relies on FullScreenPanel having put one on the
    // object.
    blur.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    auto& backdrop = blur.gameObject().AddComponent<engine::BlurredBackdrop>();
    backdrop.rect = {0, 0, style::kScreenWidth, style::kScreenHeight};
    // The rect is the size of the design screen, and stretching makes it cover a screen of another
    // shape as well.
    backdrop.anchors = engine::Anchors::Stretch();
    // The camera manager has to exist before this call to receive the panel. Without one the
    // backdrop is still built, but no pointer to it is handed over.
    if (auto* camera = CameraManager::Instance()) camera->backgroundBlur = &blur;
}

void AddInterfaceSounds(GUIManager& gui, engine::GameObject& canvas) {
    // One object under the canvas gathers the sounds, and gui.sounds keeps a pointer to each
    // source for the actions that play them.
    auto& sounds = engine::GameObject::Create("InterfaceSounds", canvas);
    gui.sounds.sfxAccessDenied = &AddSound("SfxAccessDenied", sounds, clips::kAccessDenied);
    gui.sounds.sfxDialogClose = &AddSound("SfxDialogClose", sounds, clips::kDialogClose);
    gui.sounds.sfxDialogOpen = &AddSound("SfxDialogOpen", sounds, clips::kDialogPopup);
    gui.sounds.sfxItemBuy = &AddSound("SfxItemBuy", sounds, clips::kItemBuy);
    gui.sounds.sfxItemEquip = &AddSound("SfxItemEquip", sounds, clips::kItemEquip);
    gui.sounds.sfxItemUnequip = &AddSound("SfxItemUnequip", sounds, clips::kItemUnequip);
    gui.sounds.sfxMenuSelect = &AddSound("SfxMenuSelect", sounds, clips::kMenuSelect);
    gui.sounds.sfxFreeCrystals = &AddSound("SfxFreeCrystals", sounds, clips::kFreeCrystals);
    gui.sounds.sfxSlideChange = &AddSound("SfxSlideChange", sounds, clips::kSlideChange);
}

}  // namespace

// Builds the elements first, then connects them to the rest of the game. The calls share one
// canvas and their order decides what covers what: a panel moved above AddHud would lie under the
// HUD, and alerts and the watch bar come after the full-screen panels so that they lie over them.
void AddInterface(GUIManager& gui, const InterfacePlatform& platform) {
    auto& canvas = ui::Canvas("Canvas");
    AddHud(gui, canvas);
    AddBackgroundBlur(canvas);
    AddMainMenu(gui, canvas);
    AddHelp(gui, canvas);
    AddControls(gui, canvas);
    AddKeys(gui, canvas);
    AddCredits(gui, canvas);
    AddBonusCrystals(gui, canvas);
    AddHighscores(gui, canvas);
    AddSpaceStore(gui, canvas);
    AddStoreBubbles(gui, canvas);
    AddGameFlowScreens(gui, canvas);
    AddAlerts(gui, canvas);
    AddWatchBar(gui, canvas);
    AddInterfaceSounds(gui, canvas);

    // This reads the pointer AddMainMenu stored, so it has to come after that call. The other
    // panels are not recorded as current when the interface is built.
    gui.panels.currentPanel = gui.menus.mainMenuPanel;
    // The mixer is looked up once, here, so it must already be in the context when the interface
    // is built.
    gui.settings.mainMixer = gui.context().Find<engine::AudioMixer>();
    // The interface reaches the platform through these hooks alone: quitting goes to the flow
    // screens, links to the help screen, and the kept runs, version and player to the highscores.
    gui.flow.quitApplication = platform.quit;
    gui.help.openUrl = platform.openUrl;
    gui.highscores.replays = platform.replays;
    gui.highscores.version = platform.version;
    gui.highscores.watchRun = platform.watch;
}
