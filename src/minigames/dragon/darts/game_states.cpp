/*
 * Carries a dart run from a cleared board to the reported score, as three states that all work
 * through the manager found beside them. Loading resets the session and attaches a scene; play
 * then takes the scene's targets nearest first. A shot passes through the ready, started, hit and
 * completed handlers, which share the manager's session data and the HUD's shot slots. When the
 * slots' score animations end, OnScoringDone enables the next target, loads the next scene or
 * completes the run. Completion is only a flag until the frame step sees it and switches to the
 * last state, which stores the score and ends the game.
 */
#include "minigames/dragon/darts/game_states.h"

#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/dragon/darts/camera.h"
#include "minigames/dragon/darts/dart.h"
#include "minigames/dragon/darts/hud.h"
#include "minigames/dragon/darts/player.h"
#include "minigames/dragon/darts/story_resolver.h"
#include "minigames/dragon/darts/targets.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/host/minigame_data.h"

LUM_DESCRIBE(VenomTargets::VenomTargetsLoadGameState, VenomTargets::VenomTargetsGameState)
LUM_DESCRIBE(VenomTargets::VenomTargetsGameActiveState, VenomTargets::VenomTargetsGameState,
             Watched(bullseyesSoFar))
LUM_DESCRIBE(VenomTargets::VenomTargetsGameCompleteState, VenomTargets::VenomTargetsGameState)

namespace VenomTargets {
namespace {

using Result = BlowDartArrow::HitTargetResultType;
using MessageType = VenomTargetsScoreMessage::MessageType;
namespace Extensions = Dudu::ComponentExtensions;

constexpr float FadeOutDelay = 0.1f;
constexpr float FadeOutSeconds = 1;
constexpr float NextSceneFadeSeconds = 0.3f;
constexpr float NextSceneDelay = 1;
constexpr float CameraRaise = 2;
constexpr float CameraDepth = -12;
constexpr float FirstMoveSeconds = 3;
constexpr float FirstMoveDelay = 1;
constexpr float WordRaise = 1.2f;
constexpr float LabelRaise = 0.7f;
constexpr float MultiplierRaise = 0.4f;
// Sideways offsets of the "x2" word from the strike point. Doubled values under 100 have at most
// two digits and use the near offset; longer numbers push the word further out.
constexpr float MultiplierNearRight = 0.5f;
constexpr float MultiplierFarRight = 0.7f;
// Lowest closeness at which a hit outside the bull's-eye still earns the NiceText word.
constexpr float NiceCloseness = 0.75f;
constexpr float ResultsDelay = 1;
constexpr char PerfectText[] = "PERFECT!";
constexpr char NiceText[] = "Nice!";
constexpr char MultiplierText[] = "x2";

// The lookup's result is dereferenced unchecked, so a state can only work where this call finds a
// manager.
VenomTargetsGameManager& ManagerOf(const Component& state) {
    return *state.GetComponent<VenomTargetsGameManager>();
}

// Looks the fader up under the canvas each time, because one method creates it and a later
// callback needs it. The result may be empty, and both callers test for that.
Ref<Dudu::BlackFader> FindFader(VenomTargetsGameManager& manager) {
    return manager.canvasTransform->GetComponentInChildren<Dudu::BlackFader>();
}

}

void VenomTargetsLoadGameState::Startup() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    // Camera and player may both be absent at this point, so each is tested before its state is
    // removed; the HUD has to exist.
    if (manager.gameCamera)
        manager.gameCamera->RemoveState();
    if (const Ref<Player> player = manager.CurrentPlayer())
        player->RemoveState();
    VenomTargetsHud& hud = *manager.hud;
    hud.ResetToStart();
    hud.SetVisible(false);
    hud.ClearMessages();
    manager.RemoveStoryScenes();
    manager.sessionData.Reset();
    // The load call below takes no scene number, so the index has to be back at zero before it.
    // LoadNextScene likewise raises the index before its own load.
    manager.currentScene = 0;
    manager.scrollableView->ClearContents();
    manager.scrollableView->ResetToStart();
    // The fader goes up before loading starts, so the scene is attached behind it; OnAttached then
    // fades it away.
    Instantiate(manager.BlackFaderTemplate, manager.canvasTransform);
    manager.StartLoadingEnvironment({this, &VenomTargetsLoadGameState::OnAttached});
}

// Runs once the scene is attached. The game load is reported right after the fade is started,
// without waiting for the fade's 0.1 s delay and 1 s length.
void VenomTargetsLoadGameState::OnAttached() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    if (const Ref<Dudu::BlackFader> fader = FindFader(manager))
        fader->FadeOut(FadeOutDelay, FadeOutSeconds);
    manager.OnGameLoad(manager.InputData());
}

// Ends the loading begun in Startup, so that it doesn't outlast the state whose method it calls
// back.
void VenomTargetsLoadGameState::Shutdown() {
    ManagerOf(*this).StopLoadingEnvironment();
}

// The order matters: the character must exist before targets are sorted by their distance from it
// and before the camera is placed at it, and the targets must be collected before the first can be
// enabled.
void VenomTargetsGameActiveState::Startup() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    // The streak starts at zero here and isn't touched on a scene change, so it can run on from
    // one scene into the next.
    bullseyesSoFar = 0;
    VenomTargetsHud& hud = *manager.hud;
    // A level without a stored result hides the label, and the best score is read only when there
    // is one.
    const bool hasBest = VenomTargetsUtil::HasPlayerResult(manager.levelData.id);
    hud.bestScoreLabel->SetVisible(hasBest);
    if (hasBest)
        hud.bestScoreLabel->SetCurrentValue(
            VenomTargetsUtil::GetPlayerLevelBestScore(manager.levelData.id));
    const Ref<Player> player = manager.CurrentPlayer();
    player->CreateCharacter();
    manager.scrollableView->isInteractionEnabled = false;
    CollectTargets();
    hud.SetVisible(true);
    hud.SetAnimatedOut();
    EnableNextTarget();
    PlaceCameraAtCharacter();
    musicAudioChannel = manager.PlayMusic(manager.menuMusicAudioClip);
    // The flag lives on the manager and is cleared on first use, so a later Startup with the same
    // manager goes straight to OnTitleClosed unless the flag is set again.
    if (manager.showTitleScreenOnStart) {
        manager.showTitleScreenOnStart = false;
        manager.ShowTitleScreen({this, &VenomTargetsGameActiveState::OnTitleClosed});
    } else {
        OnTitleClosed();
    }
    using Self = VenomTargetsGameActiveState;
    // These four subscriptions are dropped again in Shutdown. The game start is announced only
    // after they are in place.
    manager.onShotFireReady.Add(this, &Self::OnShotFireReady);
    manager.onShotFireStarted.Add(this, &Self::OnShotFireStarted);
    manager.onShotFireCompleted.Add(this, &Self::OnShotFireCompleted);
    manager.onTargetHit.Add(this, &Self::OnTargetHit);
    manager.OnGameStart();
}

// Players who have done the tutorial get the camera move and then StartGame. Others get the
// instructions first, and their path leads through the tutorial story to a restart.
void VenomTargetsGameActiveState::OnTitleClosed() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    manager.SetInteractionEnabled(false);
    manager.hud->AnimateIn();
    if (BrandUtil::IsTutorialComplete(BrandUtil::GetPlayer(), GameType::VENOM_TARGETS)) {
        AnimateSceneIn({this, &VenomTargetsGameActiveState::StartGame});
        return;
    }
    manager.ShowInstructions(0, {this, &VenomTargetsGameActiveState::OnInstructionsClosed});
}

void VenomTargetsGameActiveState::OnInstructionsClosed() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    // Saved before the story is told, so the next pass through OnTitleClosed takes the starting
    // branch instead of showing the instructions again.
    BrandUtil::SaveTutorialComplete(GameType::VENOM_TARGETS);
    BrandUtil::SetStoryPlayed(StoryNames::TUTORIAL);
    // No callback is passed, so StartGame isn't called on this path: isStarted isn't set by it,
    // and OnFrame ignores the pause key and completion while that flag is unset.
    AnimateSceneIn({});
    manager.PlayStoryScene(StoryNames::TUTORIAL,
                           {this, &VenomTargetsGameActiveState::OnTutorialTold});
}

// Play doesn't continue from the tutorial's scene; the game is restarted for the real run.
void VenomTargetsGameActiveState::OnTutorialTold() {
    ManagerOf(*this).RestartGame();
}

// Shared by the first scene and the later ones, which differ only in what follows the camera move.
// Player and scrolling are enabled at once, while `onComplete` waits for the 1 s delay and the 3 s
// move. Every path here has run EnableNextTarget first, which sets the manager's current target.
void VenomTargetsGameActiveState::AnimateSceneIn(Action<> onComplete) {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    const Ref<Player> player = manager.CurrentPlayer();
    player->SetState<PlayerActiveState>();
    player->SetInteractionEnabled(true);
    manager.scrollableView->isInteractionEnabled = true;
    manager.gameCamera->MoveToCurrentTarget(FirstMoveSeconds, onComplete, FirstMoveDelay, 1);
    PlayGameMusic();
}

// The last scene starts its own clip. In other scenes a game clip that is already playing is left
// alone, so the music isn't started over at each scene change.
void VenomTargetsGameActiveState::PlayGameMusic() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    if (manager.IsLastScene())
        musicAudioChannel = manager.PlayMusic(manager.gameEndMusicAudioClip);
    else if (!manager.IsPlayingMusic(manager.gameMusicAudioClip))
        musicAudioChannel = manager.PlayMusic(manager.gameMusicAudioClip);
}

// Opens the gate in OnFrame for the pause key and for completion. Later scenes go to StartScene
// directly, as the flag is already set by then.
void VenomTargetsGameActiveState::StartGame() {
    ManagerOf(*this).sessionData.isStarted = true;
    StartScene();
}

// Per-scene setup, run when the camera has reached the target: the ring story, the camera limits
// and the background layers.
void VenomTargetsGameActiveState::StartScene() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    const VenomTargetsSceneContainer& container = *manager.sceneContainer;
    const std::string ringKey = StoryNames::BONUS_SCORE_RING_LEVEL;
    if (container.HasSpecialRingPickup() && !BrandUtil::HasPlayedStory(ringKey)) {
        // Marked before it is played, so the story is told for the first scene with a special ring
        // and not for the ones after it.
        BrandUtil::SetStoryPlayed(ringKey);
        manager.PlayStoryScene(ringKey);
    }
    // Only the upper bounds come from the scene's marker; the lower ones stay as they are. A scene
    // without a marker leaves all bounds alone.
    if (container.cameraScrollLimit) {
        const Vector3 limit = container.cameraScrollLimit->GetPosition();
        manager.gameCamera->boundsX.max = limit.x;
        manager.gameCamera->boundsY.max = limit.y;
    }
    backgroundParralaxLayers =
        container.GetObject()->GetComponentsInChildren<BackgroundParralaxLayer>();
    // The layers are collected before the camera gets the callback that walks them. The direct
    // call afterwards brings them up to date without waiting for a camera update.
    manager.gameCamera->onUpdate = {this, &VenomTargetsGameActiveState::RefreshLayers};
    RefreshLayers();
}

void VenomTargetsGameActiveState::RefreshLayers() {
    for (const Ref<BackgroundParralaxLayer>& layer : backgroundParralaxLayers) {
        if (layer)
            layer->Invalidate();
    }
}

// Builds the playing order for one scene. Inactive targets are included in the search, so a target
// that is switched off still counts towards the total.
void VenomTargetsGameActiveState::CollectTargets() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    const Vector3 from = manager.CurrentPlayer()->character->GetObject()->GetPosition();
    currentTargets =
        manager.sceneContainer->GetObject()->GetComponentsInChildren<Target>(Search::WithInactive);
    // Distances are taken once, from where the character stands now, and the order then stays
    // fixed for the scene. The sort is stable: targets at distances 9, 4 and 4 are played as the
    // first 4, the second 4, then 9.
    std::ranges::stable_sort(currentTargets, {}, [from](const Ref<Target>& target) {
        return (target->GetObject()->GetPosition() - from).Length();
    });
    VenomTargetsSessionData& session = manager.sessionData;
    // Progress is counted per scene, so both the hits and the total start anew here.
    session.targetsHit = 0;
    session.numTargets = int(currentTargets.size());
    manager.hud->targetProgressInfo->SetProgressValue(0);
    manager.hud->targetProgressInfo->SetTotalValue(session.numTargets);
}

// A character at x 3, y 1 puts the camera at (3, 3, -12): same column, two units higher, at a
// fixed depth.
void VenomTargetsGameActiveState::PlaceCameraAtCharacter() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    const Vector3 at = manager.CurrentPlayer()->character->GetObject()->GetPosition();
    manager.gameCamera->SetPosition({at.x, at.y + CameraRaise, CameraDepth});
}

// Makes the front of the list current and gives it a fresh set of shots. The target stays in the
// list until OnShotFireCompleted erases it, so the front is always the nearest one not yet
// completed.
void VenomTargetsGameActiveState::EnableNextTarget() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    manager.CurrentPlayer()->RemovePreviousShotPath();
    // A scene needs at least one target. OnScoringDone checks the list itself, so this is met only
    // when a newly collected scene has none.
    if (currentTargets.empty())
        throw std::out_of_range("The dart game's scene has no target left");
    manager.currentTarget = currentTargets.front();
    VenomTargetsSessionData& session = manager.sessionData;
    session.shotsTaken = 0;
    session.bestShotIndex = 0;
    session.isShotCompleted = false;
    session.shotsRemaining = manager.currentTarget->numShots;
    manager.currentTarget->SetIsAvailable(true);
    // The slots are built from the manager's current target and its shot count, so this comes
    // after the assignment above; they must exist before they can be animated.
    manager.hud->shotProgressInfo->UpdateCurrentShots();
    manager.hud->shotProgressInfo->AnimateInShots();
}

// Does nothing until StartGame has run. After that it opens the options menu on the pause key and
// watches for a completed run.
void VenomTargetsGameActiveState::OnFrame() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    if (!manager.sessionData.isStarted)
        return;
    if (Dudu::BackKey::WasPauseKeyPressed()) {
        // The menu is opened at the end of the frame rather than in the middle of this update.
        Extensions::WaitForFrameEnd(this, {this, [this] { ManagerOf(*this).ShowOptionsMenu(); }});
    }
    // The one place that leaves for the final state. The handlers only set the flag, so they can
    // finish their own work before the switch.
    if (manager.sessionData.isCompleted)
        manager.SetState<VenomTargetsGameCompleteState>();
}

// Reopens the guard that OnShotFireCompleted closes, so the next shot can be counted.
void VenomTargetsGameActiveState::OnShotFireReady() {
    ManagerOf(*this).sessionData.isShotCompleted = false;
}

// Raised when the dart leaves, so during its flight and at its completion the shot's slot is
// shotsTaken - 1: the first shot makes the count 1 and uses slot 0.
void VenomTargetsGameActiveState::OnShotFireStarted() {
    ++ManagerOf(*this).sessionData.shotsTaken;
}

void VenomTargetsGameActiveState::OnTargetHit(Ref<BlowDartArrow> dart, Ref<Target> target) {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    if (target != manager.currentTarget) {
        dart->hitTargetResultType = Result::INACTIVE;
        return;
    }
    // Stays set for the target's remaining shots. One hit is enough to pass it, even if every
    // later dart misses.
    target->isHit = true;
    const Vector3 p = dart->GetObject()->GetPosition();
    const Target::Strike strike = target->Score(p);
    int value = strike.score;
    if (strike.isBullsEye) {
        manager.AddScoreMessage(p + Vector3{0, WordRaise, 0}, PerfectText,
                                int(MessageType::PERFECT));
        // A bull's-eye finishes the target early. This is acted on in OnShotFireCompleted, where
        // the shots left over turn into bonus points.
        target->isCompleted = true;
        dart->hitTargetResultType = Result::BULLS_EYE;
    } else {
        dart->hitTargetResultType = Result::NORMAL;
        if (strike.closeness >= NiceCloseness)
            manager.AddScoreMessage(p + Vector3{0, WordRaise, 0}, NiceText,
                                    int(MessageType::DEFAULT));
    }
    VenomTargetsSessionData& session = manager.sessionData;
    VenomTargetsShotProgressInfo& shots = *manager.hud->shotProgressInfo;
    const int slot = session.shotsTaken - 1;
    // With no shot counted the slot would be -1, and there may be fewer slots than shots, so both
    // ends are tested.
    if (slot >= 0 && slot < int(shots.shotSlots.size()))
        shots.shotSlots[slot]->hitTargetResultType = dart->hitTargetResultType;
    if (dart->IsSpecial()) {
        // Doubled before the offset is chosen: a strike of 40 becomes 80 and uses the near offset,
        // one of 50 becomes 100 and uses the far one.
        value *= 2;
        const float right = value < 100 ? MultiplierNearRight : MultiplierFarRight;
        manager.AddScoreMessage(p + Vector3{right, MultiplierRaise, 0}, MultiplierText,
                                int(MessageType::MULTIPLIER));
    }
    // The slot keeps the doubled value, so a special dart competes for best shot with its full
    // score.
    if (slot >= 0 && slot < int(shots.shotSlots.size()))
        shots.SetScore(slot, value);
    manager.AddScoreLabel(p + Vector3{0, LabelRaise, 0}, value, dart->IsSpecial());
    // While another story is playing this one is neither told nor marked, so a later bull's-eye
    // can still bring it up.
    if (strike.isBullsEye && !manager.isPlayingStory &&
        !BrandUtil::HasPlayedStory(StoryNames::HIT_BULLSEYE)) {
        manager.PlayStoryScene(StoryNames::HIT_BULLSEYE);
        BrandUtil::SetStoryPlayed(StoryNames::HIT_BULLSEYE);
    }
}

// Settles a finished shot: streak, slot, best shot, then the target. A target ends by a
// bull's-eye, or when the shots run out after at least one hit; shots running out without a hit
// fail the run. Only an ended target goes on to the scoring below.
void VenomTargetsGameActiveState::OnShotFireCompleted() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    VenomTargetsSessionData& session = manager.sessionData;
    // Counts a shot once; further completion calls are ignored until OnShotFireReady.
    if (session.isShotCompleted)
        return;
    session.isShotCompleted = true;
    --session.shotsRemaining;
    VenomTargetsShotProgressInfo& shots = *manager.hud->shotProgressInfo;
    const int index = session.shotsTaken - 1;
    const Ref<VenomTargetsShot> slot =
        index >= 0 && index < int(shots.shotSlots.size()) ? shots.shotSlots[index] : nullptr;
    // A miss, an ordinary hit or a shot without a slot breaks the streak.
    if (slot && slot->hitTargetResultType == Result::BULLS_EYE) {
        ++bullseyesSoFar;
        // The trophy holds the longest streak: with 3 stored, a streak of 2 changes nothing and a
        // streak of 4 stores 4.
        if (Hub::TrophyProgress::Shared().GetProgress(TrophyIds::VENOM_SHARP) < bullseyesSoFar)
            Hub::TrophyProgress::Set(TrophyIds::VENOM_SHARP, bullseyesSoFar);
    } else {
        bullseyesSoFar = 0;
    }
    if (slot)
        slot->SetShotComplete();
    // A single shot has nothing to be compared with, so highlighting begins with the second.
    if (session.shotsTaken > 1)
        UpdateBestShot();
    Target& target = *manager.currentTarget;
    if (session.shotsRemaining <= 0 && target.isHit)
        target.isCompleted = true;
    if (!target.isHit) {
        if (session.shotsRemaining <= 0)
            CompleteRun(VenomTargetsSessionResultType::FAILED);
        else if (session.shotsRemaining == 1 && session.hasLimitedShots)
            manager.hud->ShowLastChanceMessage(0);
    }
    if (!target.isCompleted)
        return;
    target.SetIsAvailable(false);
    // The manager still refers to the target after this, until EnableNextTarget replaces it; only
    // the list of open targets gets shorter.
    std::erase(currentTargets, manager.currentTarget);
    ++session.targetsHit;
    manager.hud->targetProgressInfo->SetProgressValue(session.targetsHit);
    manager.hud->targetProgressInfo->PlayBounce();
    // Turns the unused shots into bonus slots. After 2 shots with 3 left, these are slots 2, 3 and
    // 4.
    for (int i = session.shotsTaken; i < session.shotsTaken + session.shotsRemaining; ++i) {
        if (i < int(shots.shotSlots.size()))
            shots.shotSlots[i]->SetBonusPoint();
    }
    const int bonus = WorldConstants::bonusShotScoreValue * session.shotsRemaining;
    const int best = shots.GetScore(session.bestShotIndex);
    // Without a bonus only the best slot plays its animation and reports the end. With one, the
    // chain starts at the best slot and runs through the later ones.
    if (bonus == 0) {
        const Ref<VenomTargetsShot> bestSlot = shots.shotSlots[session.bestShotIndex];
        bestSlot->onScoreAnimateInDone.Add(this, &VenomTargetsGameActiveState::OnScoringDone);
        bestSlot->PlayScoreAnimateIn();
    } else {
        UpdateBestShot();
        PlaySlotChain(session.bestShotIndex);
    }
    // Without orbs to send, OnScoringDone can already have run by now and reset the session for
    // the next target. Both amounts were worked out beforehand, and a completed run switches state
    // only in OnFrame, so the score is still counted.
    manager.AddScore(best + bonus);
}

// Plays slot `index` and, as its last orb departs, the next one, so neighbouring animations
// overlap. Only the final slot reports OnScoringDone: with 5 slots and index 2 the chain is 2, 3,
// 4, and 4 reports.
void VenomTargetsGameActiveState::PlaySlotChain(int index) {
    VenomTargetsShotProgressInfo& shots = *ManagerOf(*this).hud->shotProgressInfo;
    const Ref<VenomTargetsShot> slot = shots.shotSlots.at(index);
    if (index + 1 >= int(shots.shotSlots.size())) {
        slot->onScoreAnimateInDone.Add(this, &VenomTargetsGameActiveState::OnScoringDone);
    } else {
        slot->onLastScoreOrbMoveStarted.Add(this, [this, slot, index] {
            slot->onLastScoreOrbMoveStarted.RemoveAll();
            PlaySlotChain(index + 1);
        });
    }
    // Comes after the subscriptions, since a slot with no orbs raises both events inside this
    // call.
    slot->PlayScoreAnimateIn();
}

// Moves the highlight to the best shot so far. The old one is switched off first and set again
// below, even if the best shot hasn't changed.
void VenomTargetsGameActiveState::UpdateBestShot() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    VenomTargetsSessionData& session = manager.sessionData;
    VenomTargetsShotProgressInfo& shots = *manager.hud->shotProgressInfo;
    if (shots.shotSlots.empty())
        return;
    const Ref<VenomTargetsShot> previous = shots.shotSlots.at(session.bestShotIndex);
    if (previous->isShotHighlighted)
        previous->SetShotHighlight(false);
    const int taken = std::min(session.shotsTaken, int(shots.shotSlots.size()));
    // Only fired shots are compared, so bonus slots can't win. A tie keeps the earlier shot:
    // scores 30, 50, 50 give index 1.
    for (int i = 0; i < taken; ++i) {
        if (shots.GetScore(i) > shots.GetScore(session.bestShotIndex))
            session.bestShotIndex = i;
    }
    const Ref<VenomTargetsShot> best = shots.shotSlots.at(session.bestShotIndex);
    // If every shot so far missed, no slot is highlighted.
    if (best->score > 0)
        best->SetShotHighlight(true);
}

// The completed target has already left the list, so an empty list means the scene is finished.
void VenomTargetsGameActiveState::OnScoringDone() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    if (!currentTargets.empty())
        EnableNextTarget();
    else if (manager.IsLastScene())
        CompleteRun(VenomTargetsSessionResultType::PASSED);
    else
        Extensions::DelayCallback(this, NextSceneDelay,
                                  {this, &VenomTargetsGameActiveState::LoadNextScene});
    // Raised in all three cases, after the next target or the result is set; with a further scene
    // to come, that scene isn't loaded yet.
    manager.onScoreCalculateDone();
}

void VenomTargetsGameActiveState::CompleteRun(VenomTargetsSessionResultType result) {
    VenomTargetsSessionData& session = ManagerOf(*this).sessionData;
    session.resultType = result;
    session.isCompleted = true;
}

// Takes the old scene down, raises the scene index and loads again behind a black screen. Player
// and scrolling stay off until AnimateSceneIn.
void VenomTargetsGameActiveState::LoadNextScene() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    // The callback walks the old scene's background layers, so it is taken off before the scene is
    // cleared.
    manager.gameCamera->onUpdate = {};
    manager.hud->ResetProgressToStart();
    manager.scrollableView->ClearContents();
    manager.scrollableView->ResetToStart();
    const Ref<Player> player = manager.CurrentPlayer();
    player->SetState<PlayerInActiveState>();
    player->SetInteractionEnabled(false);
    manager.scrollableView->isInteractionEnabled = false;
    ++manager.currentScene;
    const auto fader =
        Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform);
    // Loading starts only when the 0.3 s fade to black has finished.
    fader->FadeIn(0, NextSceneFadeSeconds,
                  {this, [this] {
                       ManagerOf(*this).StartLoadingEnvironment(
                           {this, &VenomTargetsGameActiveState::OnNextSceneAttached});
                   }});
}

// Repeats for a later scene what Startup does for the first, in the same order: character,
// targets, camera, first target. The session's total score and the streak aren't reset.
void VenomTargetsGameActiveState::OnNextSceneAttached() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    manager.hud->shotProgressInfo->ClearCurrentShots();
    if (const Ref<Dudu::BlackFader> fader = FindFader(manager))
        fader->FadeOut(0, FadeOutSeconds);
    manager.CurrentPlayer()->CreateCharacter();
    CollectTargets();
    VenomTargetsSessionData& session = manager.sessionData;
    session.shotsTaken = 0;
    session.bestShotIndex = 0;
    manager.scrollableView->isInteractionEnabled = true;
    PlaceCameraAtCharacter();
    EnableNextTarget();
    AnimateSceneIn({this, &VenomTargetsGameActiveState::StartScene});
}

void VenomTargetsGameActiveState::Shutdown() {
    // Pending delays go first, so that a waiting LoadNextScene can't run after the state has been
    // left.
    StopAllRoutines();
    Extensions::StopAllDelayCallbacks(this);
    VenomTargetsGameManager& manager = ManagerOf(*this);
    if (const Ref<Player> player = manager.CurrentPlayer())
        player->RemoveState();
    if (manager.gameCamera) {
        manager.gameCamera->RemoveState();
        manager.gameCamera->onUpdate = {};
    }
    // Clears the events completely, other listeners included; whoever else needs them in the next
    // run has to subscribe again.
    manager.onShotFireReady.RemoveAll();
    manager.onShotFireStarted.RemoveAll();
    manager.onShotFireCompleted.RemoveAll();
    manager.onTargetHit.RemoveAll();
    manager.onSpecialHit.RemoveAll();
    manager.onScoreCalculateDone.RemoveAll();
}

void VenomTargetsGameCompleteState::Startup() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    VenomTargetsSessionData& session = manager.sessionData;
    const int levelId = manager.levelData.id;
    // Must come before the new result is added, or the score would be compared with itself.
    // Equalling the old best counts: with 300 stored, 300 sets the flag and 299 doesn't. A first
    // result doesn't set it here.
    if (VenomTargetsUtil::HasPlayerResult(levelId) &&
        session.totalScore >= VenomTargetsUtil::GetPlayerLevelBestScore(levelId))
        session.isBestTotalScore = true;
    VenomTargetsUtil::AddPlayerResults(levelId, session.totalScore);
    session.medals = MedalsFor(manager.levelData, session.totalScore);
    Extensions::DelayCallback(this, ResultsDelay,
                              {this, [this] {
                                   VenomTargetsGameManager& manager = ManagerOf(*this);
                                   // The top medal's story is told once, and the results then wait
                                   // for it to end; otherwise they follow directly.
                                   if (manager.sessionData.medals >= 3 &&
                                       !BrandUtil::HasPlayedStory(StoryNames::GOT_GOLD_MEDAL)) {
                                       BrandUtil::SetStoryPlayed(StoryNames::GOT_GOLD_MEDAL);
                                       manager.PlayStoryScene(
                                           StoryNames::GOT_GOLD_MEDAL,
                                           {this, &VenomTargetsGameCompleteState::ShowResults});
                                   } else {
                                       ShowResults();
                                   }
                               }});
}

void VenomTargetsGameCompleteState::ShowResults() {
    VenomTargetsGameManager& manager = ManagerOf(*this);
    const VenomTargetsSessionData& session = manager.sessionData;
    // A medal outside 1 to 3 is reported as 0, none.
    const int medal = session.medals >= 1 && session.medals <= 3 ? session.medals : 0;
    Hub::TrophyProgress::RaiseTo(TrophyIds::POINT_VENOM, session.totalScore);
    // Without a medal the challenge isn't touched; the second argument is true only for the top
    // medal.
    if (medal != 0)
        Skarnel::Challenge::Update(Skarnel::Challenge::VENOM_TARGETS_BIT, medal == 3);
    // `session` refers to the manager's own data, so the score is handed over before the reload
    // makes the level ready for another run.
    manager.EndGame(Minigames::MinigameOutputData(Minigames::MiniGameManager::GetMinigameSaveID(),
                                                  session.totalScore,
                                                  Minigames::MinigameMedal(medal)));
    manager.ReloadBehindResults();
}

}
