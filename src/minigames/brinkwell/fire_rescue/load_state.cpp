/*
 * Prepares a level for play: Startup covers the screen, clears what the last level left, settles
 * which level to load and starts the load. The load reports back to OnLoaded, which hands the
 * fader to the manager's FinishLoad. ClearLevel is static and works on the manager it is given, so
 * it needs no load state to run.
 */
#include "minigames/brinkwell/fire_rescue/load_state.h"

#include "minigames/brinkwell/fire_rescue/game_camera.h"
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/framework/effects/black_fader.h"

LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueLoadGameState,
             Brinkwell::FireRescue::FireRescueGameState)

namespace Brinkwell::FireRescue {

void FireRescueLoadGameState::OnCreate() {
    gameManager = GetComponent<FireRescueGameManager>();
    if (gameManager)
        hud = gameManager->hud;
}

void FireRescueLoadGameState::ClearLevel(FireRescueGameManager& manager) {
    if (manager.gameCamera) {
        // The camera's state goes before the reset, so the old state is no longer in charge when
        // the start position is restored.
        manager.gameCamera->RemoveState();
        manager.gameCamera->ResetToStart();
    }
    manager.ClearEnvironment();
    manager.ClearCanvasOverlays();
    manager.ClearStoryScenes();
    manager.RemoveSmokeEffects();
    manager.RemoveCharacterDamageBorder();
    manager.ResetCanvasContainerAnchorOffset();
    if (const Ref<FireRescueHud> hud = manager.hud) {
        hud->ClearContents();
        hud->ClearMessages();
        hud->RemoveCharacterHudStatusProfile();
        hud->RemoveFireTargetLocationManager();
        hud->SetControlsVisible(false);
    }
}

void FireRescueLoadGameState::Startup() {
    FireRescueGameManager& manager = *gameManager;
    manager.isPlayingGame = false;
    // Made before ClearLevel so that the room is taken apart under cover, and kept in a member
    // because OnLoaded needs it later.
    m_Fader = Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform);
    ClearLevel(manager);
    // The tutorial is played first, whatever level was chosen, until it is done.
    if (!FireRescueBrinkwellUtil::IsTutorialComplete(FireRescueBrinkwellUtil::GetPlayer(),
                                                     GameType::FIRE_RESCUE))
        manager.levelData = manager.gameData->GetTutorialLevel();
    manager.StartLoadingEnvironment({this, &FireRescueLoadGameState::OnLoaded});
}

void FireRescueLoadGameState::OnLoaded() {
    gameManager->FinishLoad(m_Fader);
}

}
