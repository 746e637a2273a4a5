/*
 * Ends a level for the local player in one of three ways: lost, won or walking out. The
 * LocalPlayer setters switch to a state whose Startup does the first work and leaves the rest to
 * timed or completion callbacks. A loss runs Startup, CloseLockdown, OnLockdownClosed and then the
 * complete state, while a win goes to the complete state after one delay. Leaving plays the exit
 * cut-scene and records the pass in the session data when it ends. The states share the manager
 * singleton and its HUD, so both must exist before any of them starts.
 */
#include "minigames/brinkwell/fire_rescue/level_end_states.h"

#include "engine/base/text.h"
#include "minigames/brinkwell/base/lockdown_doors.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/complete_state.h"
#include "minigames/brinkwell/fire_rescue/danger_status.h"
#include "minigames/brinkwell/fire_rescue/game_camera.h"
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/brinkwell/fire_rescue/messages.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::PlayerFailedLevelState, Brinkwell::FireRescue::PlayerState)
LUM_DESCRIBE(Brinkwell::FireRescue::PlayerPassedLevelState, Brinkwell::FireRescue::PlayerState)
LUM_DESCRIBE(Brinkwell::FireRescue::PlayerLeavingLevelState, Brinkwell::FireRescue::PlayerState)

namespace Brinkwell::FireRescue {
namespace {

using namespace Dudu;

constexpr Color FlashColor = Color::FromRgb(0xE5484D).WithAlpha(0.8f);

FireRescueGameManager& RescueManager() {
    return *FireRescueGameManager::Instance();
}

/// The room's danger stops hurting and spreading.
void StopDanger(FireRescueGameManager& manager) {
    if (const Ref<SceneDangerStatusManager> danger =
            manager.GetComponent<SceneDangerStatusManager>())
        danger->SetDeactivated();
}

// The HUD stays up for a while after the level is decided, so the bell and the pulse are stopped
// at once and can't run on over the ending.
void QuietIgnitionBar(const FireRescueHud& hud) {
    hud.ignitionTimerBar->StopBellRing();
    hud.ignitionTimerBar->StopColorPulse();
}

void EnterCompleteState() {
    RescueManager().SetState<FireRescueCompleteState>();
}

/// The first barrel of the room that has burnt out, which the character looks at.
Ref<SceneObject> ExplodedBarrel(const FireRescueGameManager& manager) {
    // Takes the first match in list order, which need not be the nearest barrel. The result is
    // empty when there is no room or when each barrel still has health.
    if (!manager.sceneEnvironment)
        return {};
    for (const Ref<Bomb>& bomb : manager.sceneEnvironment->bombs) {
        if (bomb && bomb->IsHealthEmpty())
            return bomb->GetObject();
    }
    return {};
}

}

// These three setters are defined here because SetState needs the complete state types, which
// local_player.h does not include.
void LocalPlayer::SetLevelFailedState() {
    SetState<PlayerFailedLevelState>();
}

void LocalPlayer::SetLevelPassedState() {
    SetState<PlayerPassedLevelState>();
}

void LocalPlayer::SetLeavingLevelState() {
    SetState<PlayerLeavingLevelState>();
}

// NONE and any unlisted value give an empty string, which Startup takes as a sign to leave the
// message's own text alone.
std::string PlayerFailedLevelState::ReasonText(FireRescueSessionFailedReasonOption reason) {
    switch (reason) {
    case FireRescueSessionFailedReasonOption::HEALTH_EMPTY:
        return Strings::ToUpper("Out Of Health");
    case FireRescueSessionFailedReasonOption::EXPLODED_BOMB:
        return Strings::ToUpper("Explosion Detected");
    case FireRescueSessionFailedReasonOption::NONE:
        break;
    }
    return {};
}

void PlayerFailedLevelState::Startup() {
    FireRescueGameManager& manager = RescueManager();
    const Ref<FireRescueLevelFailedMessage> message =
        manager.hud->ShowLevelFailedMessage(MessageDelay);
    StopDanger(manager);
    QuietIgnitionBar(*manager.hud);
    const FireRescueSessionFailedReasonOption reason = manager.sessionData.failedReasonOption;
    if (const std::string text = ReasonText(reason); !text.empty())
        message->SetInfoText(text);
    manager.PlayMusic(manager.gameEndMusicAudioClip, MusicVolume, true);
    // Just an explosion gives the character something to look at. When health ran out, an empty
    // reference is passed instead.
    if (player->character)
        player->character->SetFailedRectionState(
            reason == FireRescueSessionFailedReasonOption::EXPLODED_BOMB ? ExplodedBarrel(manager)
                                                                         : Ref<SceneObject>());
    // Leaves 3.25 seconds for the message and the character's reaction before the doors start to
    // close.
    ComponentExtensions::DelayCallback(this, LockdownDelay,
                                       {this, &PlayerFailedLevelState::CloseLockdown});
}

// Second step of a loss. The HUD's parts and the smoke go while the doors are closing, but the
// character stays until OnLockdownClosed.
void PlayerFailedLevelState::CloseLockdown() {
    FireRescueGameManager& manager = RescueManager();
    FireRescueHud& hud = *manager.hud;
    if (const Ref<ScreenFlash> flash = manager.PlayScreenFlash(FlashDelay, FlashSeconds))
        flash->startColor = FlashColor;
    // The handler is set before the doors start, so the end of the close can't come while nobody
    // listens for it. The rest of the sequence hangs on this call.
    hud.lockdownDoors->onLockdownCloseComplete = {this, &PlayerFailedLevelState::OnLockdownClosed};
    hud.lockdownDoors->PlayLockdownClose();
    hud.lockdownDoors->SetVisible(true);
    manager.PlayAudio("lock down ended", LockdownSoundVolume, 1, AudioLayerType::SFX);
    hud.RemoveFireTargetLocationManager();
    hud.RemoveCharacterHudStatusProfile();
    hud.ClearMessages();
    manager.RemoveSmokeEffects();
    manager.RemoveCharacterDamageBorder();
    hud.AnimateOut(0);
}

void PlayerFailedLevelState::OnLockdownClosed() {
    FireRescueGameManager& manager = RescueManager();
    // The doors belong to the HUD and are used by other endings too, so the handler is cleared to
    // keep a later close from calling back into this state.
    manager.hud->lockdownDoors->onLockdownCloseComplete = {};
    if (manager.gameCamera)
        manager.gameCamera->RemoveState();
    // The doors have closed on the room by now, so the container can jump back and the character
    // can vanish behind them.
    manager.ResetCanvasContainerAnchorOffset();
    player->RemoveCharacter();
    manager.hud->SetControlsVisible(false);
    // The result comes one second after the doors report closed, so at the earliest 3.25 + 1 =
    // 4.25 seconds after Startup, plus the time the doors take.
    ComponentExtensions::DelayCallback(this, ResultDelay, {this, [] { EnterCompleteState(); }});
}

void PlayerPassedLevelState::Startup() {
    FireRescueHud& hud = *RescueManager().hud;
    QuietIgnitionBar(hud);
    hud.lockdownDoors->PlayClose();
    hud.lockdownDoors->SetVisible(true);
    // Counts from the start of the close and doesn't wait for the doors to report, so a change to
    // their closing time does not move the result, which follows half a second later.
    ComponentExtensions::DelayCallback(this, ResultDelay, {this, [] { EnterCompleteState(); }});
}

void PlayerLeavingLevelState::Startup() {
    FireRescueGameManager& manager = RescueManager();
    StopDanger(manager);
    if (manager.gameCamera)
        manager.gameCamera->SetActive(false);
    if (player->character)
        player->character->SetLeavingLevelState();
    manager.hud->RemoveFireTargetLocationManager();
    manager.hud->RemoveCharacterHudStatusProfile();
    manager.HideCharacterDamageBorder();
    manager.RemoveCharacterDamageBorder();
    manager.RemoveSmokeEffects();
    manager.SetCanvasContainerAnchorOffset({0, 0}, {1, 1}, true, 0, AnchorSeconds);
    manager.hud->SetControlsVisible(false);
    // The search takes in inactive objects, so the director can lie switched off in the room until
    // it is needed.
    const Ref<ExitCutsceneDirector> cutscene =
        manager.sceneEnvironment->GetComponentInChildren<ExitCutsceneDirector>(
            Search::WithInactive);
    // The pass is recorded by the cut-scene's completion callback alone, so a room without one
    // would leave the player stuck in this state. Throwing makes the broken room show up at once.
    if (!cutscene)
        throw std::runtime_error("the fire rescue's room has no exit cut-scene");
    cutscene->onComplete = {this, &PlayerLeavingLevelState::OnCutsceneComplete};
    cutscene->Play();
}

// Unlike the other two endings, this one does not enter the complete state itself; it just writes
// the result to the session data.
void PlayerLeavingLevelState::OnCutsceneComplete() {
    RescueManager().sessionData.Complete(FireRescueSessionResultType::PASSED);
}

}
