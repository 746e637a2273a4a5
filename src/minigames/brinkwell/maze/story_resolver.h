#pragma once

#include "minigames/brinkwell/base/brinkwell_base.h"
#include "minigames/brinkwell/base/story_tutorial.h"
#include "minigames/brinkwell/maze/game_data.h"

namespace Brinkwell::MazeNavigation {

class MazeNavigationGameManager;

/// The maze's story scenes: their events pause and resume the game, hide the HUD, hand play
/// back to the player and wait for a fail-safe or for the exit, and shake the clock; at start
/// their conditions say which difficulty is still to finish.
class MazeNavigationStoryEventResolver
    : public BrinkwellHudStoryEventResolver<MazeNavigationGameManager> {
public:
    /// After the brand's own events.
    enum EventId {
        WAIT_FOUND_EXIT = 8,
        WAIT_TRIGGER_WAYPOINT = 9,
        SHAKE_MAP = 10,
        SHAKE_TIME = 11,
        /// The tutorial's pointers: an arrow over the character, the finger at the map button,
        /// and their clearing, after which the HUD points at the map button itself.
        POINT_AT_CHARACTER = 12,
        POINT_AT_MAP = 13,
        CLEAR_POINTERS = 14,
    };
    /// After the brand's own conditions: 1 where the screen takes touches, whose lines name no key.
    enum MazeConditionId { IS_TOUCH = 5 };
    static constexpr float WaitResumeDelay = 1;
    static constexpr char MAP_TIP[] = "Tap the map to see the whole maze!";

    void Startup() override;

    void WaitFoundExit(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitTriggerWaypoint(const Decisions::Story::StoryNodeEventData& eventData);
    void ShakeMap(const Decisions::Story::StoryNodeEventData& eventData);
    void ShakeClock(const Decisions::Story::StoryNodeEventData& eventData);
    void PointAtCharacter(const Decisions::Story::StoryNodeEventData& eventData);
    void PointAtMap(const Decisions::Story::StoryNodeEventData& eventData);
    void ClearPointers(const Decisions::Story::StoryNodeEventData& eventData);

private:
    void OnExitFound();
    void OnWaypointTriggered();

    Ref<Dudu::TutorialArrow> m_CharacterArrow;
    Ref<Dudu::TutorialUIArrow> m_MapArrow;

    LUM_TYPE(MazeNavigationStoryEventResolver)
};

}
