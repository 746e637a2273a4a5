/*
 * Binds the numbers of story events to handlers that stage the race's tutorial and dialogue.
 * Startup fills the table and listens for the start of the story, which then sets the conditions
 * that the story can branch on. Some handlers act at once on the HUD or the player's dragon.
 * Others leave a callback on a course trigger, on the player's controls or on the manager's lap
 * event, and that callback later resumes the dialogue or takes a help text away. The race manager
 * is looked up afresh each time, while the controls' help message is kept between calls.
 */
#include "minigames/dragon/race/story_resolver.h"

#include "engine/base/text.h"
#include "minigames/dragon/race/game_states.h"
#include "minigames/dragon/race/hud.h"
#include "minigames/dragon/race/race_messages.h"
#include "minigames/dragon/race/track.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(DragonRacing::DragonRacingStoryEventResolver, Skarnel::SkarnelStoryEventResolver)

namespace DragonRacing {
namespace {

using Decisions::Story::StoryCharacterSpeakSide;

// These delays are in seconds.
constexpr float PractiseLapDelay = 1;
constexpr float ControlsHelpOutDelay = 0.5f;
constexpr float LapResumeDelay = 2;
// Ids of triggers placed on the course. They are compared with StorySceneTrigger::id as whole
// strings, so case and spaces must match the scene exactly. The "near" ids resume the dialogue,
// the "passed" ids take a help text away.
constexpr char NearObstacle[] = "near obstacle";
constexpr char PassedObstacles[] = "passed obstacles";
constexpr char NearSpeedBoost[] = "near speed boost";
constexpr char PassedSpeedBoosts[] = "passed speed boosts";
// The color tags are rich text, so the label that shows this must have rich text enabled or the
// tags appear as plain characters.
constexpr char TouchControlsHelp[] =
    "Press and hold down the <color=red>up or down buttons</color> to fly upwards and downwards";
constexpr char KeyControlsHelp[] =
    "Press and hold the <color=red>up or down arrow keys</color> to fly upwards and downwards";
constexpr char ObstaclesHelp[] = "Avoid the obstacles to avoid losing your speed";
constexpr char SpeedBoostHelp[] = "Collect the speed boosts to maintain and increase your speed";

}

// Never returns null: a missing race throws here, so callers use the result without a check of
// their own.
Ref<DragonRacingGameManager> DragonRacingStoryEventResolver::RaceManager() {
    const auto manager = DragonRacingGameManager::Instance();
    if (!manager)
        throw std::logic_error("The race's story has no race");
    return manager;
}

void DragonRacingStoryEventResolver::Startup() {
    using Self = DragonRacingStoryEventResolver;
    speakSides = {{DRAGON_LEFT, StoryCharacterSpeakSide::LEFT},
                  {DRAGON_RIGHT, StoryCharacterSpeakSide::RIGHT}};
    // Every EventId has an entry here, and a new id needs one too. The numbers leave out 1, 3, 4
    // and 17, so the enum gives each value explicitly. Handlers that this class doesn't declare,
    // such as StoryStop and ResumeGame, are inherited.
    eventItems = {
        {CHARACTER_SPEAK_ALIGNMENTS, {this, &Self::SetCharacterAlignment}},
        {START_PRACTISE_LAP, {this, &Self::StartPractiseLap}},
        {STORY_STOP, {this, &Self::StoryStop}},
        {STORY_PLAY, {this, &Self::StoryPlay}},
        {RESUME_GAME, {this, &Self::ResumeGame}},
        {PAUSE_GAME, {this, &Self::PauseGame}},
        {STORY_ENDED, {this, &Self::EndStory}},
        {SHOW_CONTROLS_HELP_MESSAGE, {this, &Self::ShowControlsHelpMessage}},
        {HIDE_BACKGROUND_BARS, {this, &Self::SetBackgroundBarsHidden}},
        {SHOW_BACKGROUND_BARS, {this, &Self::SetBackgroundBarsShown}},
        {WAIT_FOR_NEAR_OBSTACLE, {this, &Self::WaitForNearObstacle}},
        {WAIT_FOR_NEAR_SPEED_BOOST, {this, &Self::WaitForNearSpeedBoost}},
        {WAIT_FOR_LAP_COMPLETED, {this, &Self::WaitForLapCompleted}},
        {HIGHLIGHT_TOUCH_CONTROLS, {this, &Self::HighlightTouchControls}},
        {HIDE_BACKGROUND, {this, &Self::SetBackgroundFrameHidden}},
        {SHOW_BACKGROUND, {this, &Self::SetBackgroundFrameShown}},
        {SHOW_SPEED_BOOST_HELP_MESSAGE, {this, &Self::ShowSpeedBoostHelpMessage}},
        {SHOW_AVOID_OBSTACLES_HELP_MESSAGE, {this, &Self::ShowAvoidObstaclesHelpMessage}},
        {INSERT_POSITION_INTO_DIALOGUE, {this, &Self::InsertPositionIntoDialogue}},
        {ANIMATE_IN_HUD, {this, &Self::AnimateInHud}},
    };
    // The conditions wait for this event because they are read from the race manager, which
    // Startup itself doesn't need.
    storyManager->onStarted.Add(this, &Self::OnStoryStarted);
}

// Conditions are numbers, so each flag goes in as 1 or 0. They are a snapshot: a change of
// isTouchEnabled during the story doesn't reach them.
void DragonRacingStoryEventResolver::OnStoryStarted() {
    const auto manager = RaceManager();
    storyManager->AddCondition(IS_TOUCH_CONTROLS, manager->isTouchEnabled ? 1 : 0);
    storyManager->AddCondition(IS_DEMO_LEVEL, manager->IsDemoLevel() ? 1 : 0);
}

void DragonRacingStoryEventResolver::StartPractiseLap(const EventData&) {
    const auto manager = RaceManager();
    Dudu::ComponentExtensions::DelayAction(
        manager, PractiseLapDelay,
        {manager, [manager] {
             // The state is fetched when the delay has run out, not when the event arrives. If the
             // race is no longer in its active state by then, the cast gives null and nothing is
             // started.
             if (const auto race = manager->GetCurrentState().As<RaceActiveGameState>())
                 race->GameStarted();
         }});
}

// The base class completes the story first, then both vertical movements are stopped so that a
// climb or dive begun during the story doesn't carry on after it. Without a local player or a
// character the second part is skipped.
void DragonRacingStoryEventResolver::EndStory(const EventData& eventData) {
    StoryCompleted(eventData);
    const auto manager = RaceManager();
    if (const auto local = manager->LocalPlayer(); local && local->character) {
        local->character->StopClimbing();
        local->character->StopDiving();
    }
}

void DragonRacingStoryEventResolver::ShowControlsHelpMessage(const EventData&) {
    const auto manager = RaceManager();
    const auto local = manager->LocalPlayer();
    if (!local)
        throw std::logic_error("The controls' help needs the player's racer");
    // Removed again by the handler on the first press, so the help reacts to one press for each
    // time it is shown.
    local->onControlPressed.Add(this, &DragonRacingStoryEventResolver::OnControlsHelpPressed);
    manager->hud->RemoveHelpMessages();
    // Kept so that the press handler can fade out this message and leave others alone. The text is
    // chosen once, from the input in use at this moment.
    m_ControlsHelp = manager->hud->ShowHelpMessage(
        manager->isTouchEnabled ? TouchControlsHelp : KeyControlsHelp, 0);
}

// Unsubscribes before anything else, so further presses don't start the fade again. A missing
// local player skips only the unsubscribing, and the message still fades.
void DragonRacingStoryEventResolver::OnControlsHelpPressed() {
    const auto manager = RaceManager();
    if (const auto local = manager->LocalPlayer())
        local->onControlPressed.Remove(this,
                                       &DragonRacingStoryEventResolver::OnControlsHelpPressed);
    // Only the controls' own text: a later help that took its place stays until its trigger.
    if (m_ControlsHelp)
        m_ControlsHelp->AnimateOut(ControlsHelpOutDelay);
}

// Searches the course on each call and keeps nothing, so it needs the course to be in place under
// environmentTransform already. If two triggers share an id, the first one found is used.
Ref<StorySceneTrigger> DragonRacingStoryEventResolver::FindTrigger(std::string_view id) const {
    const auto manager = RaceManager();
    for (const Ref<StorySceneTrigger>& trigger :
         manager->environmentTransform->GetComponentsInChildren<StorySceneTrigger>())
        if (trigger->id == id)
            return trigger;
    throw std::out_of_range(fmt::format("The race's course has no story trigger \"{}\"", id));
}

void DragonRacingStoryEventResolver::ResumeAtTrigger(std::string_view id) {
    const Ref<StorySceneTrigger> trigger = FindTrigger(id);
    // A trigger has one callback slot, so a new wait replaces whatever was set on it before. The
    // wait must be set before the player's dragon reaches the spot, because a trigger fires only
    // once.
    trigger->onCollided = {this, [this, trigger] {
                               trigger->onCollided = {};
                               storyManager->UnlockAndPlayNextDialogue();
                               storyManager->SetCanvasVisible(true);
                           }};
}

// The trigger is found before the old messages are removed, so an unknown id throws with the
// current help still on screen.
void DragonRacingStoryEventResolver::ShowHelpUntilTrigger(std::string_view id,
                                                          const std::string& text) {
    const auto manager = RaceManager();
    const Ref<StorySceneTrigger> trigger = FindTrigger(id);
    const Ref<DragonRacingHud> hud = manager->hud;
    hud->RemoveHelpMessages();
    const Ref<DragonRacingHelpMessage> help = hud->ShowHelpMessage(text, 0);
    // Bound to the HUD, not to this resolver as in ResumeAtTrigger, since the callback touches
    // only the help message and the trigger.
    trigger->onCollided = {hud, [help, trigger] {
                               trigger->onCollided = {};
                               if (help)
                                   help->AnimateOut(0);
                           }};
}

// The dialogue continues when the player's dragon reaches the spot before the obstacles. The
// matching help text is ended by a second trigger, the one for having passed them.
void DragonRacingStoryEventResolver::WaitForNearObstacle(const EventData&) {
    ResumeAtTrigger(NearObstacle);
}

void DragonRacingStoryEventResolver::WaitForNearSpeedBoost(const EventData&) {
    ResumeAtTrigger(NearSpeedBoost);
}

void DragonRacingStoryEventResolver::ShowAvoidObstaclesHelpMessage(const EventData&) {
    ShowHelpUntilTrigger(PassedObstacles, ObstaclesHelp);
}

void DragonRacingStoryEventResolver::ShowSpeedBoostHelpMessage(const EventData&) {
    ShowHelpUntilTrigger(PassedSpeedBoosts, SpeedBoostHelp);
}

void DragonRacingStoryEventResolver::WaitForLapCompleted(const EventData&) {
    RaceManager()->onPlayerLapCompleted.Add(this, &DragonRacingStoryEventResolver::OnLapCompleted);
}

// The event reports laps of other racers too. Those are ignored and the subscription stays, so the
// wait ends with the local player's next lap.
void DragonRacingStoryEventResolver::OnLapCompleted(Ref<Player> player) {
    if (!player->IsLocal())
        return;
    const auto manager = RaceManager();
    manager->onPlayerLapCompleted.Remove(this, &DragonRacingStoryEventResolver::OnLapCompleted);
    // Inactive arrows are included, so those in parts of the course that are switched off at the
    // moment are hidden as well.
    for (const auto& arrow :
         manager->environmentTransform->GetComponentsInChildren<SceneTutorialArrow>(
             Search::WithInactive))
        arrow->SetVisible(false);
    ResumeDialogueAfter(LapResumeDelay);
}

// The first press ends the labels and the pulses, but the buttons themselves stay visible for the
// race.
void DragonRacingStoryEventResolver::HighlightTouchControls(const EventData&) {
    const auto manager = RaceManager();
    const auto local = manager->LocalPlayer();
    if (!local)
        throw std::logic_error("The touch buttons' highlight needs the player's racer");
    local->onControlPressed.Add(this, &DragonRacingStoryEventResolver::OnHighlightedControlPressed);
    const Ref<DragonRacingPlayerControls> controls = manager->hud->playerControls;
    controls->SetVisible(true);
    controls->ShowInfolabels();
    controls->PlayHighlightPulses();
}

void DragonRacingStoryEventResolver::OnHighlightedControlPressed() {
    const auto manager = RaceManager();
    if (const auto local = manager->LocalPlayer())
        local->onControlPressed.Remove(
            this, &DragonRacingStoryEventResolver::OnHighlightedControlPressed);
    manager->hud->playerControls->HideInfoLabels();
    manager->hud->playerControls->StopHighlightPulses();
}

// The number is followed by its ending in lower case: place 3 gives "3" and "rd", so "3rd".
std::string DragonRacingStoryEventResolver::PlaceText(int place) {
    return std::to_string(place) + Strings::ToLower(DragonRacingUtils::GetPlaceString(place));
}

// Uses the place held when the event runs, so overtaking afterwards doesn't change the line. The
// check comes first, so a missing racer throws before the dialogue is altered.
void DragonRacingStoryEventResolver::InsertPositionIntoDialogue(const EventData&) {
    const auto local = RaceManager()->LocalPlayer();
    if (!local)
        throw std::logic_error("The place in the story needs the player's racer");
    ReplaceInDialogue("{num}", PlaceText(local->positionNum));
}

void DragonRacingStoryEventResolver::AnimateInHud(const EventData&) {
    RaceManager()->hud->AnimateIn();
}

}
