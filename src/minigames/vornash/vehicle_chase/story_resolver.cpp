/*
 * Turns the story's numbered events into actions on the race and its HUD. Startup fills the table
 * from event id to handler, registers the speaker alignments apart from it, and records where the
 * message positions stand. The handlers reach the race through the manager's single instance and
 * find track objects by their text id. A wait locks the story and resumes the race; the trigger's
 * callback then pauses the race, shows the story again and plays its next dialogue.
 */
#include "minigames/vornash/vehicle_chase/story_resolver.h"

#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_messages_list.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"
#include "minigames/vornash/vehicle_chase/game_states.h"
#include "minigames/vornash/vehicle_chase/hud.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersStoryEventResolver, Dudu::BrandStoryEventResolver)

namespace Vornash::ZoboRacers {

namespace {

using Decisions::Story::StoryCharacterSpeakSide;
using Decisions::Story::StoryCharacterType;

/// How far up event 15 lifts the speakers' messages, out of the way of the HUD.
constexpr float MessageLift = 140;
constexpr char COLLECT_THESE[] = "collectThese";

// May be null before a race exists. Startup and FindById allow for that, but the handlers that use
// the result directly need a manager in place.
Ref<ZoboRacersGameManager> Manager() {
    return ZoboRacersGameManager::Instance();
}

// Searches the track for a T whose id matches, hidden objects included, and returns the first one
// found. It never returns null: a missing manager, environment or id ends in the exception, so
// callers use the result unchecked.
template <class T>
Ref<T> FindById(std::string_view id) {
    const Ref<ZoboRacersGameManager> manager = Manager();
    if (manager && manager->environmentTransform)
        for (const Ref<T>& each :
             manager->environmentTransform->GetComponentsInChildren<T>(Search::WithInactive))
            if (each->id == id)
                return each;
    throw std::runtime_error(fmt::format("The race's track has no \"{}\" for its story", id));
}

}

void ZoboRacersStoryEventResolver::Startup() {
    using Self = ZoboRacersStoryEventResolver;
    // Handlers not declared in this class, such as those for the background frame, are inherited.
    // A new event needs both an EventId and an entry here.
    eventItems = {
        {SET_CHARACTER_NAME_TO_DIALOGUE, {this, &Self::SetCharacterNameToDialogue}},
        {WAIT_FOR_GAME_START, {this, &Self::WaitForGameStart}},
        {WAIT_FOR_FIRST_HILL, {this, &Self::WaitForFirstHill}},
        {SET_BACKGROUND_FRAME_HIDDEN, {this, &Self::SetBackgroundFrameHidden}},
        {SET_BACKGROUND_FRAME_SHOWN, {this, &Self::SetBackgroundFrameShown}},
        {SET_HUD_HIDDEN, {this, &Self::SetHudHidden}},
        {SET_HUD_SHOWN, {this, &Self::SetHudShown}},
        {SHOW_COLLECT_MESSAGE, {this, &Self::ShowCollectMessage}},
        {HIDE_COLLECT_MESSAGE, {this, &Self::HideCollectMessage}},
        {OFFSET_CHARACTER_MESSAGE_POSITIONS, {this, &Self::OffsetCharacterMessagePositions}},
        {RESET_CHARACTERS_MESSAGE_POSITIONS, {this, &Self::ResetCharactersMessagePositions}},
    };
    AddStoryEvents({this, &Self::SetCharacterAlignment});
    const Ref<ZoboRacersGameManager> manager = Manager();
    // Dialogue can branch on this number; with no manager it is 0, as for a race without touch.
    storyManager->AddCondition(IS_TOUCH_CONTROLS, manager && manager->isTouchEnabled ? 1 : 0);
    // Emptied so that a repeated Startup doesn't list positions twice. The places read below
    // become the base for events 15 and 16, so they must be read while the messages are not
    // lifted.
    messageAlignmentsDictionary.clear();
    for (const Ref<Decisions::Story::DialogueMessageAlignmentPosition>& position :
         GetObject()->GetComponentsInChildren<Decisions::Story::DialogueMessageAlignmentPosition>(
             Search::WithInactive))
        if (const Ref<RectTransform> rect = position->GetObject()->GetRect())
            messageAlignmentsDictionary.emplace_back(rect, rect->GetAnchoredPosition());
}

// These ids are numbered apart from EventId and start at 0. ALL_RIGHT, 1, puts the three speakers
// on the right; an unlisted id leaves them where they are.
void ZoboRacersStoryEventResolver::SetCharacterAlignment(const EventData& eventData) {
    const auto set = [this](StoryCharacterType type, StoryCharacterSpeakSide side) {
        storyManager->SetCharacterSpeakingSide(int(type), false, side);
    };
    const StoryCharacterSpeakSide left = StoryCharacterSpeakSide::LEFT;
    const StoryCharacterSpeakSide right = StoryCharacterSpeakSide::RIGHT;
    switch (eventData.id) {
    case ALL_LEFT:
    case ALL_RIGHT: {
        const StoryCharacterSpeakSide side = eventData.id == ALL_LEFT ? left : right;
        set(StoryCharacterType::DELPHA_ROOKE, side);
        set(StoryCharacterType::CHIEF, side);
        set(StoryCharacterType::DR__GRIBBLE, side);
        break;
    }
    // Both ids give the same split: moving either side's speaker places all three, so nobody is
    // left on the side of an earlier alignment.
    case DELPHA_ROOKE_LEFT:
    case DR_GRIBBLE_RIGHT:
        set(StoryCharacterType::DELPHA_ROOKE, left);
        set(StoryCharacterType::CHIEF, left);
        set(StoryCharacterType::DR__GRIBBLE, right);
        break;
    default:
        break;
    }
}

void ZoboRacersStoryEventResolver::SetGameInteractionEnabled(bool value) {
    Manager()->SetInteractionEnabled(value);
}

void ZoboRacersStoryEventResolver::SetGamePaused(bool paused) {
    paused ? Manager()->Pause() : Manager()->Resume();
}

void ZoboRacersStoryEventResolver::SetCharacterNameToDialogue(const EventData&) {
    ReplaceInDialogue("{name}",
                      ZoboRacersUtils::GetCharacterName(Manager()->sessionData.characterType));
}

// The bars are cleared away before the player takes over; the wait for the game's start doesn't do
// this.
void ZoboRacersStoryEventResolver::WaitForFirstHill(const EventData&) {
    HideBackgroundFrame(BackgroundFramePart::Bars);
    WaitForTrigger("firstHill");
}

void ZoboRacersStoryEventResolver::WaitForTrigger(std::string_view id) {
    // Looked up before anything changes: if the id is missing, the exception leaves the story
    // unlocked and the race as it was.
    const Ref<StorySceneTrigger> trigger = FindById<StorySceneTrigger>(id);
    // Locked before the race resumes, so the story holds its place until the callback unlocks it.
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    storyManager->RemoveCurrentMessages();
    Manager()->Resume();
    const Ref<Decisions::Story::StoryManager> story = storyManager;
    trigger->onCollided = {story, [story, trigger] {
                               // Makes the wait a single one. Left in place, another entry into
                               // the trigger would pause the race again and move the story on by
                               // one more dialogue.
                               trigger->onCollided = {};
                               Manager()->Pause();
                               story->SetCanvasVisible(true);
                               story->UnlockAndPlayNextDialogue();
                           }};
}

void ZoboRacersStoryEventResolver::SetHudHidden(const EventData&) {
    if (const Ref<ZoboRacersHud> hud = Manager()->hud)
        hud->SetVisible(false);
}

void ZoboRacersStoryEventResolver::SetHudShown(const EventData&) {
    if (const Ref<ZoboRacersHud> hud = Manager()->hud)
        hud->SetVisible(true);
}

// The track must hold a help message with this id, even for hiding it; otherwise FindById throws.
void ZoboRacersStoryEventResolver::SetCollectMessageVisible(bool value) {
    FindById<StorySceneHelpMessage>(COLLECT_THESE)->SetVisible(value);
}

void ZoboRacersStoryEventResolver::OffsetCharacterMessagePositions(const EventData&) {
    // Counted from the recorded start, not from the current place, so repeating the event doesn't
    // add up: a start at y 60 gives 200 each time.
    for (const auto& [rect, start] : messageAlignmentsDictionary)
        if (rect)
            rect->SetAnchoredPosition(start + Vector2(0, MessageLift));
}

// Puts back the recorded places exactly, and does no harm if the messages were never lifted.
void ZoboRacersStoryEventResolver::ResetCharactersMessagePositions(const EventData&) {
    for (const auto& [rect, start] : messageAlignmentsDictionary)
        if (rect)
            rect->SetAnchoredPosition(start);
}

}
