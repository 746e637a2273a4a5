/*
 * Runs the maze's side of its story scenes. Startup fills the table that maps event ids to
 * handlers and records the player's progress as story conditions; the handlers then act on the
 * manager, the HUD or the character. The two waiting events lock and hide the story, listen for
 * one manager event, and have GoOn called a moment after it comes. The pointer events share
 * m_CharacterArrow and m_MapArrow, which ClearPointers empties.
 */
#include "minigames/brinkwell/maze/story_resolver.h"

#include "minigames/brinkwell/maze/active_game_state.h"
#include "minigames/brinkwell/maze/character.h"
#include "minigames/brinkwell/maze/game_manager.h"
#include "minigames/brinkwell/maze/hud.h"
#include "minigames/brinkwell/maze/map.h"
#include "minigames/brinkwell/maze/player.h"
#include "minigames/framework/tutorial/tutorial_arrows.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationStoryEventResolver,
             Brinkwell::BrinkwellStoryEventResolver)

namespace Brinkwell::MazeNavigation {
namespace {

using Decisions::Story::StoryNodeEventData;
using Self = MazeNavigationStoryEventResolver;

Ref<MazeNavigationGameManager> Manager() {
    return MazeNavigationGameManager::Instance();
}

/// Above the character's head, pointing down at it.
constexpr Vector3 CharacterArrowPlace{0, 2.6f, 0};

}

void Self::Startup() {
    // Assigning replaces the whole table, so this has to come before AddBrandEvents, or entries
    // added by that call would be lost.
    eventItems = {
        {WAIT_FOUND_EXIT, {this, &Self::WaitFoundExit}},
        {WAIT_TRIGGER_WAYPOINT, {this, &Self::WaitTriggerWaypoint}},
        {SHAKE_MAP, {this, &Self::ShakeMap}},
        {SHAKE_TIME, {this, &Self::ShakeClock}},
        {POINT_AT_CHARACTER, {this, &Self::PointAtCharacter}},
        {POINT_AT_MAP, {this, &Self::PointAtMap}},
        {CLEAR_POINTERS, {this, &Self::ClearPointers}},
    };
    AddBrandEvents(this);
    const Ref<MazeNavigationGameManager> manager = Manager();
    if (!manager)
        return;
    const MazeNavigationPlayerData player = MazeNavigationUtils::GetPlayer();
    // One maze a difficulty: each is finished by passing the mazes enabled for it.
    const MazeNavigationDataAsset& data = *manager->gameData;
    // Worked out once, from the player's data at start. With 3 mazes enabled, 3 passes count as
    // finished and 2 don't; with none enabled, 0 passes are enough.
    const auto finished = [&](DifficultyOption difficulty) {
        return player.GetLevelCompleteCount(0, difficulty) >=
               data.GetEnabledLevelsCount(difficulty);
    };
    AddLevelConditions(finished(DifficultyOption::EASY), finished(DifficultyOption::MEDIUM),
                       finished(DifficultyOption::HARD));
    storyManager->AddCondition(IS_TOUCH, manager->isTouchEnabled ? 1 : 0);
}

void Self::WaitFoundExit(const StoryNodeEventData&) {
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    if (const Ref<MazeNavigationGameManager> manager = Manager())
        manager->onExitReached.Add(this, &Self::OnExitFound);
}

void Self::OnExitFound() {
    // Taken off after one call, so that reaching an exit again doesn't move the story on a second
    // time.
    Manager()->onExitReached.Remove(this, &Self::OnExitFound);
    CallLater(WaitResumeDelay, {this, &Self::GoOn});
}

void Self::WaitTriggerWaypoint(const StoryNodeEventData&) {
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    const Ref<MazeNavigationGameManager> manager = Manager();
    if (!manager)
        return;
    // GameStarted is called just when the manager is in the active game state; in another state
    // the cast gives nothing and the wait alone is set up.
    if (const Ref<MazeNavigationActiveGameState> state =
            manager->GetCurrentState().As<MazeNavigationActiveGameState>())
        state->GameStarted();
    manager->onWayointActivated.Add(this, &Self::OnWaypointTriggered);
}

void Self::OnWaypointTriggered() {
    // Whichever switch comes first ends the wait; later ones leave the story alone.
    Manager()->onWayointActivated.Remove(this, &Self::OnWaypointTriggered);
    CallLater(WaitResumeDelay, {this, &Self::GoOn});
}

void Self::ShakeMap(const StoryNodeEventData&) {
    if (const Ref<MazeNavigationGameManager> manager = Manager())
        manager->hud->mapButton->PlayShake();
}

void Self::ShakeClock(const StoryNodeEventData&) {
    if (const Ref<MazeNavigationGameManager> manager = Manager())
        manager->hud->clock->PlayShake();
}

void Self::PointAtCharacter(const StoryNodeEventData&) {
    const Ref<Player> player = Player::Current();
    if (!player || !player->character)
        return;
    // A repeat replaces the arrow, so it sits on the character now current; without this the old
    // one would stay with no reference left here to clear it.
    if (m_CharacterArrow)
        Destroy(m_CharacterArrow->GetObject());
    m_CharacterArrow =
        ShowTutorialArrow(player->character->GetObject(), CharacterArrowPlace, Quaternion());
    m_CharacterArrow->Play();
}

void Self::PointAtMap(const StoryNodeEventData&) {
    const Ref<MazeNavigationGameManager> manager = Manager();
    // Unlike the character's arrow, a finger already shown is kept and the repeat ignored, until
    // ClearPointers empties m_MapArrow.
    if (!manager || !manager->hud->mapButton || m_MapArrow)
        return;
    m_MapArrow =
        ShowTutorialUIArrow(manager->hud->mapButton->GetObject(), MazeNavigationHud::MapFingerPlace,
                            Quaternion::Euler(0, 0, MazeNavigationHud::MapFingerTurn));
    m_MapArrow->AnimateIn();
    // The story would shade the button of which its line speaks, and the finger at it.
    if (storyManager)
        storyManager->ShowOverStory(manager->hud->mapButton->GetObject());
}

void Self::ClearPointers(const StoryNodeEventData&) {
    if (m_CharacterArrow)
        Destroy(m_CharacterArrow->GetObject());
    // Emptied so that a later PointAtCharacter or ClearPointers doesn't destroy the same arrow
    // twice.
    m_CharacterArrow = {};
    // The HUD's own pointer follows just where the story had pointed at the map; a second clearing
    // ends here too.
    if (!m_MapArrow)
        return;
    m_MapArrow->AnimateOut();
    m_MapArrow = {};
    // Once the story has gone, and its pointers with it, the HUD points at the button itself with
    // the lesson's words beside it.
    if (const Ref<MazeNavigationGameManager> manager = Manager(); manager && manager->hud)
        manager->hud->PointAtMapAfter(Ref<Component>(this), TutorialUIArrowTemplate,
                                      TutorialMessageTemplate, MAP_TIP);
}

}
