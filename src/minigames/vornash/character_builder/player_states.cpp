/*
 * Carries the player's side of a round through a chain of states, each moved on by a button press,
 * a closed message or a finished movement. Choosing a level leads to the ride to the machine, then
 * to the look at the character, then to the making, which passes the parts' drag events on to the
 * Player. The check judges the placed parts, tells the verdicts one at a time, counts the score
 * up, and ends in a comparison or, on a demo level, a closing message. The states share the game
 * manager, its current scene and its session data, which have to be in place before they start.
 */
#include "minigames/vornash/character_builder/player_states.h"

#include "engine//input/input.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "hub/audio/sound_chance.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/paths/camera_movement_path.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/camera_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/framework/util/transform_extensions.h"
#include "minigames/vornash/character_builder/character.h"
#include "minigames/vornash/character_builder/character_menu.h"
#include "minigames/vornash/character_builder/game_camera.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/hud.h"
#include "minigames/vornash/character_builder/hud_messages.h"
#include "minigames/vornash/character_builder/level_setup.h"
#include "minigames/vornash/character_builder/machine.h"
#include "minigames/vornash/character_builder/machine_pieces.h"
#include "minigames/vornash/character_builder/part_check.h"
#include "minigames/vornash/character_builder/parts.h"
#include "minigames/vornash/character_builder/robot_arm.h"
#include "minigames/vornash/character_builder/scene_environment.h"
#include "minigames/vornash/character_builder/scene_transition.h"
#include "minigames/vornash/character_builder/score_screens.h"
#include "minigames/vornash/character_builder/sounds.h"
#include "minigames/vornash/character_builder/template_manager.h"

LUM_DESCRIBE(Vornash::How2Make::PlayerSelectCharacterState, Vornash::How2Make::PlayerState)
LUM_DESCRIBE(Vornash::How2Make::PlayerTransitionToMachineCharacterState,
             Vornash::How2Make::PlayerState)
LUM_DESCRIBE(Vornash::How2Make::PlayerReviewCharacterState, Vornash::How2Make::PlayerState)
LUM_DESCRIBE(Vornash::How2Make::PlayerActiveState, Vornash::How2Make::PlayerState)
LUM_DESCRIBE(Vornash::How2Make::PlayerInActiveState, Vornash::How2Make::PlayerState)
LUM_DESCRIBE(Vornash::How2Make::PlayerCheckResultState, Vornash::How2Make::PlayerState,
             Watched(progress, isScoreAnimatingIn))

namespace Vornash::How2Make {

using namespace Dudu;
using InfoContent = How2MakeMachineInfoMessage::ContentType;

namespace {

/// Camera depths of the making and of the check, and how fast it gets there.
constexpr float MakingCameraZ = -24;
constexpr float CheckCameraZ = -18.5f;
constexpr float ScoreCameraZ = -22.5f;
constexpr float CameraSpeed = 5;
// As the camera comes close for the check, the progress along the machine's top comes down to the
// window's edge, where the check's close view still holds its verdicts whole.
constexpr float CheckProgressDrop = 0.8f;
constexpr float CheckProgressSeconds = 0.4f;
/// The area that the comparison fits in view: the two machines with the caption under the
/// character, and room at the right for the button that goes on.
constexpr Vector2 ComparisonArea{36.4f, 17.5f};
/// How far the camera rises for the comparison, so that the caption stays in view.
constexpr float ComparisonRise = 0.2f;
// Units to the left for the machine and for the window's place alike, which keeps the two
// ComparisonWindowOffset apart.
constexpr float ComparisonShift = 7.27f;
constexpr float ComparisonWindowOffset = 14.41f;
// Units to the right of its resting place from which the window slides in.
constexpr float ComparisonWindowStart = 3;
constexpr float ComparisonMoveSeconds = 0.3f;
constexpr float MadeContentHeight = 175;
constexpr float ResponseContentHeight = 270;
// Units below the end of the transition's path at which the machine stands for the making.
constexpr float ReviewMachineDrop = 0.65f;
// Seconds before either help comes up; a player who does the thing sooner does not see it.
constexpr float HelpDelay = 1;
/// Degrees a part must turn from its start for the turning help to go.
constexpr float TurnedEnough = 0.5f;
// Seconds that a demo level's closing message stays up before its button is pointed out.
constexpr float DemoFocusWait = 15;
constexpr Vector2 DemoFocusSize{600, 600};
/// After this many loops of the verse, the chorus may come.
constexpr int VerseLoopsBeforeChorus = 3;
constexpr float ChorusChance = 0.3f;
/// The score count's speed grows by one a tap, to this at most.
constexpr float MaxScoreSpeed = 3;

// Looked up afresh at each call. The two helpers below go straight through it, so they need a
// manager with a current scene.
Ref<How2MakeGameManager> Manager() {
    return How2MakeGameManager::Instance();
}

Ref<SceneEnvironment> Environment() {
    return Manager()->currentScene;
}

Ref<DadidazozMachine> Machine() {
    return Environment()->machine;
}

// Adds a timer component through the owner and hands it back, so that a caller who may have to
// call it off can keep it for Cancel.
Ref<DelayedCallbackBehaviour> Delay(Component& owner, float seconds, Action<> then) {
    const Ref<DelayedCallbackBehaviour> wait = owner.AddComponent<DelayedCallbackBehaviour>();
    wait->waitTime = seconds;
    wait->onComplete = std::move(then);
    return wait;
}

// Takes the caller's own reference and empties it as it destroys the timer, so a second call does
// nothing.
void Cancel(Ref<DelayedCallbackBehaviour>& wait) {
    if (wait)
        Destroy(std::exchange(wait, {}));
}

/// A character's name as the help writes it: between double quotes.
std::string Quoted(How2MakeCharacterType type) {
    return fmt::format("\"{}\"", How2MakeUtils::GetCharacterName(type));
}

void PlayEffect(std::string_view name, float volume = 1, float pitch = 1) {
    How2MakeSounds::Play(name, volume, pitch);
}

// The sound repeats until it is stopped, so a caller has to keep the channel.
Ref<AudioChannel> PlayLoop(std::string_view name, float volume = 1) {
    return How2MakeSounds::Play(name, volume, 1, true);
}

// Declared ahead because the verse and the chorus start each other.
void PlayVerse(float volume);

/// Now and then, after a few loops of the verse, the chorus comes, and then the verse again.
void OnVerseLooped(const Ref<AudioChannel>& verse) {
    // No draw is made during the first three loops. At loop 4 a draw of 0.25 brings the chorus,
    // while 0.3 or more leaves the verse to its next completion, which draws again.
    if (verse->loopCount <= VerseLoopsBeforeChorus || Hub::SoundChance::Value() >= ChorusChance)
        return;
    const Ref<How2MakeGameManager> manager = Manager();
    if (const Ref<AudioChannel> chorus =
            manager->PlayMusic(manager->gameChorusMusicAudioClip, 1, true, true))
        chorus->onComplete.Add(chorus, [] { PlayVerse(1); });
}

/// The verse and chorus take turns for as long as they play, through the making too: their turns
/// belong to their own channels.
void PlayVerse(float volume) {
    const Ref<How2MakeGameManager> manager = Manager();
    if (const Ref<AudioChannel> verse =
            manager->PlayMusic(manager->gameVerseMusicAudioClip, volume, true, true))
        verse->onComplete.Add(verse, [verse] { OnVerseLooped(verse); });
}

}

// Needs the scene and its menu to exist already; the press is what moves the player on from here.
void PlayerSelectCharacterState::Startup() {
    Environment()->characterMenu->onStartPressed.Add(this,
                                                     &PlayerSelectCharacterState::OnStartPressed);
}

void PlayerSelectCharacterState::Shutdown() {
    // The scene or its menu may be gone by the time the state ends, so each link is tested before
    // the handler is taken off.
    if (const Ref<How2MakeGameManager> manager = Manager())
        if (manager->currentScene && manager->currentScene->characterMenu)
            manager->currentScene->characterMenu->onStartPressed.Remove(
                this, &PlayerSelectCharacterState::OnStartPressed);
}

// The level is set, saved and given its contents before the ride begins, because the states that
// follow read the level through the manager.
void PlayerSelectCharacterState::OnStartPressed(How2MakeLevelData level) {
    const Ref<How2MakeGameManager> manager = Manager();
    manager->SetLevel(0, level.id);
    // Changed as a local value: the choice is stored only when SavePlayer writes it back.
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    saved.selectedLevelId = level.id;
    How2MakeUtils::SavePlayer(saved);
    How2MakeLevelSetup::SetupLevelContents(level);
    manager->isLevelSelected = true;
    player->SetState<PlayerTransitionToMachineCharacterState>();
}

// Starts the ride's music silent and fades it up, clears the progress display away, and leaves the
// ride itself to the scene's transition, whose completion moves the player on.
void PlayerTransitionToMachineCharacterState::Startup() {
    const Ref<How2MakeGameManager> manager = Manager();
    musicAudioChannel = manager->PlayMusic(manager->gameTransitionMusicAudioClip, 0, false, true);
    manager->FadeMusicTo(manager->musicVolume, 2, 0);
    if (const Ref<How2MakeCharactersProgressInfo> progress = manager->hud->charactersProgressInfo)
        progress->AnimateOut(0, {progress, [progress] { progress->SetVisible(false); }});
    // The callback holds the player rather than this state, since the SetState it makes puts an
    // end to this state.
    const Ref<Player> owner = player;
    Environment()->transitionManager->SetState<EnvironmentSceneTransitionToMachineState>(
        [owner](EnvironmentSceneTransitionToMachineState& state) {
            state.onComplete = {owner, [owner] { owner->SetState<PlayerReviewCharacterState>(); }};
        });
}

// Replaces the base Pause without calling it, so the state stays enabled and only its music is
// held.
void PlayerTransitionToMachineCharacterState::Pause() {
    if (musicAudioChannel)
        musicAudioChannel->Pause();
}

void PlayerTransitionToMachineCharacterState::Resume() {
    if (musicAudioChannel)
        musicAudioChannel->Resume();
}

// Puts up what the player sees before building: the prompt on the machine, the best result so far,
// the objectives, and the message whose closing leads on through OnReviewClosed.
void PlayerReviewCharacterState::Startup() {
    const Ref<How2MakeGameManager> manager = Manager();
    const Ref<How2MakeHud> hud = manager->hud;
    // Hidden outright, whether or not the fade begun by the previous state has finished.
    if (hud->charactersProgressInfo)
        hud->charactersProgressInfo->SetVisible(false);
    // Begins at volume 0 so that the fade after it brings the verse in.
    PlayVerse(0);
    manager->FadeMusicTo(manager->musicVolume, 3, 0);

    const Ref<DadidazozMachine> machine = Machine();
    if (const Ref<How2MakeMachineInfoMessage> info = machine->infoMessage) {
        info->SetMessageContent(InfoContent::TRY_TO_REMEMBER);
        info->SetVisible(true);
        info->PlayShow();
    }

    const How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    // Null means that there is no result to show. The pointer comes from saved, which has to stay
    // alive while it is read.
    const auto* result =
        saved.FindLevelResult(0, manager->currentLevel, manager->currentDifficulty);
    if (const Ref<How2MakeCharacterBestResultInfo> best = hud->characterBestResultInfo) {
        if (result && result->hasPassed && result->bestScore > 0) {
            best->SetValue(result->bestScore);
            best->AnimateIn(0);
            best->SetVisible(true);
        } else {
            best->SetVisible(false);
        }
    }
    // Kept so that OnReviewClosed can animate it away; on a level without rewards it stays empty
    // and is skipped there.
    if (manager->levelData.hasResultRewards)
        m_Objectives = hud->ShowObjectivesInfoMessage(0)->GetObject();

    const Ref<How2MakeReviewCharacterMessage> review =
        hud->ShowCharacterReviewMessage({this, &PlayerReviewCharacterState::OnReviewClosed});
    // Lays the message over the machine's next button: the button's world position becomes a point
    // in the messages' area, used as the anchored position. Without such a button the message
    // stays where the HUD put it.
    if (machine->nextButtonTransform) {
        const Ref<RectTransform> area = hud->messagesTransform->GetComponent<RectTransform>();
        const Ref<Canvas> canvas = hud->GetComponentInParent<Canvas>();
        const Vector3 at = Dudu::CanvasExtensions::WorldToLocalPointInRect(
            machine->nextButtonTransform->GetPosition(), area, Camera::Main(),
            canvas ? canvas->GetCamera() : Ref<Camera>());
        if (const Ref<RectTransform> rect = review->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({at.x, at.y});
    }

    if (!How2MakeBrandUtil::HasPlayedStory(StoryNames::REMEMBER_CHARACTER_APPEARANCE)) {
        // The message takes no input until the story has ended. Its earlier setting is remembered
        // and put back, so one that was not interactive to begin with stays that way.
        const bool wasInteractive = review->isInteractionEnabled;
        review->isInteractionEnabled = false;
        const float wait = manager->IsDemoLevel() ? 2 : 1;
        Delay(*this, wait,
              {review, [review, wasInteractive] {
                   // Marked when the story starts, not when it ends, so a story broken off halfway
                   // still counts as played.
                   How2MakeBrandUtil::SetStoryPlayed(StoryNames::REMEMBER_CHARACTER_APPEARANCE);
                   Manager()->PlayStoryScene(StoryNames::REMEMBER_CHARACTER_APPEARANCE,
                                             {review, [review, wasInteractive] {
                                                  review->isInteractionEnabled = wasInteractive;
                                              }});
               }});
    }
}

// Clears away what Startup put up and moves the machine to its working place; the making begins
// only when that move is complete.
void PlayerReviewCharacterState::OnReviewClosed() {
    const Ref<How2MakeGameManager> manager = Manager();
    if (m_Objectives)
        if (const auto objectives = m_Objectives->GetComponent<ObjectivesInfoMessage>())
            objectives->AnimateOut();
    const Ref<DadidazozMachine> machine = Machine();
    if (machine->infoMessage)
        machine->infoMessage->Throw();
    if (const Ref<How2MakeCharacterBestResultInfo> best = manager->hud->characterBestResultInfo)
        best->AnimateOut(0, {best, [best] { best->SetVisible(false); }});
    // The manager's event, for the look at the character. The player's event of the same name
    // comes at the end of the check.
    manager->onReviewCompleted();
    const Vector3 end = Environment()->transitionManager->ToMachinePathEndPostion();
    const Ref<Player> owner = player;
    // With the drop of 0.65, a path that ends at y 2 leaves the machine at 1.35.
    machine->MoveTo(end - Vector3(0, ReviewMachineDrop, 0), {1, 1, 1}, 0.3f, 0.4f,
                    {owner, [owner] {
                         if (Manager()->IsDemoLevel())
                             Machine()->CurrentCharacter()->SetHintsVisible(true);
                         owner->SetState<PlayerActiveState>();
                     }});
}

// Brings the parts in and hands them over to the player. Each part goes through PartShowState and
// then MakeDraggable by itself, so they become draggable one by one and not all together.
void PlayerActiveState::Startup() {
    const Ref<How2MakeGameManager> manager = Manager();
    manager->isPlayingLevel = true;
    const Ref<DadidazozMachine> machine = Machine();
    machine->SetProgressVisible(true);
    machine->CurrentCharacter()->SetIsGuide(manager->sessionData.partIds);
    // The parts wake with their container, so it shows before they start to appear.
    machine->SetPartsContainerVisible(true);
    availableParts = machine->AvailableParts();
    for (const Ref<Part>& part : availableParts) {
        // The delay and the completion are set through onBeforeStartup, that is, before the new
        // state starts. The random delay, up to 0.3 seconds, keeps the parts from popping up in
        // step.
        part->SetState<PartShowState>([this, part](PartShowState& show) {
            show.startDelay = RandomUtil::GetRange(0.0f, 0.3f);
            show.onComplete = {this, [this, part] { MakeDraggable(part); }};
        });
    }
    if (!manager->IsTutorialLevel()) {
        ArmDragHelp();
        ArmRotationHelp();
    }
    // Only the depth changes, as x and y are passed back unaltered. The making counts as started
    // when the camera arrives, whatever the parts are doing by then.
    const Vector3 camera = manager->gameCamera->WorldPosition();
    const Ref<Player> owner = player;
    manager->gameCamera->MoveTo({camera.x, camera.y, MakingCameraZ}, CameraSpeed,
                                {owner, [owner] { owner->onMakingStarted(); }});
}

// Called from the appearing state's completion, and replaces that state. The part's four callbacks
// hold one handler each, so assigning them here drops whatever was set before.
void PlayerActiveState::MakeDraggable(Ref<Part> part) {
    part->SetState<PartDraggableState>();
    part->onDragStarted = {this, &PlayerActiveState::OnDragStarted};
    part->onDragUpdated = {this, &PlayerActiveState::OnDragUpdated};
    part->onDragEnded = {this, &PlayerActiveState::OnDragEnded};
    part->onDropped = {this, &PlayerActiveState::OnDropped};
}

// Locks the parts that are not being dragged, so that one is carried at a time; OnDragEnded
// unlocks them.
void PlayerActiveState::OnDragStarted(Ref<Part> part) {
    for (const Ref<Part>& other : availableParts)
        if (other && !other->isDragging)
            other->isInteractionEnabled = false;
    // The player's listeners hear of it before the manager's, among them DismissDragHelp while
    // that help is armed.
    player->onPartDragStarted(part);
    Manager()->onPartDragStarted(part);
}

// DismissRotationHelp follows the turning through this event while it is armed.
void PlayerActiveState::OnDragUpdated(Ref<Part> part) {
    player->onPartDragUpdated(part);
}

void PlayerActiveState::OnDragEnded(Ref<Part> part) {
    const How2MakeSessionData& session = Manager()->sessionData;
    // Once the last part is in, nothing more may be picked up while it fades.
    if (session.partsAdded < session.partsTotal)
        for (const Ref<Part>& other : availableParts)
            if (other)
                other->isInteractionEnabled = true;
    // The part is marked as used before onPartAdded goes out, so its listeners already see it as
    // placed. The drag's end is announced last, for a placed part and a missed one alike.
    if (part->isWithinDropArea) {
        part->isUsed = true;
        player->onPartAdded(part);
    }
    player->onPartDragEnded(part);
}

void PlayerActiveState::OnDropped(Ref<Part> part) {
    player->onPartDropped(part);
}

// Does nothing when the saved data says that this help was already given. Otherwise it waits for
// the delay to show the message and for the first drag to dismiss it.
void PlayerActiveState::ArmDragHelp() {
    if (How2MakeUtils::GetPlayer().HasMessageShown(HelpMessageNames::DRAG_PART))
        return;
    // Holds while the handler is on the event, so that Shutdown takes it off only if it is still
    // there.
    m_IsDragHelpArmed = true;
    m_DragHelpDelay = Delay(*this, HelpDelay, {this, &PlayerActiveState::ShowDragHelp});
    player->onPartDragStarted.Add(this, &PlayerActiveState::DismissDragHelp);
}

void PlayerActiveState::ShowDragHelp() {
    // The timer has run, so the reference is dropped and a later Cancel has nothing to destroy.
    m_DragHelpDelay = {};
    const Ref<How2MakeGameManager> manager = Manager();
    const std::string_view start = manager->sessionData.partsAdded == 0
                                       ? "Drag a part into place to start making a "
                                       : "Drag a part into place to complete making a ";
    m_DragHelp = manager->hud->ShowHelpMessage(
        fmt::format("{}{}", start, Quoted(manager->levelData.characterType)), 0, 0);
}

// The first drag counts as having learnt it, even one made before the delay ran out. In that case
// no message is up yet, and cancelling the timer keeps it from appearing afterwards.
void PlayerActiveState::DismissDragHelp(Ref<Part>) {
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    saved.SetMessageShown(HelpMessageNames::DRAG_PART);
    How2MakeUtils::SavePlayer(saved);
    if (m_DragHelp)
        m_DragHelp->AnimateOut(0);
    Cancel(m_DragHelpDelay);
    // One drag is enough, so the handler takes itself off the event.
    player->onPartDragStarted.Remove(this, &PlayerActiveState::DismissDragHelp);
    m_IsDragHelpArmed = false;
}

// Works like the drag help but listens to drag updates, since a turn shows only while a part is
// held. On a level without angles it is not armed.
void PlayerActiveState::ArmRotationHelp() {
    if (!Manager()->levelData.isAnglesEnabled ||
        How2MakeUtils::GetPlayer().HasMessageShown(HelpMessageNames::ROTATION_HELP))
        return;
    m_IsRotationHelpArmed = true;
    m_RotationHelpDelay = Delay(*this, HelpDelay, {this, &PlayerActiveState::ShowRotationHelp});
    player->onPartDragUpdated.Add(this, &PlayerActiveState::DismissRotationHelp);
}

void PlayerActiveState::ShowRotationHelp() {
    m_RotationHelpDelay = {};
    const Ref<How2MakeGameManager> manager = Manager();
    const Ref<How2MakeTemplateManager> templates = How2MakeTemplateManager::Instance();
    const Ref<Template> prompt = manager->isTouchEnabled
                                     ? templates->RotationTouchHelpMessageTemplate
                                     : templates->RotationKeyboardHelpMessageTemplate;
    // The prompt goes under the machine's object, apart from the HUD's message, and is held here
    // until DismissRotationHelp destroys it.
    if (prompt)
        m_RotationPrompt = Instantiate(prompt, Machine()->GetObject());
    const std::string_view how =
        manager->isTouchEnabled
            ? "Tap then drag with your another finger to rotate pieces"
            : "Use the <color=yellow>left/right arrow keys</color> or <color=yellow>space bar "
              "key</color> to rotate pieces";
    m_RotationHelp =
        manager->hud->ShowHelpMessage(fmt::format("Drag and rotate a piece to make a {}.\n{}",
                                                  Quoted(manager->levelData.characterType), how),
                                      0, 0);
}

void PlayerActiveState::DismissRotationHelp(Ref<Part> part) {
    // Either direction counts: an offset of -0.6 passes, while exactly 0.5 does not. Until a part
    // has turned that far, each update stops here and the help stays armed.
    if (std::abs(part->AngleOffset()) <= TurnedEnough)
        return;
    // The message and the prompt come only after a moment, and the message may have been tapped
    // away: whichever is absent is skipped.
    if (m_RotationHelp)
        m_RotationHelp->AnimateOut(0);
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    saved.SetMessageShown(HelpMessageNames::ROTATION_HELP);
    How2MakeUtils::SavePlayer(saved);
    if (m_RotationPrompt)
        Destroy(std::exchange(m_RotationPrompt, {}));
    Cancel(m_RotationHelpDelay);
    player->onPartDragUpdated.Remove(this, &PlayerActiveState::DismissRotationHelp);
    m_IsRotationHelpArmed = false;
}

// The events belong to the player, which outlasts this state, so handlers that are still armed
// have to come off here. Timers still waiting are cancelled so that they open no help after the
// making.
void PlayerActiveState::Shutdown() {
    if (m_IsDragHelpArmed)
        player->onPartDragStarted.Remove(this, &PlayerActiveState::DismissDragHelp);
    if (m_IsRotationHelpArmed)
        player->onPartDragUpdated.Remove(this, &PlayerActiveState::DismissRotationHelp);
    Cancel(m_DragHelpDelay);
    Cancel(m_RotationHelpDelay);
}

// Judges the whole character at once and then tells the outcome piece by piece: the verdicts are
// in sessionData before the first of them is shown, and the later steps read them from there.
void PlayerCheckResultState::Startup() {
    const Ref<How2MakeGameManager> manager = Manager();
    machine = Machine();
    manager->PlayMusic(manager->gameReviewMusicAudioClip, 1, true, true);
    machine->SetPartInteractionEnabled(false);
    machine->SetPartsContainerVisible(false);
    // Points at the manager's own session data, not at a copy, so what the judging writes there is
    // seen by others who read it. It holds only while the manager lives.
    sessionData = &manager->sessionData;

    const Ref<Character> character = machine->CurrentCharacter();
    character->SetIsPreview(sessionData->partIds);
    character->SetPartsVisible(true);
    resultParts = character->CurrentParts();
    // The search takes in inactive objects because target outlines can be switched off.
    const std::vector<Ref<TargetPart>> targets =
        character->previewObject->GetComponentsInChildren<TargetPart>(Search::WithInactive);
    // From here on parts and results are matched by position: progress indexes both resultParts
    // and the session's partResults.
    How2MakePartCheck::JudgeParts(resultParts, targets, character->characterType,
                                  manager->levelData.resultRewards, *sessionData);

    const Vector3 camera = manager->gameCamera->WorldPosition();
    manager->gameCamera->MoveTo({camera.x, camera.y, CheckCameraZ}, CameraSpeed,
                                {manager, [manager] { manager->gameCamera->RemoveState(); }});
    machine->LowerProgress(CheckProgressDrop, CheckProgressSeconds);
    // Starts the round of AnimateInNextPartResult, ShowPartVerdict, HidePartVerdict and
    // OnVerdictHidden, which repeats until the results run out.
    AnimateInNextPartResult(0.2f);
    player->onMakingCompleted();
}

// Keeps the check to one pending step, as a new wait replaces the one before. Effects that run
// beside the chain use Delay instead, so this does not cancel them.
void PlayerCheckResultState::After(float seconds, Action<> then) {
    Cancel(m_Wait);
    m_Wait = Delay(*this, seconds, {this, [this, then] {
                                        // Emptied before the step runs, since the step may call
                                        // After again, and Cancel would then destroy the timer
                                        // whose callback is still running.
                                        m_Wait = {};
                                        then();
                                    }});
}

// After its start delay a part waits 0.5 seconds for its verdict, which begins to hide 0.4 seconds
// later. For the first part, with a delay of 0.2, that is at about 0.7 and 1.1 seconds.
void PlayerCheckResultState::AnimateInNextPartResult(float startDelay) {
    After(startDelay, {this, [this] {
                           const Ref<Part> part = resultParts.at(progress);
                           const Vector3 at = part->WorldPosition();
                           if (const Ref<RobotArm> arm = machine->ArmFacing(at)) {
                               const Ref<SceneObject> object = arm->GetObject();
                               const Vector3 place = object->GetPosition();
                               // The arm moves only up or down to the part's height; x and z stay.
                               object->SetPosition({place.x, at.y, place.z});
                               arm->SetVisible(true);
                               arm->PointAt(part->GetObject());
                           }
                           // The glow comes after the arm has pointed and before the verdict. It
                           // needs a timer of its own, because the next After would replace one
                           // set by After.
                           Delay(*this, 0.2f, {part, [part] { part->SetPlayHighlight(); }});
                           After(0.5f, {this, &PlayerCheckResultState::ShowPartVerdict});
                       }});
}

void PlayerCheckResultState::ShowPartVerdict() {
    const How2MakePartResultData& result = sessionData->partResults.at(progress);
    if (const Ref<How2MakeStatusResult> status = machine->statusResult) {
        status->SetStatus(result.statusType);
        status->SetVisible(true);
        status->PlayShow();
    }
    After(0.4f, {this, &PlayerCheckResultState::HidePartVerdict});
}

void PlayerCheckResultState::HidePartVerdict() {
    const Ref<Part> part = resultParts.at(progress);
    // Ends the highlight before the next part is pointed at.
    part->RemoveState();
    if (const Ref<RobotArm> arm = machine->ArmFacing(part->WorldPosition()))
        arm->SetVisible(false);
    const How2MakePartStatusType verdict = sessionData->partResults.at(progress).statusType;
    // The bar may hold fewer items than there are parts; a part without an item is simply not
    // marked there.
    if (machine->progressBar && progress < int(machine->progressBar->progressItems.size()))
        machine->progressBar->GetItem(progress)->AnimateInStatusResult(verdict, 0);
    // Raised before the verdict hides, because OnVerdictHidden takes progress as the index of the
    // next part.
    ++progress;
    if (const Ref<How2MakeStatusResult> status = machine->statusResult) {
        status->onAnimateOutComplete = {this, &PlayerCheckResultState::OnVerdictHidden};
        status->PlayHide();
    } else {
        // Without a status display no animation reports back, so the chain is carried on directly.
        OnVerdictHidden();
    }
}

void PlayerCheckResultState::OnVerdictHidden() {
    if (const Ref<How2MakeStatusResult> status = machine->statusResult) {
        // Dropped so that a later hide of the same display does not step the chain again.
        status->onAnimateOutComplete = {};
        status->SetVisible(false);
    }
    // With three results, progress is 1 and then 2 after the first two verdicts, and another part
    // follows. At 3 the parts are done, and the score comes a second later.
    if (progress < int(sessionData->partResults.size())) {
        AnimateInNextPartResult(0.5f);
        return;
    }
    player->onReviewCompleted();
    After(1, {this, &PlayerCheckResultState::AnimateInScore});
}

// The score panel opens at once, while the camera backs off after 0.1 seconds and the music
// changes after 0.2. The count itself waits until the panel's label has come in.
void PlayerCheckResultState::AnimateInScore() {
    const Ref<How2MakeGameManager> manager = Manager();
    Delay(*this, 0.1f, {manager, [manager] {
                            // Read when the timer fires, so the move is worked out from where the
                            // camera is by then.
                            const Vector3 camera = manager->gameCamera->WorldPosition();
                            manager->gameCamera->MoveTo({camera.x, camera.y - 1, ScoreCameraZ},
                                                        CameraSpeed);
                        }});
    const Ref<How2MakeScoreResult> score = machine->scoreResult;
    score->SetVisible(true);
    score->PlayShow();
    Delay(*this, 0.2f, {this, [this, manager] {
                            manager->FadeMusicTo(manager->musicVolume * 0.5f, 2, 0);
                            // The bridge is the music that Pause and Resume hold in this state.
                            // When it completes, the reference is dropped and the results music
                            // takes over.
                            musicAudioChannel = manager->PlayMusic(
                                manager->gameResultsBridgeMusicAudioClip, 1, false, true,
                                {this, [this, manager] {
                                     musicAudioChannel = {};
                                     manager->PlayMusic(manager->gameResultsMusicAudioClip, 1, true,
                                                        true);
                                 }});
                        }});
    // Every tier starts unreached, so each can fire once during this count.
    m_TierReached = {};
    isScoreAnimatingIn = false;
    m_DrumRoll = PlayLoop("drum roll");
    if (const Ref<How2MakeComputer> computer = score->computerPanel) {
        // The display starts with no arrow speed, scroll or line height and with the full arrow
        // range; each tier reached in OnScoreUpdate raises the first three and narrows the range.
        computer->arrowSpeedFactor = 0;
        computer->arrowRangeFactor = 1;
        computer->lineHeightFactor = 0;
        computer->lineScrollSpeed = 0;
    }
    score->onScoreLabelAnimatedIn = {this, &PlayerCheckResultState::OnScoreLabelAnimatedIn};
}

void PlayerCheckResultState::OnScoreLabelAnimatedIn() {
    // The motion is kept because OnFrame speeds it up on taps.
    scoreMotion = machine->scoreResult->AnimateToValue(
        sessionData->score, 1, {this, &PlayerCheckResultState::OnScoreUpdate},
        {this, &PlayerCheckResultState::OnScoreComplete});
}

// Runs at each step of the count. The first call marks the count as running, which opens OnFrame
// to taps, and starts the looping sound; each call then looks for a tier that the value has newly
// reached.
void PlayerCheckResultState::OnScoreUpdate(float value) {
    if (!isScoreAnimatingIn) {
        isScoreAnimatingIn = true;
        // Plays the sound again whenever it completes while the count runs. The lambda is passed
        // to itself, and the callback keeps a copy, because the local one is gone once this
        // function returns.
        const auto loop = [this](const auto& self) -> void {
            m_ScoreLoop = How2MakeSounds::Play("score loop");
            if (m_ScoreLoop)
                m_ScoreLoop->onComplete.Add(this, [this, self] {
                    if (isScoreAnimatingIn)
                        self(self);
                });
        };
        loop(loop);
    }
    const std::vector<How2MakeResultRewardData>& rewards = Manager()->levelData.resultRewards;
    struct Tier {
        // Index into the level's rewards. The tiers read them from 2 down to 0, so a level needs
        // at least three.
        int reward;
        float speed, scroll, height, length, range;
        const char* sound;
        float volume, pitch;
    };
    // Reaching the target of reward 1, for example, sets arrow speed 2, scroll 4, line height
    // 1.75, line length 1.2 and arrow range 0.4, and plays its sound at volume and pitch 1.
    static constexpr std::array<Tier, 3> Tiers = {{
        {2, 1.5f, 2, 1.25f, 1, 0.7f, "score status change", 0.5f, 0.9f},
        {1, 2, 4, 1.75f, 1.2f, 0.4f, "score status change", 1, 1},
        {0, 4, 6, 2.5f, 1.5f, 0.2f, "score status perfect", 1, 1},
    }};
    const Ref<How2MakeScoreResult> score = machine->scoreResult;
    for (size_t tier = 0; tier < Tiers.size(); ++tier) {
        const Tier& each = Tiers[tier];
        // Say the targets of rewards 2, 1 and 0 are 30, 60 and 90. If the value jumps from 20 to
        // 70, this update fires the first tier, and the next update skips it as reached and fires
        // the second.
        if (m_TierReached[tier] || value < rewards.at(each.reward).passTarget)
            continue;
        m_TierReached[tier] = true;
        score->PlayScorePulse();
        if (const Ref<How2MakeComputer> computer = score->computerPanel) {
            computer->arrowSpeedFactor = each.speed;
            computer->lineScrollSpeed = each.scroll;
            computer->lineHeightFactor = each.height;
            computer->lineLengthFactor = each.length;
            computer->arrowRangeFactor = each.range;
        }
        PlayEffect(each.sound, each.volume, each.pitch);
        PlayScreenFlash(0.2f, 0);
        // Ends the search, so two tiers do not sound and flash in the same update.
        break;
    }
}

void PlayerCheckResultState::OnFrame() {
    if (!isScoreAnimatingIn || !scoreMotion)
        return;
    // A mouse press and new touches in one frame make a single tap, so a speed of 1 goes to 2,
    // then to 3, and stays there.
    const bool tapped = Input::WasPressed(MouseButton::Primary) ||
                        std::ranges::any_of(Input::GetTouches(), [](const Touch& touch) {
                            return touch.phase == TouchPhase::Began;
                        });
    if (tapped)
        scoreMotion->deltaSpeed = std::min(scoreMotion->deltaSpeed + 1, MaxScoreSpeed);
}

void PlayerCheckResultState::OnScoreComplete() {
    // Lowered before the loop is stopped, so that a completion raised from then on does not start
    // the sound again.
    isScoreAnimatingIn = false;
    StopChannel(m_DrumRoll);
    StopChannel(m_ScoreLoop);
    PlayScreenFlash(0.4f, 0.1f);
    PlayEffect("drum roll end");
    const Ref<How2MakeScoreResult> score = machine->scoreResult;
    const std::vector<How2MakeResultRewardData>& rewards = Manager()->levelData.resultRewards;
    // The reward that the first tier of the count also uses, so the star burst is for scores that
    // reach at least that tier's target.
    if (sessionData->score >= rewards.at(2).passTarget)
        score->SetStarBurstVisible(true);
    // The response comes about 0.7 seconds after the count: 0.2 until the calculating arm hides
    // and 0.5 more after that.
    After(0.2f, {this, [this, score] {
                     score->HideCalculatingResultArm();
                     After(0.5f, {this, &PlayerCheckResultState::ShowResponse});
                 }});
}

// Shows whether the result passed, with the character's words, and then splits: a demo level goes
// on to its closing message, any other to the review message, whose callback opens the comparison.
void PlayerCheckResultState::ShowResponse() {
    const Ref<How2MakeScoreResult> score = machine->scoreResult;
    if (sessionData->IsResultPassed()) {
        score->ShowGoodResultArm();
        PlayEffect("crowd pleased");
        PlayEffect("yahhh", 0.8f);
    } else {
        score->ShowBadResultArm();
        PlayEffect("tongue out", 0.8f);
    }
    const Ref<How2MakeGameManager> manager = Manager();
    const How2MakeLevelData& level = manager->levelData;
    // Looked up by the score's status. When the level has no message for that status, the
    // machine's panel is left as it is.
    const auto message = std::ranges::find(level.resultMessages, sessionData->scoreStatusType,
                                           &How2MakeResultMessageData::statusType);
    if (const Ref<How2MakeMachineInfoMessage> info = machine->infoMessage;
        info && message != level.resultMessages.end()) {
        const auto response = info->SetMessageContent(InfoContent::CHARACTER_RESPONSE_MESSAGE)
                                  ->GetComponent<How2MakeMachineCharacterResponseMessage>();
        response->SetData(message->characterType, message->message);
        info->SetContentHeight(ResponseContentHeight, false);
        info->SetVisible(true);
    }
    player->onResultsShown();
    if (manager->IsDemoLevel()) {
        // The closing words wait for a story that is still being told.
        After(1, {this, [this, manager] {
                      if (!manager->isPlayingStory) {
                          PlayDemoLevelCompleteMessage();
                          return;
                      }
                      // OnDemoStoryDone takes this handler off again, so later stories do not
                      // bring the closing message back.
                      manager->onStoryCompleted.Add(this, &PlayerCheckResultState::OnDemoStoryDone);
                  }});
        return;
    }
    manager->hud->ShowReviewResultMessage({this, &PlayerCheckResultState::ShowCharacterComparison});
}

// Sets the machine with what was made beside a window with the character as it should look. The
// score panel, its arm and the message are sent off first, and the rest follows a second later.
void PlayerCheckResultState::ShowCharacterComparison() {
    const Ref<How2MakeScoreResult> score = machine->scoreResult;
    score->PlayHide();
    score->HideCurrentResultArm();
    if (machine->infoMessage)
        machine->infoMessage->Throw();
    After(1, {this, [this] {
                  const Ref<How2MakeGameManager> manager = Manager();
                  const How2MakeCharacterType type = sessionData->characterType;
                  const auto window = Instantiate<CharacterPreviewWindow>(
                      manager->CharacterPreviewWindowTemplate, manager->environmentTransform);
                  window->SetContent(type);
                  if (const Ref<How2MakeMachineInfoMessage> info = window->infoMessage) {
                      info->SetVisible(true);
                      // Full stars choose both the panel's kind and its words, so the two agree.
                      const bool perfect = sessionData->stars == GameConstants::maxStars;
                      const std::string name = How2MakeUtils::GetCharacterName(type);
                      const auto content = info->SetMessageContent(
                          perfect ? InfoContent::ITS_PERFECT : InfoContent::SHOULD_LOOK_LIKE);
                      if (const auto text = content->GetComponent<How2MakeMachineContentMessage>())
                          text->SetMessageText(Strings::ToUpper(
                              perfect ? fmt::format("It looks exactly like {}", name)
                                      : fmt::format("{} should look like this", name)));
                  }
                  if (const Ref<How2MakeMachineInfoMessage> info = machine->infoMessage) {
                      info->SetVisible(true);
                      info->SetContentHeight(MadeContentHeight, false);
                      info->SetMessageContent(InfoContent::THIS_IS_WHAT_YOU_MADE);
                  }
                  machine->SetProgressVisible(false);
                  const Vector3 camera = manager->gameCamera->WorldPosition();
                  // The fit is negated because the camera stands on the negative side of z.
                  const float fit = CameraUtil::GetCameraZToFit(Camera::Main(), ComparisonArea);
                  manager->gameCamera->MoveTo({camera.x, camera.y + ComparisonRise, -fit},
                                              CameraSpeed);

                  // Read before the machine moves, since both resting places are worked out from
                  // where it stood.
                  const Vector3 at = machine->GetObject()->GetPosition();
                  machine->MoveTo(at + Vector3(-ComparisonShift, 0, 0),
                                  machine->GetObject()->GetLocalScale(), ComparisonMoveSeconds, 0);
                  // With the machine at x 0, the window rests at 14.41 - 7.27 = 7.14 and starts
                  // from 10.14, while the machine goes to -7.27.
                  const Vector3 target = Vector3(at.x + ComparisonWindowOffset, at.y, 0) -
                                         Vector3(ComparisonShift, 0, 0);
                  window->GetObject()->SetPosition(target + Vector3(ComparisonWindowStart, 0, 0));
                  const Ref<DadidazozMachine> built = machine;
                  // The cable is shown only once the window has arrived.
                  window->MoveTo(target, {1, 1, 1}, ComparisonMoveSeconds,
                                 {built, [built] {
                                      if (built->connectingCable)
                                          built->connectingCable->SetVisible(true);
                                  }});
                  const Ref<Player> owner = player;
                  manager->hud->ShowCharacterResultMessage(
                      {owner, [owner] { owner->onResultShowComplete(); }});
              }});
}

void PlayerCheckResultState::OnDemoStoryDone() {
    Manager()->onStoryCompleted.Remove(this, &PlayerCheckResultState::OnDemoStoryDone);
    PlayDemoLevelCompleteMessage();
}

void PlayerCheckResultState::PlayDemoLevelCompleteMessage() {
    const Ref<How2MakeGameManager> manager = Manager();
    // Shared by the two callbacks below: the timer fills it in, and closing the message reads what
    // is there by then, which is nothing if the message closes first.
    auto focus = std::make_shared<Ref<TutorialFocusArea>>();
    // Its close handler is set further down, because the handler needs the timer and the timer
    // needs the message.
    const Ref<How2MakeDemoCompleteMessage> message = manager->hud->ShowDemoCompleteMessage(0, {});
    const Ref<DelayedCallbackBehaviour> wait =
        Delay(*this, DemoFocusWait, {message, [manager, message, focus] {
                                         if (!message || !message->nextButtonObject)
                                             return;
                                         *focus = manager->hud->CreateTutorialFocusArea(
                                             message->nextButtonObject->GetPosition(),
                                             manager->FindCamera(CameraName::UI));
                                         (*focus)->SetOverlaySizeDelta(DemoFocusSize);
                                         (*focus)->AnimateIn();
                                         (*focus)->PlayOverlayPulse();
                                     }});
    // Calls off the timer so that the button is not pointed out after the message has closed,
    // clears the focus area if one was made, and quits the game when the mask transition is done.
    message->onClosed = {manager, [manager, wait, focus] {
                             if (wait)
                                 Destroy(wait);
                             if (const Ref<TutorialFocusArea> area = *focus)
                                 area->AnimateOut(0,
                                                  {area, [area] { Destroy(area->GetObject()); }});
                             manager->hud->AnimateInMaskTransition(
                                 1, 1, {manager, [manager] { manager->QuitGame(); }});
                         }};
}

void PlayerCheckResultState::PlayScreenFlash(float duration, float startDelay) {
    const Ref<How2MakeGameManager> manager = Manager();
    const auto flash =
        Instantiate<ScreenFlash>(manager->ScreenFlashTemplate, manager->canvasTransform);
    flash->duration = duration;
    flash->startDelay = startDelay;
}

// Holds the bridge music while there is a channel for it. As in the ride to the machine, the base
// Pause is not called, so the state stays enabled.
void PlayerCheckResultState::Pause() {
    if (musicAudioChannel)
        musicAudioChannel->Pause();
}

void PlayerCheckResultState::Resume() {
    if (musicAudioChannel)
        musicAudioChannel->Resume();
}

// A check cut short during the count would leave the drum roll and the score loop playing. The
// flag goes down first here too, so the loop does not renew itself.
void PlayerCheckResultState::Shutdown() {
    isScoreAnimatingIn = false;
    StopChannel(m_DrumRoll);
    StopChannel(m_ScoreLoop);
}

}
