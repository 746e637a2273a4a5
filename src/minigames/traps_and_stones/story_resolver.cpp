/*
 * Lets the events of a story act on the level's scene. Startup maps event ids to handlers and, for
 * some entries, puts the trap character on stage. Handlers look up the trap, the hero and the
 * environment when an event comes, and skip their part if one is lacking. Those that need the
 * stage to themselves lock and hide the dialogue, then bring it back after a delay or when a
 * character's state ends. Moves of the view share a saved position, which leads back to where the
 * view was.
 */
#include "minigames/traps_and_stones/story_resolver.h"

#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_background_frame.h"
#include "minigames/traps_and_stones/characters.h"
#include "minigames/traps_and_stones/game_manager.h"
#include "minigames/traps_and_stones/hud.h"

LUM_DESCRIBE(TrapsAndStones::VavavARevozsStoryResolver, Dudu::BrandStoryEventResolver,
             Watched(lastSceneTargetPosition))

namespace TrapsAndStones {
namespace {

using Decisions::Story::StoryBackgroundFrame;
using Decisions::Story::StoryCharacterSpeakSide;
using Decisions::Story::StoryCharacterType;
using Decisions::Story::StoryManager;
using Decisions::Story::StoryNodeEventData;
using Facing = Character::FacingDirection;
namespace Extensions = Dudu::ComponentExtensions;

using Places = VavavARevozsStoryResolver::CharacterLocationNames;

// The stories that need the trap character on stage from the start; Startup calls PlaceTrap for
// these alone.
constexpr std::array StagedEntries = {StoryNames::TUTORIAL,
                                      StoryNames::CAUGHT_UP_TO_TRAP_1,
                                      StoryNames::CAUGHT_UP_TO_TRAP_2,
                                      StoryNames::CAUGHT_UP_TO_TRAP_3,
                                      StoryNames::FINAL_LEVEL_STARTED,
                                      StoryNames::FINAL_LEVEL_ENDED};
constexpr float EscapeDistance = 10;
constexpr float RunOutDistance = 15;
constexpr float RunOutFactor = 1.5f;
constexpr float EscapeResumeDelay = 2;
constexpr float MoveResumeDelay = 1;
constexpr float HeroIdleDelay = 0.5f;
// Taken off the character's x before the slide, so the character rests this much further right
// than a plain target would. With the environment's default offset of -5.5 that is -1.5.
constexpr float CameraLead = 4;
constexpr float ToCharacterSpeed = 3;
constexpr float ToDefaultSpeed = 2;
constexpr Vector3 HoleStartTangent{0, 2, 0};
constexpr Vector3 HoleEndTangent{0, 0.5f, 0};

}

// Looked up on each call instead of being kept, and it can be null, so callers test it before use.
Ref<SceneEnvironment> VavavARevozsStoryResolver::Environment() const {
    return FindComponent<SceneEnvironment>();
}

Ref<TrapCharacter> VavavARevozsStoryResolver::Trap() const {
    const Ref<SceneEnvironment> environment = Environment();
    if (!environment)
        return {};
    for (const Ref<TrapCharacter>& trap : environment->GetComponentsInChildren<TrapCharacter>()) {
        // A doomed character is on its way out of the scene; passing over it keeps a handler from
        // starting a new state on it.
        if (!trap->IsDoomed())
            return trap;
    }
    return {};
}

Ref<PellastroCharacter> VavavARevozsStoryResolver::Hero() const {
    const Ref<SceneEnvironment> environment = Environment();
    if (!environment)
        return {};
    for (const Ref<PellastroCharacter>& hero :
         environment->GetComponentsInChildren<PellastroCharacter>()) {
        if (!hero->IsDoomed())
            return hero;
    }
    return {};
}

void VavavARevozsStoryResolver::Startup() {
    using Self = VavavARevozsStoryResolver;
    eventItems = {
        {TRAP_WAVING_GOODBYE, {this, &Self::TrapWavingGoodbye}},
        {TRAP_WAVING_FOR_HELP, {this, &Self::TrapWavingForHelp}},
        {SHOW_CLUE, {this, &Self::ShowClue}},
        {SHAKE_CLUE, {this, &Self::ShakeClue}},
        {TRAP_ESCAPES, {this, &Self::TrapRunOutOfScene}},
        {TRAP_JUMP_OUT_OF_HOLE, {this, &Self::TrapJumpOutOfHole}},
        {CHARACTERS_RUN_OUT, {this, &Self::CharactersRunOutOfScene}},
        {PELLASTRO_LOOKING_DOWN, {this, &Self::PellastroLookingDown}},
        {MOVE_SCENE_TO_TRAP, {this, &Self::MoveSceneToTrapPosition}},
        {MOVE_SCENE_TO_DEFAULT, {this, &Self::MoveSceneToDefaultPosition}},
        {MOVE_SCENE_TO_PELLASTRO, {this, &Self::MoveSceneToPellastroPosition}},
        {SET_BACKGROUND_FRAME_HIDDEN, {this, &Self::SetBackgroundFrameHidden}},
        {SET_BACKGROUND_FRAME_VISIBLE, {this, &Self::SetBackgroundFrameShown}},
        {SET_BACKGROUND_HIDDEN, {this, &Self::SetBackgroundHidden}},
    };
    // Added apart from the table because one handler serves several ids and tells them apart by
    // the event's id.
    AddStoryEvents({this, &Self::SetCharacterAlignment});
    if (std::ranges::find(StagedEntries, storyManager->defaultEntryNodeName) != StagedEntries.end())
        PlaceTrap();
}

void VavavARevozsStoryResolver::PlaceTrap() {
    const Ref<SceneEnvironment> environment = Environment();
    if (!environment || !VavavARevozsTemplateManager::IsAvailable())
        return;
    // After the final level the trap starts in the hole, facing right, the way TrapJumpOutOfHole
    // will send it. In the other staged stories it starts at TRAP_START, facing left.
    const bool isCaught = storyManager->defaultEntryNodeName == StoryNames::FINAL_LEVEL_ENDED;
    const Ref<SceneCharacterLocation> location = environment->FindCharacterLocation(
        isCaught ? Places::TRAP_JUMP_FROM_HOLE_START : Places::TRAP_START);
    // A level without the marker still plays its story: no trap is made, and the handlers that ask
    // for one pass over their part.
    if (!location) {
        Log::Warning("The level has no place for the trap character in the story \"{}\"",
                     storyManager->defaultEntryNodeName);
        return;
    }
    // Made under the sliding content, so the trap moves with the level when the view slides. The
    // marker's position is in world space and is therefore set through SetPosition afterwards.
    const auto trap =
        Instantiate<TrapCharacter>(VavavARevozsTemplateManager::Instance()->TrapCharacterTemplate,
                                   environment->contentTransform);
    trap->SetPosition(location->Position());
    trap->SetFacingDirection(isCaught ? Facing::RIGHT : Facing::LEFT);
    trap->SetIdleState();
}

// Clears the stage for an action. Each path through a handler that calls this has to lead to
// ResumeDialogue, at once or through a callback, or the story stays locked and out of sight.
void VavavARevozsStoryResolver::HideDialogue() {
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    storyManager->RemoveCurrentMessages();
}

void VavavARevozsStoryResolver::ResumeDialogue() {
    storyManager->UnlockAndPlayNextDialogue();
    storyManager->SetCanvasVisible(true);
}

void VavavARevozsStoryResolver::ResumeDialogueAfter(float seconds) {
    // The delay is registered on this resolver, which is what lets OnDestroy cancel it.
    Extensions::DelayCallback(this, seconds, {this, &VavavARevozsStoryResolver::ResumeDialogue});
}

void VavavARevozsStoryResolver::SetCharacterAlignment(const StoryNodeEventData& eventData) {
    const auto set = [this](StoryCharacterSpeakSide hero, StoryCharacterSpeakSide trap) {
        storyManager->SetCharacterSpeakingSide(int(StoryCharacterType::PELLASTRO), false, hero);
        storyManager->SetCharacterSpeakingSide(int(StoryCharacterType::TRAP_PELLASTRO), false,
                                               trap);
    };
    // ALL_LEFT and ALL_RIGHT put both speakers on the same side, while TRAP_RIGHT sets the hero
    // left and the trap right, facing each other across the dialogue. Another id leaves the sides
    // as they are.
    switch (eventData.id) {
    case ALL_LEFT:
        set(StoryCharacterSpeakSide::LEFT, StoryCharacterSpeakSide::LEFT);
        break;
    case ALL_RIGHT:
        set(StoryCharacterSpeakSide::RIGHT, StoryCharacterSpeakSide::RIGHT);
        break;
    case TRAP_RIGHT:
        set(StoryCharacterSpeakSide::LEFT, StoryCharacterSpeakSide::RIGHT);
        break;
    default:
        break;
    }
}

void VavavARevozsStoryResolver::SetGameInteractionEnabled(bool value) {
    if (VavavARevozsGameManager::IsAvailable())
        VavavARevozsGameManager::Instance()->SetInteractionEnabled(value);
}

void VavavARevozsStoryResolver::SetGamePaused(bool paused) {
    if (!VavavARevozsGameManager::IsAvailable())
        return;
    const Ref<VavavARevozsGameManager> manager = VavavARevozsGameManager::Instance();
    paused ? manager->Pause() : manager->Resume();
}

void VavavARevozsStoryResolver::TrapWavingGoodbye(const StoryNodeEventData& eventData) {
    HideDialogue();
    const Ref<TrapCharacter> trap = Trap();
    // With nobody to wave there is no state whose end could bring the dialogue back, so a delay of
    // one second does it instead.
    if (!trap) {
        ResumeDialogueAfter(MoveResumeDelay);
        return;
    }
    // The one-second wait begins when the wave reports its end, not when it starts, so the length
    // of the wave does not matter here.
    trap->SetWaveGoodbyeState(eventData.value,
                              {this, [this] { ResumeDialogueAfter(MoveResumeDelay); }});
}

// The dialogue is neither hidden nor locked, so the trap waves while the story goes on, and there
// is nothing to resume.
void VavavARevozsStoryResolver::TrapWavingForHelp(const StoryNodeEventData&) {
    if (const Ref<TrapCharacter> trap = Trap())
        trap->SetWavingForHelpState();
}

void VavavARevozsStoryResolver::ShowClue(const StoryNodeEventData&) {
    if (VavavARevozsGameManager::IsAvailable())
        VavavARevozsGameManager::Instance()->hud->ShowClueMessage();
}

void VavavARevozsStoryResolver::ShakeClue(const StoryNodeEventData&) {
    if (!VavavARevozsGameManager::IsAvailable())
        return;
    // An available manager must already have its hud and clue button set, since neither is tested
    // here.
    const Ref<VavavARevozsClueButton> clue = VavavARevozsGameManager::Instance()->hud->clueButton;
    clue->PlayShake();
    // The line speaks of the button, which the story would shade.
    if (storyManager)
        storyManager->ShowOverStory(clue->GetObject());
}

void VavavARevozsStoryResolver::TrapRunOutOfScene(const StoryNodeEventData&) {
    HideDialogue();
    if (const Ref<TrapCharacter> trap = Trap()) {
        trap->SetFacingDirection(Facing::RIGHT);
        // The goal is measured from where the trap stands: from x 3 it runs to 13. The removal is
        // bound to the trap and not to this resolver, so it does not hang on the story lasting
        // until the run ends.
        trap->SetMoveToState(trap->Position() + Vector3{EscapeDistance, 0, 0}, 0, 1,
                             {trap, [trap] { trap->RemoveFromScene(); }});
    }
    // Runs on a fixed two seconds and not on the trap's arrival, so the dialogue returns even when
    // there is no trap to run.
    ResumeDialogueAfter(EscapeResumeDelay);
}

void VavavARevozsStoryResolver::TrapJumpOutOfHole(const StoryNodeEventData&) {
    HideDialogue();
    const Ref<SceneEnvironment> environment = Environment();
    const Ref<TrapCharacter> trap = Trap();
    const Ref<SceneCharacterLocation> start =
        environment ? environment->FindCharacterLocation(Places::TRAP_JUMP_FROM_HOLE_START)
                    : nullptr;
    const Ref<SceneCharacterLocation> end =
        environment ? environment->FindCharacterLocation(Places::TRAP_JUMP_FROM_HOLE_END) : nullptr;
    // The jump needs the trap and both markers. If one is lacking, it is left out with a warning,
    // but the dialogue locked above must still come back.
    if (!trap || !start || !end) {
        Log::Warning("The trap character cannot jump out of the hole in this level");
        ResumeDialogueAfter(MoveResumeDelay);
        return;
    }
    // Puts the trap on the start marker first, so the arc begins there wherever an earlier event
    // left the character.
    trap->SetPosition(start->Position());
    trap->SetFacingDirection(Facing::RIGHT);
    // The two tangents both point up and shape the arc, the stronger one at the start. On landing
    // the trap goes idle, and the dialogue follows a second later.
    trap->SetJumpToState(end->Position(), HoleStartTangent, HoleEndTangent, 1, {},
                         {this, [this, trap] {
                              trap->SetIdleState();
                              ResumeDialogueAfter(MoveResumeDelay);
                          }});
    // Timed from the start of the jump and separate from its end. The hero is looked up when the
    // half second is over, so one who has left by then is passed over.
    Extensions::DelayCallback(this, HeroIdleDelay,
                              {this, [this] {
                                   if (const Ref<PellastroCharacter> hero = Hero())
                                       hero->SetIdleState();
                               }});
}

void VavavARevozsStoryResolver::CharactersRunOutOfScene(const StoryNodeEventData&) {
    HideDialogue();
    // Sends a character 15 units to the right of its own place and takes it out of the scene on
    // arrival. Trap and hero get the same distance and factor, so the gap between them is the same
    // at their goals. A missing one is skipped, and the other still runs.
    const auto runOut = [](Ref<Character> character) {
        if (!character)
            return;
        character->SetMoveToState(
            character->Position() + Vector3{RunOutDistance, 0, 0}, 0, RunOutFactor,
            {character, [character] { character->RemoveFromScene(); }},
            {character, [character] { character->SetFacingDirection(Facing::RIGHT); }});
    };
    runOut(Trap());
    runOut(Hero());
    // One resume serves both runs. It does not wait for either arrival, so it also comes when
    // neither character was found.
    ResumeDialogueAfter(EscapeResumeDelay);
}

void VavavARevozsStoryResolver::PellastroLookingDown(const StoryNodeEventData&) {
    if (const Ref<PellastroCharacter> hero = Hero()) {
        hero->SetFacingDirection(Facing::LEFT);
        hero->SetLookingDownState();
    }
}

void VavavARevozsStoryResolver::MoveSceneTo(Vector3 characterPosition, float startDelay) {
    const Ref<SceneEnvironment> environment = Environment();
    if (!environment)
        return;
    // Must be read before MoveTo, which overwrites lastTarget with the new goal. It holds where
    // the view was headed, even if it had not arrived, so the way back ends at a proper resting
    // place and not in mid-slide.
    lastSceneTargetPosition = environment->lastTarget;
    m_HasMovedScene = true;
    // The character's position is in world space, hence the false: the environment works out the
    // local x itself.
    environment->MoveTo(characterPosition + Vector3{-CameraLead, 0, 0}, ToCharacterSpeed,
                        startDelay, false);
}

// The event's value is the delay before the slide starts. The dialogue is left as it is, so the
// view can move while a line is shown.
void VavavARevozsStoryResolver::MoveSceneToTrapPosition(const StoryNodeEventData& eventData) {
    if (const Ref<TrapCharacter> trap = Trap())
        MoveSceneTo(trap->Position(), eventData.value);
}

void VavavARevozsStoryResolver::MoveSceneToPellastroPosition(const StoryNodeEventData& eventData) {
    if (const Ref<PellastroCharacter> hero = Hero())
        MoveSceneTo(hero->Position(), eventData.value);
}

void VavavARevozsStoryResolver::MoveSceneToDefaultPosition(const StoryNodeEventData& eventData) {
    if (const Ref<SceneEnvironment> environment = Environment()) {
        // From here on the slide leads back to the place of play, so OnDestroy must let it finish
        // even if the story ends first.
        m_HasMovedScene = false;
        // The saved place is already a local position of the content, hence the true; converting
        // it as a world point would send the view elsewhere. Here only MoveSceneTo saves it, so a
        // move to a character has to come first.
        environment->MoveTo(lastSceneTargetPosition, ToDefaultSpeed, eventData.value, true);
    }
}

void VavavARevozsStoryResolver::SetBackgroundFrameHidden(const StoryNodeEventData&) {
    HideBackgroundFrame(BackgroundFramePart::Bars);
}

void VavavARevozsStoryResolver::SetBackgroundFrameShown(const StoryNodeEventData&) {
    ShowBackgroundFrame(BackgroundFramePart::Bars);
}

void VavavARevozsStoryResolver::SetBackgroundHidden(const StoryNodeEventData&) {
    // Hides the frame component as a whole, where the two handlers above change only its bars.
    // Inactive objects are searched too, and a story without a frame is left alone.
    if (const Ref<StoryBackgroundFrame> frame =
            storyManager->GetComponentInChildren<StoryBackgroundFrame>(Search::WithInactive))
        frame->SetVisible(false);
}

void VavavARevozsStoryResolver::OnDestroy() {
    // Only a slide of the story's own towards a character: play may be sliding the view on to the
    // next pit, and a slide back to the hero must arrive.
    if (const Ref<SceneEnvironment> environment = Environment(); environment && m_HasMovedScene)
        environment->StopMovement();
    // Delayed callbacks hold a plain pointer to this resolver, so those still waiting must be
    // dropped before it is gone.
    Extensions::StopAllDelayCallbacks(this);
}

}
