#include "minigames/brinkwell/maze/story_resolver.h"

#include "engine/ui/canvas/canvas.h"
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
/// At the map button's top right, in the button's space, pointing down at it from the right, so
/// that the hand stands whole beside the screen's edge; and the middle of the bubble's box
/// beyond the hand, from the screen's bottom left corner, so that its words stand whole on the
/// narrowest screen.
constexpr Vector2 MapArrowPlace{12, 12};
constexpr float MapArrowTurn = -40;
constexpr Vector2 MapTipPlace{1250, 360};

}

void Self::Startup() {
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
    const auto finished = [&](DifficultyOption difficulty) {
        return player.GetLevelCompleteCount(0, difficulty) >=
               data.GetEnabledLevelsCount(difficulty);
    };
    AddLevelConditions(finished(DifficultyOption::EASY), finished(DifficultyOption::MEDIUM),
                       finished(DifficultyOption::HARD));
}

void Self::WaitFoundExit(const StoryNodeEventData&) {
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    if (const Ref<MazeNavigationGameManager> manager = Manager())
        manager->onExitReached.Add(this, &Self::OnExitFound);
}

void Self::OnExitFound() {
    Manager()->onExitReached.Remove(this, &Self::OnExitFound);
    CallLater(WaitResumeDelay, {this, &Self::GoOn});
}

void Self::WaitTriggerWaypoint(const StoryNodeEventData&) {
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    const Ref<MazeNavigationGameManager> manager = Manager();
    if (!manager)
        return;
    if (const Ref<MazeNavigationActiveGameState> state =
            manager->GetCurrentState().As<MazeNavigationActiveGameState>())
        state->GameStarted();
    manager->onWayointActivated.Add(this, &Self::OnWaypointTriggered);
}

void Self::OnWaypointTriggered() {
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
    if (m_CharacterArrow)
        Destroy(m_CharacterArrow->GetObject());
    m_CharacterArrow =
        ShowTutorialArrow(player->character->GetObject(), CharacterArrowPlace, Quaternion());
    m_CharacterArrow->Play();
}

void Self::PointAtMap(const StoryNodeEventData&) {
    const Ref<MazeNavigationGameManager> manager = Manager();
    if (!manager || !manager->hud->mapButton || m_MapArrow)
        return;
    m_MapArrow = ShowTutorialUIArrow(manager->hud->mapButton->GetObject(), MapArrowPlace,
                                     Quaternion::Euler(0, 0, MapArrowTurn));
    m_MapArrow->AnimateIn();
}

bool Self::OutlivesStory(const Ref<SceneObject>& pointer) const {
    const Ref<MazeNavigationGameManager> manager = Manager();
    return manager && manager->hud && manager->hud->IsKeptMapPointer(pointer);
}

void Self::ClearPointers(const StoryNodeEventData&) {
    if (m_CharacterArrow)
        Destroy(m_CharacterArrow->GetObject());
    m_CharacterArrow = {};
    // The story hides the map button while it speaks of it: once it has done, the finger's words
    // come beside the button, and the HUD keeps both until the map opens.
    const Ref<MazeNavigationGameManager> manager = Manager();
    if (!m_MapArrow || !manager || !manager->hud)
        return;
    const Ref<Dudu::TutorialMessage> tip = ShowTutorialUIMessage(MAP_TIP, MapTipPlace);
    const Ref<RectTransform> rect = tip->GetRect();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(MapTipPlace);
    tip->AnimateIn();
    manager->hud->KeepMapPointers(m_MapArrow, tip);
    m_MapArrow = {};
}

}
